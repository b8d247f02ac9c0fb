#!/usr/bin/env bash
# Installs the build under a throw-away DESTDIR and a prefix of its own, then checks
# what a desktop reads: each menu entry and metainfo passes its validator, and every
# name they give (program, icon, desktop id, the sample catalogue) is really installed,
# and every screenshot the metainfo shows is one of the repository's docs/*.png.
#   installed-files.sh BUILD_DIR SOURCE_DIR PROJECT_VERSION SAMPLE_FROM_PROGRAMS
set -euo pipefail
build=$1
source=$2
version=$3
sample_from_programs=$4 # the sample catalogue's path from the programs' folder

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup" >&2; exit 1; }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# Not the configured prefix: the entries must follow the prefix of the install.
prefix=/opt/crossword-kit-check
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
root=$stage$prefix
share=$root/share

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
entry_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

for program in gridmake gridplay; do
  id=org.example.crosswordkit.$program
  desktop=$share/applications/$id.desktop
  metainfo=$share/metainfo/$id.metainfo.xml
  if [[ ! -f $desktop || ! -f $metainfo ]]; then
    fail "$program: menu entry or metainfo not installed"
    continue
  fi

  # Silence is success: hints and warnings count too.
  report=$(desktop-file-validate "$desktop" 2>&1) || true
  [[ -z $report ]] || fail "$program: desktop-file-validate: $report"
  report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "$program: appstreamcli: $report"

  exec=$(entry_value "$desktop" Exec)
  [[ -x $root/bin/$exec ]] || fail "$program: Exec=$exec is no installed program"
  icon=$(entry_value "$desktop" Icon)
  [[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "$program: Icon=$icon is no installed icon"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$program: metainfo does not launch $id.desktop"
  grep -q "<binary>$exec</binary>" "$metainfo" || fail "$program: metainfo does not provide $exec"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$program: metainfo has no release $version"
  for picture in $(sed -n 's|.*<image>https://example.org/crossword-kit/raw/main/\(.*\)</image>.*|\1|p' "$metainfo"); do
    [[ -f $source/$picture ]] || fail "$program: metainfo shows $picture, which the repository lacks"
  done
done

# Neither entry has a Path=: the desktop starts both in $HOME. gridplay, finding no
# list.txt there, falls back to the sample catalogue it finds from its own folder.
for program in gridmake gridplay; do
  [[ -z $(entry_value "$share/applications/org.example.crosswordkit.$program.desktop" Path) ]] ||
    fail "$program: its entry must start it in the home folder, not in a Path="
done
sample=$root/bin/$sample_from_programs
[[ -f $sample/list.txt && -d $sample/Crs ]] || fail "gridplay: no sample catalogue in $sample"

# gridmake loads its printing and Excel workbooks from a module on first use, so that
# its start binds neither Qt PrintSupport nor libxlsxwriter.
mapfile -t modules < <(find "$root/lib" -path '*/crossword-kit/libgridmakepaper.so' 2>/dev/null)
(( ${#modules[@]} == 1 )) || fail "gridmake: its module libgridmakepaper.so is not installed once in lib/…/crossword-kit"
linked=$(readelf -d "$root/bin/gridmake" | grep -o 'libQt6PrintSupport[^]]*\|libxlsxwriter[^]]*' || true)
[[ -z $linked ]] || fail "gridmake: links $linked itself, which its module should bring"
for library in libQt6PrintSupport libxlsxwriter; do
  [[ -n ${modules[0]:-} ]] && readelf -d "${modules[0]}" | grep -q "NEEDED.*$library" ||
    fail "gridmake: its module does not link $library"
done

# Each manual page of gridtool names every command its --help lists, with the same options.
for lang in man1 ru/man1; do
  page=$(zcat "$share/man/$lang/gridtool.1.gz" | sed 's/\\f[BIR]//g')
  while read -r command options; do
    grep -q "^gridtool $command " <<<"$page" || fail "gridtool.1 ($lang) lacks the command $command"
    for option in $options; do
      grep -q -- "^gridtool $command .*$option" <<<"$page" || fail "gridtool.1 ($lang): $command lacks $option"
    done
  done < <("$build/gridtool/gridtool" --help | sed -n 's/^  gridtool \([a-z]\+\) \?/\1 /p' |
             while read -r command rest; do echo "$command $(grep -o -- '--[a-z]\+' <<<"$rest" | tr '\n' ' ')"; done)
done

(( failures == 0 ))
