#!/usr/bin/env bash
# The anchor for the layout figures: the npm package crossword-layout-generator run
# on the same word lists as bench/layoutbench (examples/words, bench/lists). For each
# list: words placed of the list, crossings (cells in a word across and a word down),
# the block's width x height, whether it fits the 20 x 23 grid, and the time.
#   bench/layout-anchor.sh            (scripts/bench runs it beside layoutbench)
# Installs the package once into build-bench/layout-anchor with npm.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
anchor_dir=${LAYOUT_ANCHOR_DIR:-$root/build-bench/layout-anchor}
if [[ ! -d $anchor_dir/node_modules/crossword-layout-generator ]]; then
  mkdir -p "$anchor_dir"
  npm install --silent --no-audit --no-fund --prefix "$anchor_dir" crossword-layout-generator >&2
fi

NODE_PATH="$anchor_dir/node_modules" node - "$root/examples/words" "$root/bench/lists" <<'NODE'
const fs = require('fs');
const path = require('path');
const generator = require('crossword-layout-generator');
const version = require('crossword-layout-generator/package.json').version;

// The word list format of gridtool make: "answer — clue" and the other separators.
function readList(file) {
  const words = [];
  for (const line of fs.readFileSync(file, 'utf8').replace(/^\uFEFF/, '').split(/\r?\n/)) {
    const trimmed = line.trim();
    if (!trimmed || trimmed.startsWith('#')) continue;
    const match = line.match(/ — | – | - |\t|:/);
    words.push({ answer: line.slice(0, match.index).trim().toLowerCase().replace(/ё/g, 'е'),
                 clue: line.slice(match.index + match[0].length).trim() });
  }
  return words;
}

console.log(`crossword-layout-generator ${version}, node ${process.version}`);
console.log('list                 words placed crossings  block  fits20x23  ms');
for (const folder of process.argv.slice(2)) {
  for (const name of fs.readdirSync(folder).filter((n) => n.endsWith('.txt')).sort()) {
    const words = readList(path.join(folder, name));
    const log = console.log;
    console.log = () => {}; // the package prints a line per word as it works
    const start = process.hrtime.bigint();
    const layout = generator.generateLayout(words.map((w) => ({ ...w })));
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    console.log = log;
    const placed = layout.result.filter((w) => w.orientation !== 'none');
    const cover = new Map();
    let top = Infinity, left = Infinity, bottom = -Infinity, right = -Infinity;
    for (const w of placed) {
      for (let i = 0; i < w.answer.length; i++) {
        const row = w.starty + (w.orientation === 'down' ? i : 0);
        const column = w.startx + (w.orientation === 'across' ? i : 0);
        const key = `${row},${column}`;
        cover.set(key, (cover.get(key) || 0) + 1);
        top = Math.min(top, row); bottom = Math.max(bottom, row);
        left = Math.min(left, column); right = Math.max(right, column);
      }
    }
    const crossings = [...cover.values()].filter((n) => n === 2).length;
    const width = right - left + 1, height = bottom - top + 1;
    console.log(`${name.padEnd(20)} ${String(words.length).padStart(5)} ${String(placed.length).padStart(6)} ` +
                `${String(crossings).padStart(9)} ${`${width}x${height}`.padStart(6)} ` +
                `${(width <= 20 && height <= 23 ? 'yes' : 'no').padStart(10)} ${ms.toFixed(1).padStart(6)}`);
  }
}
NODE
