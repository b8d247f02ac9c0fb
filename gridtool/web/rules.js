// The crossword's rules as plain functions: no element, no storage. The page's
// script draws from the state these functions keep; the browser tests call them.
"use strict";

const GridRules = (() => {
  const CELL_COUNT = 460;
  const COLUMNS = 20;
  const ROWS = 23;
  // The solver's layout in twips: how far apart the cells stand and how big
  // they and the picker are.
  const GEOMETRY = {
    columnPitch: 450, rowPitch: 480, cellWidth: 430, cellHeight: 460, numberSize: 180, pickerSize: 2250,
  };
  // The picker's letters of a Russian crossword; an English one's page names its
  // own ("letters"), a to z, on buttons 1 to 26.
  const PICKER_ALPHABET = "абвгдежзийклмнопрстуфхцчшщъыьэюя";
  const PICKER_BUTTON_COUNT = 34;
  const EMPTY_BUTTON = 33;
  const CLOSE_BUTTON = 34;
  const CLUES_FONT_SIZE = 12;
  const RESULT_FONT_SIZE = 22;

  const rowOf = (i) => Math.floor(i / COLUMNS);
  const columnOf = (i) => i % COLUMNS;

  // --- what a screen reader says, as gridplay says it: a word once, as the
  // cursor comes onto it, then each cell by its letter and its place in the word.
  // "1 буква", "3 буквы", "7 букв", "21 буква".
  function letterCount(n) {
    const last = n % 10;
    const teens = n % 100 >= 11 && n % 100 <= 14;
    return n + " " + (teens || last === 0 || last >= 5 ? "букв" : last === 1 ? "буква" : "буквы");
  }

  // «3 по горизонтали, 7 букв: Большой зверь.»; the number and the clue left out
  // where there is none, the clue's line breaks as blanks.
  function wordSentence(number, axis, length, clue) {
    let sentence = number === "" ? "" : number + " ";
    sentence += (axis === "across" ? "по горизонтали" : "по вертикали") + ", " + letterCount(length);
    const said = clue.replace(/\s+/g, " ").trim();
    return said === "" ? sentence : sentence + ": " + said;
  }

  // «м, буква 2 из 7», «пусто» for an empty entry, «ошибка, » first when wrong;
  // place 0 for a cell in no word, which says its letter alone.
  function cellSentence(entry, place, length, wrong) {
    let sentence = (wrong ? "ошибка, " : "") + (entry === "" ? "пусто" : entry);
    if (place > 0) sentence += ", буква " + place + " из " + length;
    return sentence;
  }

  // After a word's check, by the places of its wrong letters.
  function wordCheckSentence(places) {
    if (places.length === 0) return "Проверено: неверных букв нет";
    return (places.length === 1 ? "Проверено: неверная буква " : "Проверено: неверные буквы ") + places.join(", ");
  }

  function pickerButtonAccessibleName(k, letters = PICKER_ALPHABET) {
    if (k >= 1 && k <= letters.length) return "Буква «" + letters[k - 1] + "»";
    if (k === EMPTY_BUTTON) return "Очистить клетку";
    if (k === CLOSE_BUTTON) return "Закрыть";
    return "";
  }

  // A letter for 1..32 (1..26 of an English crossword), nothing for the blank 33
  // and for a button the letters leave hidden, "закрыть" for 34.
  function pickerButtonCaption(k, letters = PICKER_ALPHABET) {
    if (k >= 1 && k <= letters.length) return letters[k - 1];
    if (k === CLOSE_BUTTON) return "закрыть";
    return "";
  }

  // The letter a typed key enters: a picker letter in either case, «ё» as «е»;
  // null for any other key.
  function typedLetter(key, letters = PICKER_ALPHABET) {
    if (typeof key !== "string" || key.length !== 1) return null;
    let letter = key.toLowerCase();
    if (letter === "ё") letter = "е";
    return letters.includes(letter) ? letter : null;
  }

  // The characters of the keys, the US layout's and ЙЦУКЕН's at the same places,
  // without and with Shift: a pupil whose keyboard is in the other layout types
  // the crossword's letters all the same. The same rows as gridplay's.
  const LATIN_KEYS = "`qwertyuiop[]asdfghjkl;'zxcvbnm,.~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>";
  const RUSSIAN_KEYS = "ёйцукенгшщзхъфывапролджэячсмитьбюЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ";

  // The picker letter on the key that typed `key` in the layout of these
  // letters, when `key` is a character of the other layout; null when it is not,
  // or that key bears no letter there («х» on an English crossword is «[»).
  function characterOnSameKey(key, letters = PICKER_ALPHABET) {
    if (typeof key !== "string" || key.length !== 1) return null;
    const russian = letters === PICKER_ALPHABET;
    const at = (russian ? LATIN_KEYS : RUSSIAN_KEYS).indexOf(key);
    return at < 0 ? null : (russian ? RUSSIAN_KEYS : LATIN_KEYS)[at];
  }

  function letterOnSameKey(key, letters = PICKER_ALPHABET) {
    const character = characterOnSameKey(key, letters);
    return character === null ? null : typedLetter(character, letters);
  }

  // Shown the first time a key of the other layout entered a letter, named for
  // the layout the key was read in.
  function otherLayoutNote(typed, letter) {
    return (PICKER_ALPHABET.includes(letter) ? "ЙЦУКЕН" : "QWERTY") + ": " + typed + "→" + letter;
  }

  // Whether the picker shows button k for these letters: theirs, the blank, "закрыть".
  function isPickerButtonShown(k, letters = PICKER_ALPHABET) {
    return (k >= 1 && k <= letters.length) || k === EMPTY_BUTTON || k === CLOSE_BUTTON;
  }

  // The picker's button a key stands for while it is open: a letter's own in
  // either case, or that on its key in the other layout (none for «ё», which has
  // no button), Delete or Backspace the blank, Escape "закрыть"; null otherwise.
  function pickerButtonForKey(key, letters = PICKER_ALPHABET) {
    if (key === "Delete" || key === "Backspace") return EMPTY_BUTTON;
    if (key === "Escape") return CLOSE_BUTTON;
    if (typeof key !== "string" || key.length !== 1) return null;
    const at = letters.indexOf((characterOnSameKey(key, letters) || key).toLowerCase());
    return at < 0 ? null : at + 1;
  }

  // --- the texts of a check
  function signedNumberText(n) {
    return (n < 0 ? "-" : " ") + String(Math.abs(n));
  }

  function logLine(attempt, errors) {
    return "     " + signedNumberText(attempt) + "     -     " + signedNumberText(errors);
  }

  function editingHint() {
    return "Для дальнейшего редактирования нажми кнопку [назад]";
  }

  function failureMessage(errors) {
    return "К сожалению, ты не смог разгадать весь кроссворд.\r\n\r\n"
      + "Допущено ошибок - " + signedNumberText(errors) + "\r\n\r\n" + editingHint();
  }

  function praiseMessage() {
    return "Молодец!\r\nТы разгадал весь кроссворд.";
  }

  // Above the clues when some cells hold answers that no key can enter.
  const GIVEN_CELLS_NOTE = "Внимание: клетки, которые нельзя заполнить, уже заполнены.";

  // 12 -> 14 -> 16 -> 18 -> 12 on the nearest whole size, ties to even (14.5
  // counts as 14); any other size stays.
  function nextClueFontSize(size) {
    const cycle = { 12: 14, 14: 16, 16: 18, 18: 12 };
    const whole = Math.abs(size % 1) === 0.5 ? 2 * Math.round(size / 2) : Math.round(size);
    return cycle[whole] !== undefined ? cycle[whole] : size;
  }

  // --- the answers as the page keeps them: each letter's place in the alphabet
  // (the empty entry after the 32 letters, matching a blank answer), shifted by a
  // number that the page's id and the cell give, modulo 33. Exact for every
  // entry, unreadable by eye.
  function fnv1a(text) {
    let hash = 0x811c9dc5;
    for (let k = 0; k < text.length; ++k) {
      hash ^= text.charCodeAt(k);
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    return hash >>> 0;
  }

  function cellShift(salt, i) {
    return fnv1a(salt + ":" + i) % 33;
  }

  function codeOf(shift, entry, letters = PICKER_ALPHABET) {
    const at = entry === "" ? 32 : letters.indexOf(entry);
    return at < 0 ? -1 : (at + shift) % 33;
  }

  function entryCode(salt, i, entry, letters = PICKER_ALPHABET) {
    return codeOf(cellShift(salt, i), entry, letters);
  }

  // --- the grid: which cells hold letters, the cursor's moves and the words
  const STEPS = { left: [0, -1], right: [0, 1], up: [-1, 0], down: [1, 0] };

  function neighbour(i, direction) {
    const [dr, dc] = STEPS[direction];
    const r = rowOf(i) + dr;
    const c = columnOf(i) + dc;
    return r < 0 || r >= ROWS || c < 0 || c >= COLUMNS ? -1 : r * COLUMNS + c;
  }

  // The next letter cell from i in that direction, gaps skipped; i at the edge.
  function moveCursor(isLetter, i, direction) {
    for (let at = neighbour(i, direction); at >= 0; at = neighbour(at, direction))
      if (isLetter(at)) return at;
    return i;
  }

  // The rows and columns that hold letters, {top, left, bottom, right}; null for
  // a crossword without any.
  function letterBox(isLetter) {
    let box = null;
    for (let i = 0; i < CELL_COUNT; ++i) {
      if (!isLetter(i)) continue;
      const r = rowOf(i);
      const c = columnOf(i);
      if (box === null) box = { top: r, left: c, bottom: r, right: c };
      box.top = Math.min(box.top, r);
      box.left = Math.min(box.left, c);
      box.bottom = Math.max(box.bottom, r);
      box.right = Math.max(box.right, c);
    }
    return box;
  }

  // The part of the grid the page shows: the letters' box with `margin` cells
  // (maybe a fraction) round it, in columns and rows from the grid's corner.
  function gridFrame(box, margin) {
    const b = box || { top: 0, left: 0, bottom: 0, right: 0 };
    return {
      firstColumn: b.left - margin, firstRow: b.top - margin,
      columns: b.right - b.left + 1 + 2 * margin, rows: b.bottom - b.top + 1 + 2 * margin,
    };
  }

  // The least pitch of the cells on a narrow screen, in whole pixels so that no
  // rounding shrinks a cell: a cell of 28 px, which a finger hits, for up to 13
  // columns, which a 390 px phone shows whole at that size; 24 px, still a touch
  // target, for a wider crossword, so that a phone shows 15 columns whole too.
  function narrowPitch(columns) {
    const cell = columns <= 13 ? 28 : 24;
    return Math.ceil(cell * GEOMETRY.columnPitch / GEOMETRY.cellWidth);
  }

  // The margin round the letters on a narrow screen `width` pixels wide: a cell
  // while the cells stay `minPitch` apart, less down to none where they would not.
  function narrowMargin(columns, width, minPitch) {
    return Math.max(0, Math.min(1, (width / minPitch - columns) / 2));
  }

  function firstLetterCell(isLetter) {
    for (let i = 0; i < CELL_COUNT; ++i) if (isLetter(i)) return i;
    return -1;
  }

  const AXIS_STEPS = { across: ["left", "right"], down: ["up", "down"] };

  // The cells of the word through i along the axis, or null where i has no
  // letter neighbour on it.
  function wordAt(isLetter, i, axis) {
    if (!isLetter(i)) return null;
    const [back, forth] = AXIS_STEPS[axis];
    let start = i;
    for (let at = neighbour(start, back); at >= 0 && isLetter(at); at = neighbour(at, back)) start = at;
    const cells = [start];
    for (let at = neighbour(start, forth); at >= 0 && isLetter(at); at = neighbour(at, forth)) cells.push(at);
    return cells.length >= 2 ? cells : null;
  }

  // The axis typing follows at i: the only word's where i is in one, else the
  // last arrow's.
  function typingAxis(isLetter, i, lastAxis) {
    const across = wordAt(isLetter, i, "across") !== null;
    const down = wordAt(isLetter, i, "down") !== null;
    if (across !== down) return across ? "across" : "down";
    return lastAxis;
  }

  // Every word by its first cell, in index order, across before down: the order
  // of the clue numbers.
  function wordStarts(isLetter) {
    const starts = [];
    for (let i = 0; i < CELL_COUNT; ++i) {
      for (const axis of ["across", "down"]) {
        const word = wordAt(isLetter, i, axis);
        if (word !== null && word[0] === i) starts.push({ cell: i, axis });
      }
    }
    return starts;
  }

  // The word start that Tab (step 1) or Shift+Tab (step -1) reaches from the
  // cursor at i typing along `axis`, round from the last word to the first;
  // null when there is no word.
  function nextWordStart(isLetter, i, axis, step) {
    const starts = wordStarts(isLetter);
    if (starts.length === 0) return null;
    const word = wordAt(isLetter, i, axis);
    const current = word === null ? -1 : starts.findIndex((s) => s.cell === word[0] && s.axis === axis);
    if (current >= 0) return starts[(current + step + starts.length) % starts.length];
    // Not in a word along the axis: the first start after i, or the last before it.
    if (step > 0) return starts.find((s) => s.cell > i) || starts[0];
    for (let k = starts.length - 1; k >= 0; --k) if (starts[k].cell < i) return starts[k];
    return starts[starts.length - 1];
  }

  // Where the picker opens at a cell: the cell's top left corner, moved back
  // inside the visible area where it would stand out of it. All in pixels.
  function pickerPlace(cell, size, view) {
    const margin = 4;
    const left = Math.max(view.left + margin, Math.min(cell.left, view.right - size - margin));
    let top = cell.top;
    if (top + size > view.bottom - margin) top = Math.max(view.top + margin, view.bottom - size - margin);
    return { left, top };
  }

  // The picker's side in pixels from the cells' pitch: the solver's five
  // columns, at least six finger-sized buttons, at most the screen's width.
  function pickerSize(pitch, viewWidth) {
    const proportional = pitch * GEOMETRY.pickerSize / GEOMETRY.columnPitch;
    return Math.min(Math.max(proportional, 6 * 48), viewWidth - 8);
  }

  // --- the puzzle: what the pupil has put in, the colours, the check and its log
  // The cells of the page's data: [index, number, code] for a cell to fill,
  // [index, number, null, letter] for one whose letter no key can enter; the
  // words' clues as [start, axis, number, clue].
  function makePuzzle(data) {
    const cells = new Map();
    // Each cell's shift worked out once: a check compares every cell.
    for (const [i, number, code, fixed] of data.cells)
      cells.set(i, { number, code, fixed: code === null ? fixed : null, shift: cellShift(data.id, i) });
    const clues = new Map();
    const clueTexts = new Map();
    for (const [start, axis, number, clue] of data.words || []) {
      clues.set(start + axis, number + ". " + clue);
      clueTexts.set(start + axis, clue);
    }
    return {
      id: data.id, clues: data.clues, letters: data.letters || PICKER_ALPHABET, cells, wordClues: clues,
      wordClueTexts: clueTexts,
    };
  }

  // The word cell i is spoken in: the only one through it, else the one the
  // cursor types along; {cells, axis}, or null for a cell in no word.
  function spokenWordOf(puzzle, cursor, i) {
    const isLetter = (at) => isLetterCell(puzzle, at);
    const axis = typingAxis(isLetter, i, cursorAxis(puzzle, cursor));
    const cells = wordAt(isLetter, i, axis);
    return cells === null ? null : { cells, axis };
  }

  // What letter cell i says: wrong while it shows yellow.
  function spokenCell(puzzle, state, cursor, i) {
    const word = spokenWordOf(puzzle, cursor, i);
    const wrong = state.yellow[i] || state.checked[i];
    if (word === null) return cellSentence(state.entries[i], 0, 0, wrong);
    return cellSentence(state.entries[i], word.cells.indexOf(i) + 1, word.cells.length, wrong);
  }

  function spokenWord(puzzle, word) {
    const start = word.cells[0];
    return wordSentence(puzzle.cells.get(start).number.trim(), word.axis, word.cells.length,
      puzzle.wordClueTexts.get(start + word.axis) || "");
  }

  // The sentence of the cursor's word when it is another than the one it was on
  // when last asked (kept in the cursor as `said`); "" otherwise.
  function followWord(puzzle, cursor) {
    const word = cursor.cell < 0 ? null : spokenWordOf(puzzle, cursor, cursor.cell);
    const key = word === null ? null : word.cells[0] + word.axis;
    if (key === null || key === cursor.said) {
      cursor.said = key;
      return "";
    }
    cursor.said = key;
    return spokenWord(puzzle, word);
  }

  // After «Проверить слово»: the wrong letters of the cursor's word.
  function spokenWordCheck(puzzle, state, cursor) {
    const cells = cursorWord(puzzle, cursor) || [cursor.cell];
    const places = [];
    cells.forEach((i, k) => {
      if (state.checked[i]) places.push(k + 1);
    });
    return wordCheckSentence(places);
  }

  // The clue of the word the cursor types along, or "".
  function cursorClue(puzzle, cursor) {
    const word = cursorWord(puzzle, cursor);
    return word === null ? "" : puzzle.wordClues.get(word[0] + cursorAxis(puzzle, cursor)) || "";
  }

  function newState(puzzle) {
    const entries = new Array(CELL_COUNT).fill("");
    for (const [i, cell] of puzzle.cells) if (cell.fixed !== null) entries[i] = cell.fixed;
    const hasFixed = [...puzzle.cells.values()].some((cell) => cell.fixed !== null);
    return {
      phase: "solving", // "marked" after a check with errors, "solved" for good
      entries,
      yellow: new Array(CELL_COUNT).fill(false),
      checked: new Array(CELL_COUNT).fill(false), // wrong letters «Проверить слово» found
      wordChecks: 0,   // hints used: «Проверить слово»
      lettersShown: 0, // and «Открыть букву» on a cell not yet right
      attempts: 0,
      errors: 0,
      log: [],
      message: "",      // a check's result or the hint; the clues show while empty
      fontSize: CLUES_FONT_SIZE,
      note: hasFixed ? GIVEN_CELLS_NOTE : "",
      layoutNote: "", // otherLayoutNote, once a key of the other layout entered a letter
    };
  }

  const isLetterCell = (puzzle, i) => puzzle.cells.has(i);
  const isFillable = (puzzle, i) => puzzle.cells.has(i) && puzzle.cells.get(i).fixed === null;

  function isRight(puzzle, i, entry) {
    const cell = puzzle.cells.get(i);
    return codeOf(cell.shift, entry, puzzle.letters) === cell.code;
  }

  // --- the cursor: the cell the keys work on and the axis of the last arrow,
  // Tab or step, as {cell, axis}; on the first letter cell, and none (cell -1)
  // once solved, when nothing can be typed and nothing moves it.
  function newCursor(puzzle, state) {
    return {
      cell: state.phase === "solved" ? -1 : firstLetterCell((i) => isLetterCell(puzzle, i)), axis: "across",
      said: null, // the word a screen reader was last told of (followWord)
    };
  }

  function cursorAxis(puzzle, cursor) {
    return typingAxis((i) => isLetterCell(puzzle, i), cursor.cell, cursor.axis);
  }

  // The cells of the word the cursor types along, or null.
  function cursorWord(puzzle, cursor) {
    if (cursor.cell < 0) return null;
    return wordAt((i) => isLetterCell(puzzle, i), cursor.cell, cursorAxis(puzzle, cursor));
  }

  // One cell on (step 1) or back (-1) along the word typed; false at its end.
  // The word followed stays the same, also across a crossing cell.
  function stepCursor(puzzle, cursor, step) {
    if (cursor.cell < 0) return false;
    cursor.axis = cursorAxis(puzzle, cursor);
    const next = neighbour(cursor.cell, step > 0 ? AXIS_STEPS[cursor.axis][1] : AXIS_STEPS[cursor.axis][0]);
    if (next < 0 || !isLetterCell(puzzle, next)) return false;
    cursor.cell = next;
    return true;
  }

  // Steps on or back past the given cells, which take no entry.
  function stepPastGiven(puzzle, cursor, step) {
    while (stepCursor(puzzle, cursor, step) && !isFillable(puzzle, cursor.cell)) {
      // on past the given cell
    }
  }

  function arrowCursor(puzzle, cursor, direction) {
    if (cursor.cell < 0) return;
    cursor.axis = direction === "left" || direction === "right" ? "across" : "down";
    cursor.cell = moveCursor((i) => isLetterCell(puzzle, i), cursor.cell, direction);
  }

  function tabCursor(puzzle, cursor, step) {
    if (cursor.cell < 0) return;
    const start = nextWordStart((i) => isLetterCell(puzzle, i), cursor.cell, cursorAxis(puzzle, cursor), step);
    if (start === null) return;
    cursor.cell = start.cell;
    cursor.axis = start.axis;
  }

  // A click on cell i: the cursor goes there (not once solved); true when the
  // picker opens at it. A given cell takes no letter; while a result is on
  // display the hint replaces the picker.
  function clickCell(puzzle, state, cursor, i) {
    if (state.phase === "solved" || !isLetterCell(puzzle, i)) return false;
    cursor.cell = i;
    if (!isFillable(puzzle, i)) return false;
    if (state.phase === "marked") {
      state.message = editingHint();
      return false;
    }
    return true;
  }

  // Puts a letter ("" empties) into cell i; false when nothing may be entered:
  // while a result is on display, once solved, or into a given cell.
  function enter(puzzle, state, i, letter) {
    if (state.phase !== "solving" || !isFillable(puzzle, i)) return false;
    // The wrong letter a word check marked is gone.
    if (state.entries[i] !== letter) state.checked[i] = false;
    state.entries[i] = letter;
    return true;
  }

  // --- the hints, while solving only (like the picker, nothing while a result
  // is on display or once solved); neither is an attempt, each is counted.
  // «Проверить слово»: the wrong letters of the cursor's word are marked yellow;
  // right and empty ones stay as they are.
  function checkWord(puzzle, state, cursor) {
    if (state.phase !== "solving" || cursor.cell < 0) return false;
    for (const i of cursorWord(puzzle, cursor) || [cursor.cell]) {
      if (isFillable(puzzle, i) && state.entries[i] !== "" && !isRight(puzzle, i, state.entries[i])) state.checked[i] = true;
    }
    state.wordChecks += 1;
    return true;
  }

  // «Открыть букву»: the cursor's cell gets its answer, found among the entries a
  // pupil can make; a cell already right is left alone and costs nothing.
  function revealLetter(puzzle, state, cursor) {
    const i = cursor.cell;
    if (state.phase !== "solving" || !isFillable(puzzle, i) || isRight(puzzle, i, state.entries[i])) return false;
    const answer = [...PICKER_ALPHABET, ""].find((entry) => isRight(puzzle, i, entry));
    if (answer === undefined) return false;
    enter(puzzle, state, i, answer);
    state.lettersShown += 1;
    return true;
  }

  // What F1 shows: the page's keys, with the hints or saying they are off.
  function keysText(hints) {
    return "Стрелки — к соседней клетке с буквой\n"
      + "Tab, Shift+Tab — к следующему, предыдущему слову\n"
      + "Буква — в клетку, и дальше по слову\n"
      + "Backspace, Delete — стереть букву\n"
      + "Пробел, Enter — выбор буквы; Escape — уйти из сетки\n"
      + "Ctrl+Enter — закончить\n"
      + (hints ? "F3 — проверить слово\nF4 — открыть букву\n"
        + "Долгое нажатие или правая кнопка на клетке — меню подсказок\n"
        : "Подсказки в этом кроссворде выключены учителем.\n")
      + "F1 — эта справка";
  }

  // The picker's button k at cell i: a letter, the blank, or "закрыть".
  function pickLetter(puzzle, state, i, k) {
    if (k !== CLOSE_BUTTON && isPickerButtonShown(k, puzzle.letters))
      enter(puzzle, state, i, pickerButtonCaption(k, puzzle.letters));
  }

  // A typed key: a letter fills the cursor's cell and the cursor steps on along
  // the word, past given cells; false for a key that is no letter.
  function typeLetter(puzzle, state, cursor, key) {
    let letter = typedLetter(key, puzzle.letters);
    const otherLayout = letter === null;
    if (otherLayout) letter = letterOnSameKey(key, puzzle.letters);
    if (letter === null) return false;
    if (enter(puzzle, state, cursor.cell, letter)) {
      if (otherLayout && state.layoutNote === "") state.layoutNote = otherLayoutNote(key, letter);
      stepPastGiven(puzzle, cursor, 1);
    }
    return true;
  }

  // Backspace: empties the cursor's cell, or the one before it in the word when
  // it is already empty or given, and steps back past given cells.
  function eraseBackward(puzzle, state, cursor) {
    if (state.phase !== "solving" || cursor.cell < 0) return;
    if (isFillable(puzzle, cursor.cell) && state.entries[cursor.cell] !== "") {
      enter(puzzle, state, cursor.cell, "");
      stepPastGiven(puzzle, cursor, -1);
      return;
    }
    stepPastGiven(puzzle, cursor, -1);
    enter(puzzle, state, cursor.cell, "");
  }

  // "закончить": every cell to fill yellow when wrong, white when right; the
  // praise takes the cursor away. A crossword without a letter cell has nothing
  // to check, and is never praised.
  function checkAnswers(puzzle, state, cursor) {
    if (state.phase !== "solving" || puzzle.cells.size === 0) return;
    let errors = 0;
    state.checked.fill(false);
    for (const i of puzzle.cells.keys()) {
      const wrong = isFillable(puzzle, i) && !isRight(puzzle, i, state.entries[i]);
      state.yellow[i] = wrong;
      if (wrong) ++errors;
    }
    state.errors = errors;
    state.attempts += 1;
    state.log.push(logLine(state.attempts, errors));
    state.message = errors !== 0 ? failureMessage(errors) : praiseMessage();
    state.phase = errors !== 0 ? "marked" : "solved";
    if (state.phase === "solved") Object.assign(cursor, newCursor(puzzle, state));
  }

  // "назад": the clues back, the yellow cells emptied; their colour stays.
  function resumeEditing(puzzle, state) {
    if (state.phase !== "marked") return;
    state.phase = "solving";
    state.message = "";
    state.errors = 0;
    for (let i = 0; i < CELL_COUNT; ++i) if (state.yellow[i]) state.entries[i] = "";
  }

  // A double-click on the clue text: the next size of the cycle.
  function cycleClueFont(state) {
    if (state.message === "") state.fontSize = nextClueFontSize(state.fontSize);
  }

  // A state kept from an earlier visit, when it has the shape of one.
  function restoredState(puzzle, saved) {
    const fresh = newState(puzzle);
    if (!saved || typeof saved !== "object") return fresh;
    const ok = ["solving", "marked", "solved"].includes(saved.phase)
      && Array.isArray(saved.entries) && saved.entries.length === CELL_COUNT
      && [...puzzle.cells.keys()].every((i) => !isFillable(puzzle, i)
        || saved.entries[i] === "" || typedLetter(saved.entries[i], puzzle.letters) === saved.entries[i])
      && Array.isArray(saved.yellow) && saved.yellow.length === CELL_COUNT
      && Number.isInteger(saved.attempts) && Number.isInteger(saved.errors)
      && Array.isArray(saved.log) && saved.log.every((line) => typeof line === "string")
      && typeof saved.message === "string" && typeof saved.fontSize === "number";
    if (!ok) return fresh;
    const state = Object.assign(fresh, {
      phase: saved.phase, attempts: saved.attempts, errors: saved.errors, log: saved.log.slice(),
      message: saved.message, fontSize: saved.fontSize, yellow: saved.yellow.map(Boolean),
    });
    // Kept since there were hints; a state kept before has used none.
    if (Array.isArray(saved.checked) && saved.checked.length === CELL_COUNT) state.checked = saved.checked.map(Boolean);
    if (Number.isInteger(saved.wordChecks) && saved.wordChecks >= 0) state.wordChecks = saved.wordChecks;
    if (Number.isInteger(saved.lettersShown) && saved.lettersShown >= 0) state.lettersShown = saved.lettersShown;
    for (let i = 0; i < CELL_COUNT; ++i) if (isFillable(puzzle, i)) state.entries[i] = saved.entries[i];
    return state;
  }

  return {
    CELL_COUNT, COLUMNS, ROWS, GEOMETRY, PICKER_ALPHABET, PICKER_BUTTON_COUNT, EMPTY_BUTTON, CLOSE_BUTTON,
    CLUES_FONT_SIZE, RESULT_FONT_SIZE, GIVEN_CELLS_NOTE,
    rowOf, columnOf, letterCount, wordSentence, cellSentence, wordCheckSentence, spokenWordOf, spokenCell,
    spokenWord, followWord, spokenWordCheck, pickerButtonAccessibleName, pickerButtonCaption,
    typedLetter, isPickerButtonShown, pickerButtonForKey, signedNumberText, logLine, editingHint, failureMessage, praiseMessage,
    LATIN_KEYS, RUSSIAN_KEYS, letterOnSameKey, otherLayoutNote,
    nextClueFontSize, fnv1a, cellShift, entryCode, moveCursor, letterBox, gridFrame, narrowPitch, narrowMargin,
    firstLetterCell, wordAt, typingAxis, wordStarts, nextWordStart, pickerPlace, pickerSize,
    makePuzzle, newState, isLetterCell, isFillable, isRight, newCursor, cursorAxis, cursorWord, cursorClue,
    arrowCursor, tabCursor, clickCell, enter, pickLetter, typeLetter, eraseBackward, checkWord, revealLetter, keysText,
    checkAnswers, resumeEditing, cycleClueFont, restoredState,
  };
})();
