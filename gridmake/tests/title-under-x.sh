#!/usr/bin/env bash
# The editor's window has an empty title, and a window manager must read it so:
# Qt would otherwise put the program's name there. Starts the real program on a
# virtual X server and reads the title properties of its window.
#   title-under-x.sh GRIDMAKE
set -euo pipefail

# Run again by itself on the virtual display: prints the window's title
# properties, or nothing when no window came up.
if [[ ${1:-} == --on-display ]]; then
  QT_QPA_PLATFORM=xcb "$2" >program.log 2>&1 &
  pid=$! id=
  for (( attempt = 0; attempt < 100 && ${#id} == 0; attempt++ )); do
    sleep 0.1
    # The program's one window of its class; Qt's helper windows have none.
    id=$(xwininfo -root -tree | awk '/\("gridmake" "gridmake"\)/ { print $1; exit }')
  done
  [[ -z $id ]] || xprop -id "$id" _NET_WM_NAME WM_NAME
  kill "$pid"
  exit 0
fi

program=$1
for tool in xvfb-run xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"   # where the editor would save, should anything save

ready=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/support" && pwd)/when-display-ready.sh
titles=$(xvfb-run -a -s "-screen 0 1600x1200x24" sh "$ready" bash "${BASH_SOURCE[0]}" --on-display "$program")
# xprop writes an empty text as nothing after the "= ".
expected=$(printf '%s\n' '_NET_WM_NAME(UTF8_STRING) = ' 'WM_NAME(STRING) = ')
if [[ $titles != "$expected" ]]; then
  echo "FAIL: the window's title properties are:" >&2
  echo "${titles:-(no window came up)}" >&2
  cat program.log >&2
  exit 1
fi
