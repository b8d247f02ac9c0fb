// The page: draws the puzzle that GridRules keeps and passes the pupil's
// clicks, taps and keys to it. The entries are kept in the browser's storage.
"use strict";

(() => {
  const R = GridRules;
  const G = R.GEOMETRY;
  const data = JSON.parse(document.getElementById("puzzle-data").textContent);
  const puzzle = R.makePuzzle(data);
  const isLetter = (i) => R.isLetterCell(puzzle, i);
  const storageKey = "gridtool-crossword:" + puzzle.id;

  const grid = document.getElementById("grid");
  const pane = document.getElementById("Text3");
  const clues = document.getElementById("clues");
  const message = document.getElementById("message");
  const back = document.getElementById("Command1");
  const finish = document.getElementById("Command2");
  const log = document.getElementById("Combo1");
  const picker = document.getElementById("Frame1");
  const restart = document.getElementById("restart");

  let state = R.restoredState(puzzle, loadState());
  let cursor = R.firstLetterCell(isLetter);
  let lastAxis = "across";
  let pickerCell = -1;
  const cells = new Map();

  // Storage may be refused (a private window, a browser's setting): the page
  // then works as before, only without keeping the entries.
  function loadState() {
    try {
      return JSON.parse(window.localStorage.getItem(storageKey));
    } catch (e) {
      return null;
    }
  }

  function saveState() {
    try {
      window.localStorage.setItem(storageKey, JSON.stringify(state));
    } catch (e) {
      // kept for this visit only
    }
  }

  const percent = (part, whole) => (100 * part / whole) + "%";
  // A cell's size, less than its pitch by at least a pixel, so that neighbours
  // stay apart on a small screen as in the solver.
  const apart = (size, pitch, whole) => "calc(min(" + percent(size, whole) + ", " + percent(pitch, whole) + " - 1px))";

  function buildGrid() {
    const height = R.usedHeight(isLetter);
    grid.style.aspectRatio = G.width + " / " + height;
    for (let r = 0; r < R.ROWS; ++r) {
      let row = null;
      for (let c = 0; c < R.COLUMNS; ++c) {
        const i = r * R.COLUMNS + c;
        if (!isLetter(i)) continue;
        if (row === null) {
          row = document.createElement("div");
          row.className = "row";
          row.setAttribute("role", "row");
          row.setAttribute("aria-rowindex", r + 1);
          row.style.top = percent(G.firstTop + r * G.rowPitch, height);
          row.style.height = apart(G.cellHeight, G.rowPitch, height);
          grid.appendChild(row);
        }
        const cell = document.createElement("div");
        cell.className = "cell";
        cell.dataset.cell = i;
        cell.setAttribute("role", "gridcell");
        cell.setAttribute("aria-colindex", c + 1);
        cell.style.left = percent(G.rowStart + c * G.columnPitch, G.width);
        cell.style.width = apart(G.cellWidth, G.columnPitch, G.width);
        const number = puzzle.cells.get(i).number;
        if (number !== "") {
          const label = document.createElement("span");
          label.className = "number";
          label.setAttribute("aria-hidden", "true");
          label.textContent = number;
          cell.appendChild(label);
        }
        const letter = document.createElement("span");
        letter.className = "letter";
        letter.setAttribute("aria-hidden", "true");
        cell.appendChild(letter);
        row.appendChild(cell);
        cells.set(i, { cell, letter, number });
      }
    }
  }

  function buildPicker() {
    for (let k = 1; k <= R.PICKER_BUTTON_COUNT; ++k) {
      const button = document.createElement("button");
      button.type = "button";
      button.id = "Command3-" + k;
      button.dataset.button = k;
      button.textContent = R.pickerButtonCaption(k, puzzle.letters);
      button.setAttribute("aria-label", R.pickerButtonAccessibleName(k, puzzle.letters));
      if (k === R.CLOSE_BUTTON) button.className = "close";
      // Kept in its square, so that the blank and "закрыть" stand where they do.
      if (!R.isPickerButtonShown(k, puzzle.letters)) button.style.visibility = "hidden";
      button.addEventListener("click", () => pick(k));
      picker.appendChild(button);
    }
  }

  function render() {
    const solved = state.phase === "solved";
    for (const [i, { cell, letter, number }] of cells) {
      const entry = state.entries[i];
      letter.textContent = entry;
      cell.classList.toggle("yellow", state.yellow[i]);
      cell.tabIndex = i === cursor ? 0 : -1;
      cell.setAttribute("aria-label", R.cellAccessibleName(i, number, entry));
      if (solved) cell.setAttribute("aria-disabled", "true");
      else cell.removeAttribute("aria-disabled");
    }
    grid.classList.toggle("locked", solved);
    finish.disabled = state.phase !== "solving";
    back.disabled = state.phase !== "marked";
    const result = state.message !== "";
    clues.hidden = result;
    message.textContent = state.message;
    pane.classList.toggle("result", result);
    pane.style.fontSize = (result ? R.RESULT_FONT_SIZE : state.fontSize) + "pt";
    renderLog();
    renderPicker();
  }

  function renderLog() {
    while (log.children.length > state.log.length) log.lastChild.remove();
    for (let k = log.children.length; k < state.log.length; ++k) {
      const line = document.createElement("li");
      line.textContent = state.log[k];
      log.appendChild(line);
    }
    log.scrollTop = log.scrollHeight;
  }

  function renderPicker() {
    if (pickerCell < 0) {
      picker.hidden = true;
      return;
    }
    const root = document.documentElement;
    const size = R.pickerSize(grid.getBoundingClientRect().width, root.clientWidth);
    const box = cells.get(pickerCell).cell.getBoundingClientRect();
    const place = R.pickerPlace(
      { left: box.left + window.scrollX, top: box.top + window.scrollY }, size,
      { left: window.scrollX, right: window.scrollX + root.clientWidth,
        top: window.scrollY, bottom: window.scrollY + window.innerHeight });
    picker.style.width = picker.style.height = size + "px";
    picker.style.left = place.left + "px";
    picker.style.top = place.top + "px";
    picker.style.fontSize = (size / 14) + "px";
    picker.hidden = false;
  }

  function changed() {
    saveState();
    render();
  }

  function focusCursor() {
    if (cells.has(cursor)) cells.get(cursor).cell.focus();
  }

  function moveTo(i) {
    cursor = i;
    render();
    focusCursor();
  }

  function openPicker(i) {
    pickerCell = -1;
    if (R.mayOpenPicker(puzzle, state, i)) pickerCell = i;
    changed();
    if (pickerCell >= 0) {
      const at = puzzle.letters.indexOf(state.entries[i]);
      picker.querySelector('[data-button="' + (at >= 0 ? at + 1 : 1) + '"]').focus();
    }
  }

  function closePicker() {
    if (pickerCell < 0) return;
    pickerCell = -1;
    render();
    focusCursor();
  }

  function pick(k) {
    if (pickerCell < 0) return;
    R.pickLetter(puzzle, state, pickerCell, k);
    pickerCell = -1;
    changed();
    focusCursor();
  }

  // A letter fills the cell and the cursor moves on along the word, past the
  // given cells; nothing moves where nothing may be entered.
  function typeInto(letter) {
    const axis = R.typingAxis(isLetter, cursor, lastAxis);
    if (R.enter(puzzle, state, cursor, letter)) cursor = R.stepPastGiven(puzzle, cursor, axis);
    changed();
    focusCursor();
  }

  // Backspace empties the cell and steps back along the word; on an empty cell
  // it steps back first and empties the cell it reaches.
  function eraseBack() {
    if (state.phase !== "solving" || !R.isFillable(puzzle, cursor)) return;
    const back = R.stepInWord(isLetter, cursor, R.typingAxis(isLetter, cursor, lastAxis), -1);
    if (state.entries[cursor] === "") {
      cursor = back;
      R.enter(puzzle, state, cursor, "");
    } else {
      R.enter(puzzle, state, cursor, "");
      cursor = back;
    }
    changed();
    focusCursor();
  }

  const ARROWS = { ArrowLeft: "left", ArrowRight: "right", ArrowUp: "up", ArrowDown: "down" };

  function onGridKey(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key;
    if (ARROWS[key]) {
      lastAxis = key === "ArrowLeft" || key === "ArrowRight" ? "across" : "down";
      moveTo(R.moveCursor(isLetter, cursor, ARROWS[key]));
    } else if (key === "Tab") {
      const axis = R.typingAxis(isLetter, cursor, lastAxis);
      const start = R.nextWordStart(isLetter, cursor, axis, event.shiftKey ? -1 : 1);
      if (start === null) return; // past the last word the page's next control
      lastAxis = start.axis;
      moveTo(start.cell);
    } else if (key === "Backspace") {
      eraseBack();
    } else if (key === "Delete") {
      R.enter(puzzle, state, cursor, "");
      changed();
    } else if (key === " " || key === "Enter") {
      openPicker(cursor);
    } else if (key === "Escape") {
      closePicker();
    } else {
      const letter = R.typedLetter(key, puzzle.letters);
      if (letter === null) return;
      typeInto(letter);
    }
    event.preventDefault();
  }

  function onPickerKey(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const k = R.pickerButtonForKey(event.key, puzzle.letters);
    if (k === null) return;
    event.preventDefault();
    pick(k);
  }

  function startAgain() {
    if (!window.confirm("Начать заново? Все буквы и попытки будут стёрты.")) return;
    try {
      window.localStorage.removeItem(storageKey);
    } catch (e) {
      // nothing was kept
    }
    state = R.newState(puzzle);
    pickerCell = -1;
    cursor = R.firstLetterCell(isLetter);
    render();
  }

  buildGrid();
  buildPicker();
  clues.textContent = (state.note !== "" ? state.note + "\r\n\r\n" : "") + puzzle.clues;

  grid.addEventListener("click", (event) => {
    const cell = event.target.closest("[data-cell]");
    if (cell === null) return;
    cursor = Number(cell.dataset.cell);
    cell.focus();
    openPicker(cursor);
  });
  grid.addEventListener("keydown", onGridKey);
  picker.addEventListener("keydown", onPickerKey);
  // A press anywhere but on a cell or the picker closes the picker.
  document.addEventListener("pointerdown", (event) => {
    if (!event.target.closest("#Frame1, [data-cell]")) closePicker();
  });
  // A double-click steps the size; its second press must not select a word.
  pane.addEventListener("mousedown", (event) => {
    if (event.detail > 1) event.preventDefault();
  });
  pane.addEventListener("dblclick", () => {
    closePicker();
    R.cycleClueFont(state);
    changed();
  });
  finish.addEventListener("click", () => {
    pickerCell = -1;
    R.checkAnswers(puzzle, state);
    changed();
  });
  back.addEventListener("click", () => {
    R.resumeEditing(puzzle, state);
    changed();
  });
  restart.addEventListener("click", startAgain);
  window.addEventListener("resize", renderPicker);
  render();
})();
