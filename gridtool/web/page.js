// The page: draws the puzzle that GridRules keeps and passes the pupil's
// clicks, taps and keys to it. The entries are kept in the browser's storage.
"use strict";

const GridPage = (() => {
  const R = GridRules;
  const G = R.GEOMETRY;
  const data = JSON.parse(document.getElementById("puzzle-data").textContent);
  const puzzle = R.makePuzzle(data);
  const isLetter = (i) => R.isLetterCell(puzzle, i);
  const form = document.getElementById("PuzzleWindow");
  // The teacher's "no-hints" (gridtool html --no-hints): no F3, F4 nor their entries.
  const hintsOn = form.dataset.hints !== "off";
  // A script before this one may keep the entries apart, for each learner of a
  // learning platform. A test without hints keeps its own, so that letters a
  // hint opened in practice never come into it.
  const options = window.GridPageOptions || {};
  const storageKey = "gridtool-crossword:" + puzzle.id + (options.storageKeySuffix || "") + (hintsOn ? "" : ":no-hints");

  const board = document.getElementById("board");
  const grid = document.getElementById("grid");
  const wordClue = document.getElementById("word-clue");
  const wordSaid = document.getElementById("word-said");
  const said = document.getElementById("said");
  const pane = document.getElementById("cluePane");
  const clues = document.getElementById("clues");
  const message = document.getElementById("message");
  const back = document.getElementById("backButton");
  const finish = document.getElementById("checkButton");
  const log = document.getElementById("attemptsLog");
  const layoutNote = document.getElementById("layoutNote");
  const picker = document.getElementById("letterPicker");
  const restart = document.getElementById("restart");
  const menu = document.getElementById("menu");
  const keysBox = document.getElementById("keys");
  // A press this long on a cell opens its menu where no contextmenu event comes.
  const LONG_PRESS_MS = 550;

  let state = R.restoredState(puzzle, loadState());
  let cursor = R.newCursor(puzzle, state);
  let pickerCell = -1;
  let pitch = 0; // the cells' pitch in pixels, as laid out last
  let keysOnGrid = false; // the focus in the grid or its picker
  let saidAt = ""; // the cursor's cell and way when its word was last looked at for a screen reader
  const box = R.letterBox(isLetter);
  const rows = new Map(); // row -> its element
  const cells = new Map(); // cell -> its elements and what was drawn in them
  const listeners = []; // told after every change of the state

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

  function buildGrid() {
    for (let r = 0; r < R.ROWS; ++r) {
      for (let c = 0; c < R.COLUMNS; ++c) {
        const i = r * R.COLUMNS + c;
        if (!isLetter(i)) continue;
        if (!rows.has(r)) {
          const row = document.createElement("div");
          row.className = "row";
          row.setAttribute("role", "row");
          row.setAttribute("aria-rowindex", r + 1);
          grid.appendChild(row);
          rows.set(r, row);
        }
        const cell = document.createElement("div");
        cell.className = "cell";
        cell.dataset.cell = i;
        cell.setAttribute("role", "gridcell");
        cell.setAttribute("aria-colindex", c + 1);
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
        rows.get(r).appendChild(cell);
        cells.set(i, { cell, letter, number, drawn: {} });
      }
    }
  }

  const percent = (part, whole) => (100 * part / whole) + "%";
  // A cell's size, less than its pitch by at least a pixel, so that neighbours
  // stay apart on a small screen as in the solver.
  const apart = (size, pitch, whole) => "calc(min(" + percent(size, whole) + ", " + percent(pitch, whole) + " - 1px))";

  // The letters' box with its margin, as big as the screen allows: on a desktop
  // the solver's cell size; on a narrow screen the whole width, the margin
  // given up before a cell would be smaller than a finger, and the grid
  // scrolled sideways where even that is not enough.
  function layout() {
    const narrow = getComputedStyle(form).flexDirection === "column";
    const columns = box === null ? 1 : box.right - box.left + 1;
    const minPitch = R.narrowPitch(columns);
    const margin = narrow ? R.narrowMargin(columns, board.clientWidth, minPitch) : 1;
    const frame = R.gridFrame(box, margin);
    const width = frame.columns * G.columnPitch;
    const height = frame.rows * G.rowPitch;
    board.style.setProperty("--frame-width", width);
    grid.style.aspectRatio = width + " / " + height;
    grid.style.width = narrow && frame.columns * minPitch > board.clientWidth ? frame.columns * minPitch + "px" : "";
    for (const [r, row] of rows) {
      row.style.top = percent((r - frame.firstRow) * G.rowPitch + (G.rowPitch - G.cellHeight) / 2, height);
      row.style.height = apart(G.cellHeight, G.rowPitch, height);
    }
    for (const [i, { cell }] of cells) {
      const c = R.columnOf(i);
      cell.style.left = percent((c - frame.firstColumn) * G.columnPitch + (G.columnPitch - G.cellWidth) / 2, width);
      cell.style.width = apart(G.cellWidth, G.columnPitch, width);
    }
    pitch = grid.getBoundingClientRect().width / frame.columns;
    showScrollCue();
  }

  // A phone hides the scroll bar: the edge past which the grid goes on fades.
  function showScrollCue() {
    const hidden = board.scrollWidth - board.clientWidth;
    board.classList.toggle("more-left", board.scrollLeft >= 1);
    board.classList.toggle("more-right", board.scrollLeft <= hidden - 1);
  }

  function buildPicker() {
    for (let k = 1; k <= R.PICKER_BUTTON_COUNT; ++k) {
      const button = document.createElement("button");
      button.type = "button";
      button.id = "pickerButton-" + k;
      button.dataset.button = k;
      button.textContent = R.pickerButtonCaption(k, puzzle.letters);
      button.setAttribute("aria-label", R.pickerButtonAccessibleName(k, puzzle.letters));
      // Kept in its square, so that the blank and "закрыть" stand where they do.
      if (!R.isPickerButtonShown(k, puzzle.letters)) button.style.visibility = "hidden";
      if (k === R.CLOSE_BUTTON) button.className = "close";
      button.addEventListener("click", () => pick(k));
      picker.appendChild(button);
    }
  }

  // Only what differs from what a cell shows is written, so that a check or a
  // key costs the cells it changes.
  function renderCells() {
    const solved = state.phase === "solved";
    const word = new Set(keysOnGrid ? R.cursorWord(puzzle, cursor) || [] : []);
    for (const [i, item] of cells) {
      const { cell, letter, drawn } = item;
      const entry = state.entries[i];
      if (drawn.entry !== entry) {
        letter.textContent = entry;
        drawn.entry = entry;
      }
      const label = R.spokenCell(puzzle, state, cursor, i);
      if (drawn.label !== label) cell.setAttribute("aria-label", (drawn.label = label));
      const yellow = state.yellow[i] || state.checked[i];
      if (drawn.yellow !== yellow) {
        cell.classList.toggle("yellow", (drawn.yellow = yellow));
        if (yellow) cell.setAttribute("aria-invalid", "true");
        else cell.removeAttribute("aria-invalid");
      }
      // The cursor's cell says its word when the cursor came onto it from another.
      const described = i === cursor.cell && wordSaid.textContent !== "";
      if (drawn.described !== described) {
        if (described) cell.setAttribute("aria-describedby", "word-said");
        else cell.removeAttribute("aria-describedby");
        drawn.described = described;
      }
      if (drawn.word !== word.has(i)) cell.classList.toggle("word", (drawn.word = word.has(i)));
      // The cursor is the grid's one stop for Tab; once solved no cell takes the
      // focus, not even from a click, so none shows a cursor's frame.
      const stop = solved ? null : i === cursor.cell ? 0 : -1;
      if (drawn.stop !== stop) {
        if (stop === null) cell.removeAttribute("tabindex");
        else cell.tabIndex = stop;
        drawn.stop = stop;
      }
      if (drawn.solved !== solved) {
        if (solved) cell.setAttribute("aria-disabled", "true");
        else cell.removeAttribute("aria-disabled");
        drawn.solved = solved;
      }
    }
  }

  // Asked each time the cursor moves to another cell or way, as gridplay asks.
  function followCursor() {
    const at = cursor.cell + R.cursorAxis(puzzle, cursor);
    if (at === saidAt) return;
    saidAt = at;
    wordSaid.textContent = R.followWord(puzzle, cursor);
  }

  function render() {
    followCursor();
    renderCells();
    grid.classList.toggle("locked", state.phase === "solved");
    finish.disabled = state.phase !== "solving";
    back.disabled = state.phase !== "marked";
    const result = state.message !== "";
    clues.hidden = result;
    if (message.textContent !== state.message) message.textContent = state.message;
    pane.classList.toggle("result", result);
    pane.style.fontSize = (result ? R.RESULT_FONT_SIZE : state.fontSize) + "pt";
    const clue = R.cursorClue(puzzle, cursor);
    if (wordClue.textContent !== clue) wordClue.textContent = clue;
    renderLog();
    if (layoutNote.textContent !== state.layoutNote) {
      layoutNote.textContent = state.layoutNote;
      layoutNote.hidden = state.layoutNote === "";
    }
    renderPicker();
  }

  function renderLog() {
    if (log.children.length === state.log.length) return;
    while (log.children.length > state.log.length) log.lastChild.remove();
    for (let k = log.children.length; k < state.log.length; ++k) {
      const line = document.createElement("li");
      line.textContent = state.log[k];
      log.appendChild(line);
    }
    // At the next frame, so that reading the height lays out the page once, not
    // once more in the middle of a check.
    requestAnimationFrame(() => {
      log.scrollTop = log.scrollHeight;
    });
  }

  function renderPicker() {
    if (pickerCell < 0) {
      picker.hidden = true;
      return;
    }
    const root = document.documentElement;
    const size = R.pickerSize(pitch, root.clientWidth);
    const place = R.pickerPlace(
      cellPlace(pickerCell), size,
      { left: window.scrollX, right: window.scrollX + root.clientWidth,
        top: window.scrollY, bottom: window.scrollY + window.innerHeight });
    picker.style.width = picker.style.height = size + "px";
    picker.style.left = place.left + "px";
    picker.style.top = place.top + "px";
    picker.style.fontSize = (size / 14) + "px";
    picker.hidden = false;
  }

  function cellPlace(i) {
    const box = cells.get(i).cell.getBoundingClientRect();
    return { left: box.left + window.scrollX, top: box.top + window.scrollY };
  }

  function changed() {
    saveState();
    render();
    for (const listener of listeners) listener(state);
  }

  // The cursor's cell scrolled into view clear of the grid's faded edges, which
  // the focus's own scrolling leaves it under.
  function focusCursor() {
    if (!cells.has(cursor.cell)) return;
    const { cell } = cells.get(cursor.cell);
    cell.focus({ preventScroll: true });
    cell.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  // A click on a cell, Space or Enter: the picker at the cell where it may open.
  function openAt(i) {
    pickerCell = R.clickCell(puzzle, state, cursor, i) ? i : -1;
    changed();
    if (pickerCell < 0) {
      focusCursor();
      return;
    }
    const at = puzzle.letters.indexOf(state.entries[i]);
    picker.querySelector('[data-button="' + (at >= 0 ? at + 1 : 1) + '"]').focus();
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

  const ARROWS = { ArrowLeft: "left", ArrowRight: "right", ArrowUp: "up", ArrowDown: "down" };

  function onGridKey(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key;
    if (ARROWS[key]) {
      R.arrowCursor(puzzle, cursor, ARROWS[key]);
    } else if (key === "Tab") {
      R.tabCursor(puzzle, cursor, event.shiftKey ? -1 : 1);
    } else if (key === "Backspace") {
      R.eraseBackward(puzzle, state, cursor);
    } else if (key === "Delete") {
      R.enter(puzzle, state, cursor.cell, "");
    } else if (key === " " || key === "Enter") {
      event.preventDefault();
      openAt(cursor.cell);
      return;
    } else if (key === "Escape") {
      // Tab goes round the words: Escape is the way on to the clues and buttons.
      event.preventDefault();
      pane.focus();
      return;
    } else if (!R.typeLetter(puzzle, state, cursor, key)) {
      return;
    }
    event.preventDefault();
    changed();
    focusCursor();
  }

  function onPickerKey(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const k = R.pickerButtonForKey(event.key, puzzle.letters);
    if (k === null) return;
    event.preventDefault();
    pick(k);
  }

  // The current word is tinted while the keys go to the grid or its picker;
  // only its cells change when the focus comes or goes.
  function showFocus() {
    const active = document.activeElement;
    const onGrid = grid.contains(active) || picker.contains(active);
    if (onGrid === keysOnGrid) return;
    keysOnGrid = onGrid;
    renderCells();
  }

  // --- the hints, F1's list of keys, and the cell's menu
  function hint(use) {
    pickerCell = -1;
    const done = use(puzzle, state, cursor);
    if (done) changed();
    else render();
    if (keysOnGrid) focusCursor();
    if (done && use === R.checkWord) said.textContent = R.spokenWordCheck(puzzle, state, cursor);
  }

  function showKeys() {
    keysBox.querySelector("pre").textContent = R.keysText(hintsOn);
    keysBox.hidden = false;
    keysBox.querySelector("button").focus();
  }

  function buildMenu() {
    const entries = hintsOn
      ? [["Проверить слово", "F3", () => hint(R.checkWord)], ["Открыть букву", "F4", () => hint(R.revealLetter)]]
      : [];
    entries.push(["Клавиши", "F1", showKeys]);
    for (const [text, key, act] of entries) {
      const item = document.createElement("button");
      item.type = "button";
      item.setAttribute("role", "menuitem");
      item.textContent = text;
      const shortcut = document.createElement("kbd");
      shortcut.textContent = key;
      item.append(shortcut);
      item.addEventListener("click", () => {
        closeMenu();
        act();
      });
      menu.append(item);
    }
  }

  // The menu of cell i at the page's point (x, y): the cursor goes there first,
  // as a click would put it, so that the hints work on that cell.
  function openMenu(i, x, y) {
    if (state.phase !== "solved" && isLetter(i)) cursor.cell = i;
    pickerCell = -1;
    render();
    menu.hidden = false;
    menu.style.left = Math.max(0, Math.min(x, document.documentElement.scrollWidth - menu.offsetWidth)) + "px";
    menu.style.top = y + "px";
    menu.querySelector("button").focus();
  }

  function closeMenu() {
    menu.hidden = true;
  }

  function onWindowKey(event) {
    if (event.key === "Enter" && event.ctrlKey) {
      event.preventDefault();
      if (!finish.disabled) finish.click();
    } else if (event.key === "F1") {
      event.preventDefault();
      showKeys();
    } else if (hintsOn && (event.key === "F3" || event.key === "F4")) {
      event.preventDefault();
      closeMenu();
      hint(event.key === "F3" ? R.checkWord : R.revealLetter);
    } else if (event.key === "Escape" && !menu.hidden) {
      closeMenu();
      focusCursor();
    }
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
    cursor = R.newCursor(puzzle, state);
    changed();
  }

  buildGrid();
  buildPicker();
  buildMenu();
  clues.textContent = (state.note !== "" ? state.note + "\r\n\r\n" : "") + puzzle.clues;
  layout();

  let longPress = null; // the timer of a touch held on a cell
  let menuFromPress = false; // the click that ends a long press opens no picker
  grid.addEventListener("click", (event) => {
    const cell = event.target.closest("[data-cell]");
    if (menuFromPress) {
      menuFromPress = false;
      return;
    }
    if (cell !== null) openAt(Number(cell.dataset.cell));
  });
  grid.addEventListener("contextmenu", (event) => {
    const cell = event.target.closest("[data-cell]");
    if (cell === null) return;
    event.preventDefault();
    clearTimeout(longPress);
    openMenu(Number(cell.dataset.cell), event.pageX, event.pageY);
  });
  grid.addEventListener("pointerdown", (event) => {
    const cell = event.target.closest("[data-cell]");
    if (cell === null || event.pointerType !== "touch") return;
    longPress = setTimeout(() => {
      menuFromPress = true;
      openMenu(Number(cell.dataset.cell), event.pageX, event.pageY);
    }, LONG_PRESS_MS);
  });
  for (const end of ["pointerup", "pointercancel", "pointermove"]) grid.addEventListener(end, () => clearTimeout(longPress));
  document.addEventListener("keydown", onWindowKey);
  keysBox.querySelector("button").addEventListener("click", () => {
    keysBox.hidden = true;
    focusCursor();
  });
  grid.addEventListener("keydown", onGridKey);
  picker.addEventListener("keydown", onPickerKey);
  document.addEventListener("focusin", showFocus);
  // A screen reader may put the focus on a cell without a click: the cursor
  // goes there, so that the next letter lands where the pupil is.
  grid.addEventListener("focusin", (event) => {
    const cell = event.target.closest("[data-cell]");
    if (cell === null || state.phase === "solved") return;
    const i = Number(cell.dataset.cell);
    if (i === cursor.cell) return;
    cursor.cell = i;
    render();
  });
  // Only once the focus has gone on: from cell to cell it stays in the grid.
  document.addEventListener("focusout", () => setTimeout(showFocus));
  // A press anywhere but on a cell or the picker closes the picker.
  document.addEventListener("pointerdown", (event) => {
    if (!event.target.closest("#letterPicker, [data-cell]")) closePicker();
    if (!event.target.closest("#menu")) closeMenu();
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
  // The button goes out with the check: the focus goes on to "назад" after
  // errors, to the praise in the pane once solved, never to the page's body.
  finish.addEventListener("click", () => {
    pickerCell = -1;
    R.checkAnswers(puzzle, state, cursor);
    changed();
    (state.phase === "marked" ? back : pane).focus();
  });
  // Back to the grid, where the pupil goes on.
  back.addEventListener("click", () => {
    R.resumeEditing(puzzle, state);
    changed();
    focusCursor();
  });
  restart.addEventListener("click", startAgain);
  board.addEventListener("scroll", showScrollCue);
  window.addEventListener("resize", () => {
    layout();
    renderPicker();
  });
  render();

  // For what reports the solving elsewhere (a learning platform): the state
  // after every change, and the puzzle's cells.
  return {
    puzzle,
    state: () => state,
    onChange: (listener) => listeners.push(listener),
  };
})();
