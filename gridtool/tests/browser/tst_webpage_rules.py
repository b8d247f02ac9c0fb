#!/usr/bin/python3
"""The page's plain functions, called in the browser."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


class RulesTest(PageTest):
    """The page's plain functions, called in the browser."""

    def setUp(self):
        self.open(PAGES.fixture)

    def rule(self, name, *arguments):
        return self.js("return GridRules[arguments[0]](...arguments[1])", name, list(arguments))

    def test_texts_are_gridplays(self):
        texts = PAGES.gridplay
        for errors, text in texts["failure"].items():
            self.assertEqual(self.rule("failureMessage", int(errors)), text)
        for n, line in texts["log"].items():
            self.assertEqual(self.rule("logLine", int(n), int(n)), line)
        self.assertEqual(self.rule("praiseMessage"), texts["praise"])
        self.assertEqual(self.rule("editingHint"), texts["hint"])
        self.assertEqual(self.rule("signedNumberText", -5), "-5")
        for k, caption in enumerate(texts["captions"], start=1):
            self.assertEqual(self.rule("pickerButtonCaption", k), caption)
            self.assertEqual(self.rule("pickerButtonAccessibleName", k), texts["pickerNames"][k - 1])
        for entry, place, length, wrong, sentence in texts["cellSentences"]:
            self.assertEqual(self.rule("cellSentence", entry, place, length, wrong), sentence)
        for number, axis, length, clue, sentence in texts["wordSentences"]:
            self.assertEqual(self.rule("wordSentence", number, axis, length, clue), sentence)
        for places, sentence in texts["wordChecks"]:
            self.assertEqual(self.rule("wordCheckSentence", places), sentence)

    def test_keys_of_the_other_layout_are_gridplays(self):
        self.assertEqual(self.js("return GridRules.LATIN_KEYS"), PAGES.gridplay["latinKeys"])
        self.assertEqual(self.js("return GridRules.RUSSIAN_KEYS"), PAGES.gridplay["russianKeys"])
        self.assertEqual([self.rule("otherLayoutNote", "v", "м"), self.rule("otherLayoutNote", "м", "v")],
                         PAGES.gridplay["layoutNotes"])

    def test_font_cycle_is_gridplays(self):
        for size, after in PAGES.gridplay["font"].items():
            self.assertEqual(self.rule("nextClueFontSize", float(size)), after, size)
        self.assertEqual(self.js("return GridRules.CLUES_FONT_SIZE"), PAGES.gridplay["cluesFont"])
        self.assertEqual(self.js("return GridRules.RESULT_FONT_SIZE"), PAGES.gridplay["resultFont"])

    def test_typed_keys(self):
        cases = [("а", "а"), ("Я", "я"), ("ё", "е"), ("Ё", "е"), ("a", None), ("1", None), (" ", None),
                 ("Enter", None), ("аб", None)]
        for key, letter in cases:
            self.assertEqual(self.rule("typedLetter", key), letter, key)
        picker = [("а", 1), ("Я", 32), ("ё", None), ("Ё", None), ("Backspace", 33), ("Delete", 33), ("Escape", 34),
                  ("z", 32), ("[", 22), ("`", None), ("1", None)]
        for key, button in picker:
            self.assertEqual(self.rule("pickerButtonForKey", key), button, key)

    def grid_rule(self, name, letters, *arguments):
        return self.js("const cells = new Set(arguments[1]);"
                       "return GridRules[arguments[0]]((i) => cells.has(i), ...arguments[2])",
                       name, letters, list(arguments))

    def test_cursor_moves_and_words(self):
        # Row 0: cells 0 1 2 . 4; column 0: cells 0 20 . 60; cell 4 alone down.
        letters = [0, 1, 2, 4, 20, 60]
        moves = [(0, "right", 1), (2, "right", 4), (4, "right", 4), (0, "left", 0), (0, "down", 20),
                 (20, "down", 60), (60, "down", 60), (60, "up", 20), (1, "down", 1), (4, "left", 2)]
        for start, direction, end in moves:
            self.assertEqual(self.grid_rule("moveCursor", letters, start, direction), end, (start, direction))
        self.assertEqual(self.grid_rule("wordAt", letters, 1, "across"), [0, 1, 2])
        self.assertIsNone(self.grid_rule("wordAt", letters, 4, "across"))
        self.assertEqual(self.grid_rule("wordAt", letters, 20, "down"), [0, 20])
        self.assertIsNone(self.grid_rule("wordAt", letters, 60, "down"))
        axes = [(1, "down", "across"), (20, "across", "down"), (0, "down", "down"), (0, "across", "across")]
        for cell, last, axis in axes:
            self.assertEqual(self.grid_rule("typingAxis", letters, cell, last), axis, cell)
        self.assertEqual(self.grid_rule("wordStarts", letters),
                         [{"cell": 0, "axis": "across"}, {"cell": 0, "axis": "down"}])
        across, down = {"cell": 0, "axis": "across"}, {"cell": 0, "axis": "down"}
        tabs = [(1, "across", 1, down), (20, "down", 1, across), (20, "down", -1, across), (2, "across", -1, down),
                (4, "across", -1, down), (60, "down", 1, across), (4, "across", 1, across)]
        for cell, axis, step, start in tabs:
            self.assertEqual(self.grid_rule("nextWordStart", letters, cell, axis, step), start, (cell, step))
        self.assertIsNone(self.grid_rule("nextWordStart", [7], 7, "across", 1))
        self.assertEqual(self.grid_rule("letterBox", letters), {"top": 0, "left": 0, "bottom": 3, "right": 4})
        self.assertIsNone(self.grid_rule("letterBox", []))

    def test_picker_stays_on_screen_and_finger_sized(self):
        view = {"left": 0, "right": 400, "top": 100, "bottom": 900}
        places = [({"left": 10, "top": 200}, {"left": 10, "top": 200}),
                  ({"left": 300, "top": 200}, {"left": 112, "top": 200}),
                  ({"left": 10, "top": 800}, {"left": 10, "top": 612}),
                  ({"left": -50, "top": 50}, {"left": 4, "top": 50})]
        for cell, place in places:
            self.assertEqual(self.rule("pickerPlace", cell, 284, view), place, cell)
        self.assertEqual(self.rule("pickerSize", 70, 1280), 350)
        self.assertEqual(self.rule("pickerSize", 18.3, 390), 288)
        self.assertEqual(self.rule("pickerSize", 10, 250), 242)

    def test_narrow_margin_gives_way_to_finger_sized_cells(self):
        cases = [(13, 600, 29, 1), (13, 420, 29, (420 / 29 - 13) / 2), (13, 360, 29, 0), (5, 360, 29, 1)]
        for columns, width, pitch, margin in cases:
            self.assertAlmostEqual(self.rule("narrowMargin", columns, width, pitch), margin, 6, (columns, width))
        self.assertEqual(self.rule("gridFrame", {"top": 2, "left": 3, "bottom": 4, "right": 9}, 1),
                         {"firstColumn": 2, "firstRow": 1, "columns": 9, "rows": 5})

    def test_narrow_pitch_gives_way_past_thirteen_columns(self):
        # Cells of 28 px and of 24 px, 450 twips apart where they are 430 wide.
        for columns, pitch in [(1, 30), (13, 30), (14, 26), (20, 26)]:
            self.assertEqual(self.rule("narrowPitch", columns), pitch, columns)

    def test_kept_state_is_checked_before_use(self):
        kept = self.js("const p = GridRules.makePuzzle(JSON.parse(document.getElementById('puzzle-data')"
                       ".textContent)); const s = GridRules.newState(p); s.entries[1] = 'ж'; s.attempts = 2;"
                       "return s")
        restored = self.js("const p = GridRules.makePuzzle(JSON.parse(document.getElementById('puzzle-data')"
                           ".textContent));"
                           "return arguments[0].map((saved) => GridRules.restoredState(p, saved))"
                           ".map((s) => [s.entries[1], s.entries[80], s.attempts])",
                           [kept, None, "text", dict(kept, entries=["x"] * 460), dict(kept, phase="won"),
                            dict(kept, entries=["Q"] + kept["entries"][1:])])
        self.assertEqual(restored, [["ж", "Z", 2], ["", "Z", 0], ["", "Z", 0], ["", "Z", 0], ["", "Z", 0],
                                    ["", "Z", 0]])


if __name__ == "__main__":
    unittest.main(verbosity=2)
