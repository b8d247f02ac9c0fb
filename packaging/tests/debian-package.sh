#!/usr/bin/env bash
# Builds the Debian package into a throw-away folder and checks what dpkg would
# install: the programs, menu entries, icons, metainfo and the whole sample
# catalogue under /usr, dependencies found from the programs, the Russian
# dictionary recommended, and gridplay's entry leaving the catalogue to gridplay
# (no Path= forcing the sample).
# Then lintian's errors and warnings, save those the package overrides with a reason.
#   debian-package.sh BUILD_DIR SOURCE_DIR PROJECT_VERSION
set -euo pipefail
build=$1
source=$2
version=$3
command -v lintian >/dev/null || { echo "lintian is missing: run scripts/setup" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$stage" >"$stage/cpack.log" 2>&1; then
  cat "$stage/cpack.log" >&2
  exit 1
fi
debs=("$stage"/*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

catalogue=/usr/share/crossword-kit/examples
expected=(
  ./usr/bin/gridmake
  ./usr/bin/gridplay
  ./usr/share/applications/org.example.crosswordkit.gridmake.desktop
  ./usr/share/applications/org.example.crosswordkit.gridplay.desktop
  ./usr/share/icons/hicolor/scalable/apps/org.example.crosswordkit.gridmake.svg
  ./usr/share/icons/hicolor/scalable/apps/org.example.crosswordkit.gridplay.svg
  ./usr/share/metainfo/org.example.crosswordkit.gridmake.metainfo.xml
  ./usr/share/metainfo/org.example.crosswordkit.gridplay.metainfo.xml
  ".$catalogue/list.txt"
  ./usr/share/doc/crossword-kit/copyright
  ./usr/share/doc/crossword-kit/changelog.gz
)
for program in gridmake gridplay gridtool; do
  expected+=("./usr/share/man/man1/$program.1.gz" "./usr/share/man/ru/man1/$program.1.gz")
done
for crossword in "$source"/examples/Crs/*; do
  expected+=(".$catalogue/Crs/${crossword##*/}")
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in "${expected[@]}"; do
  grep -qxF -- "$path" <<<"$contents" || fail "package lacks $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 fonts-liberation qt6-translations-l10n \
    libhunspell-1.7-0 libxlsxwriter4; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qE "(^|, )hunspell-ru( |,|$)" <<<"$recommends" || fail "Recommends lacks hunspell-ru: $recommends"

entry=$(dpkg-deb --fsys-tarfile "$deb" |
  tar -xO ./usr/share/applications/org.example.crosswordkit.gridplay.desktop)
! grep -q "^Path=" <<<"$entry" || fail "gridplay's entry forces a folder: $(grep "^Path=" <<<"$entry")"

changes=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/crossword-kit/changelog.gz | gzip -dc | head -n 1)
[[ $changes == "crossword-kit ($version) "* ]] || fail "the changelog's latest entry is not $version: $changes"

# Root is warned against by lintian itself; that line is no finding.
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  fail "lintian: $(grep -v 'running with root privileges' <<<"$report")"
fi

(( failures == 0 ))
