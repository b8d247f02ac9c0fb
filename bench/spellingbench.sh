#!/usr/bin/env bash
# gridtool check --spelling on a catalogue of 300 crosswords (the samples, a hundred
# times each, each clue text ending with a line of two words the dictionary lacks,
# as a class's catalogue repeats its few unknown names) beside its anchor, the
# hunspell program listing the unknown words of the same answers and clue texts
# (hunspell -l): wall clock, hyperfine's medians.
#   bench/spellingbench.sh GRIDTOOL
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
gridtool=$1
copies=100
unknown="Медвед заиц"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/catalogue/Crs"
export LC_ALL=C.UTF-8

: >"$work/names"
for sample in "$root"/examples/Crs/*; do
  name=$(basename "$sample")
  for (( i = 1; i <= copies; i++ )); do
    cp "$sample" "$work/catalogue/Crs/$name-$i"
    printf '%s\r\n' "$unknown" | iconv -f UTF-8 -t CP1251 >>"$work/catalogue/Crs/$name-$i"
    echo "$name-$i" >>"$work/names"
  done
  # The words hunspell is given: each answer of the grid and the clue text, as
  # often as the catalogue holds them.
  "$gridtool" show --json "$sample" | /usr/bin/python3 -c '
import json, re, sys
shown = json.load(sys.stdin)
letters = [pair[0] for pair in shown["cells"]]
words = []
for step, size in ((1, 20), (20, 460)):
    for i in range(460):
        if letters[i] == "" or (step == 1 and i % 20 and letters[i - 1]) or (step == 20 and i >= 20 and letters[i - 20]):
            continue
        word, at = "", i
        while at < 460 and letters[at] != "" and (step == 20 or at // 20 == i // 20):
            word += letters[at]
            at += step
        if len(word) >= 2:
            words.append(word)
words += re.findall(r"[а-яёА-ЯЁ]+(?:-[а-яёА-ЯЁ]+)*", shown["clues"])
sys.stdout.write("\n".join(words) + "\n")
' >"$work/$name.words"
  for (( i = 1; i <= copies; i++ )); do cat "$work/$name.words"; echo "$unknown" | tr ' ' '\n'; done >>"$work/words"
done
iconv -f UTF-8 -t CP1251 "$work/names" >"$work/catalogue/list.txt"

echo "crosswords: $(wc -l <"$work/names"), words for hunspell: $(wc -l <"$work/words")"
hyperfine -N --style basic --warmup 1 --runs 5 --export-csv "$work/times.csv" \
  -n check "$gridtool check --spelling $work/catalogue" \
  -n 'hunspell -l' "hunspell -d ru_RU -i UTF-8 -l $work/words" 2>&1 | grep -v '^ *$' || true
awk -F, 'NR > 1 { median[$1] = $4 } END {
  printf "check --spelling at 300 crosswords: %.0f ms, hunspell -l on the same words: %.0f ms, ratio %.2f (goal <= 2)\n",
         median["check"] * 1000, median["hunspell -l"] * 1000, median["check"] / median["hunspell -l"] }' "$work/times.csv"
