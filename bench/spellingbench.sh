#!/usr/bin/env bash
# gridtool check --spelling on a catalogue of 300 distinct crosswords beside its
# anchor, the hunspell program listing the unknown words of the same answers and
# clue texts (hunspell -l): wall clock, hyperfine's medians. The catalogue is made
# here from the samples, a hundred copies of each, each copy's clue text ending
# with a line of its own: two names inside a sentence (the check offers none for
# them) and three slips of the sample's own clue words, so that about 1 300 of the
# 36 000 words are distinct unknown ones, as in a school's catalogue.
#   bench/spellingbench.sh GRIDTOOL
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
gridtool=$1
copies=100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/catalogue/Crs"
export LC_ALL=C.UTF-8

for sample in "$root"/examples/Crs/*; do
  "$gridtool" show --json "$sample" >"$work/$(basename "$sample").json"
done
/usr/bin/python3 - "$root/examples/Crs" "$work" "$copies" <<'PYTHON'
import json, os, re, sys
samples, work, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
SYLLABLES = ["ба", "ве", "ги", "до", "зу", "ки", "ло", "му", "ни", "по", "ру", "се", "ту", "фа", "ха", "чи"]
VOWELS = "оеаиуя"

def grid_words(letters):
    words = []
    for step in (1, 20):
        for i in range(460):
            if letters[i] == "" or (step == 1 and i % 20 and letters[i - 1]) or (step == 20 and i >= 20 and letters[i - 20]):
                continue
            word, at = "", i
            while at < 460 and letters[at] != "" and (step == 20 or at // 20 == i // 20):
                word += letters[at]
                at += step
            if len(word) >= 2:
                words.append(word)
    return words

def name(n):
    return "Ка" + SYLLABLES[n % 16] + SYLLABLES[n // 16 % 16] + SYLLABLES[n // 256 % 16] + "ов"

def slip(word, n):
    at = n % len(word)
    letter = VOWELS[n % len(VOWELS)]
    if word[at] == letter:
        letter = VOWELS[(n + 1) % len(VOWELS)]
    return word[:at] + letter + word[at + 1:]

names, words = [], []
for sample in sorted(os.listdir(samples)):
    shown = json.load(open(os.path.join(work, sample + ".json"), encoding="utf-8"))
    own = grid_words([pair[0] for pair in shown["cells"]])
    own += re.findall(r"[а-яёА-ЯЁ]+(?:-[а-яёА-ЯЁ]+)*", shown["clues"])
    long_words = sorted({w for w in own if w.islower() and len(w) >= 5 and "-" not in w})
    original = open(os.path.join(samples, sample), "rb").read()
    for i in range(1, copies + 1):
        n = len(names) + 1
        slips = [slip(long_words[(n * 7 + k * 13) % len(long_words)], n + k) for k in range(3)]
        line = "Их звали %s и %s, а писали о них: %s." % (name(2 * n), name(2 * n + 1), ", ".join(slips))
        with open(os.path.join(work, "catalogue", "Crs", "%s-%d" % (sample, i)), "wb") as out:
            out.write(original + (line + "\r\n").encode("cp1251"))
        names.append("%s-%d" % (sample, i))
        words += own + re.findall(r"[а-яёА-ЯЁ]+(?:-[а-яёА-ЯЁ]+)*", line)
open(os.path.join(work, "catalogue", "list.txt"), "wb").write("".join(n + "\r\n" for n in names).encode("cp1251"))
open(os.path.join(work, "words"), "w", encoding="utf-8").write("\n".join(words) + "\n")
PYTHON

echo "crosswords: $(wc -l <"$work/catalogue/list.txt"), words for hunspell: $(wc -l <"$work/words")," \
  "unknown to it: $(hunspell -d ru_RU -i UTF-8 -l "$work/words" | wc -l), distinct: $(hunspell -d ru_RU -i UTF-8 -l "$work/words" | sort -u | wc -l)"
hyperfine -N --style basic --warmup 1 --runs 5 --export-csv "$work/times.csv" \
  -n check "$gridtool check --spelling $work/catalogue" \
  -n 'hunspell -l' "hunspell -d ru_RU -i UTF-8 -l $work/words" 2>&1 | grep -v '^ *$' || true
awk -F, 'NR > 1 { median[$1] = $4 } END {
  printf "check --spelling at 300 crosswords: %.0f ms, hunspell -l on the same words: %.0f ms, ratio %.2f (goal <= 2)\n",
         median["check"] * 1000, median["hunspell -l"] * 1000, median["check"] / median["hunspell -l"] }' "$work/times.csv"
