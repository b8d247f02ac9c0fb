#!/usr/bin/python3
"""A pupil at a desktop solves the sample catalogue and the small crossword,
with clicks and with keys."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


class SolvingTest(PageTest):
    """A pupil at a desktop: the sample catalogue and the small crossword."""

    def open_from_index(self, name):
        self.open(os.path.join(PAGES.site, "index.html"))
        link = self.driver.find_element(By.LINK_TEXT, name)
        link.click()
        self.assertEqual(self.driver.title, name)

    def test_index_lists_the_catalogue_in_order(self):
        self.open(os.path.join(PAGES.site, "index.html"))
        links = self.driver.find_elements(By.CSS_SELECTOR, "li a")
        self.assertEqual([a.text for a in links], PAGES.catalogue)
        for a in links:
            self.assertRegex(a.get_attribute("href"), r"/[a-z0-9-]+\.html$")

    # An English crossword's picker: a to z in the frame's squares, the blank and
    # "закрыть" where a Russian one has them (its solving is a case of the table).
    def test_english_picker_keeps_the_frame(self):
        self.open(PAGES.case_pages["cat"])
        self.cell(0).click()
        buttons = self.picker().find_elements(By.TAG_NAME, "button")
        self.assertEqual([b.text for b in buttons if b.is_displayed()],
                         list("abcdefghijklmnopqrstuvwxyz") + ["", "закрыть"])
        frame = self.picker().rect
        for k, column, row in ((26, 1, 4), (33, 2, 5), (34, 3, 5)):
            place = buttons[k - 1].rect
            self.assertAlmostEqual((place["x"] - frame["x"]) / frame["width"], column / 6, delta=0.02)
            self.assertAlmostEqual((place["y"] - frame["y"]) / frame["height"], row / 6, delta=0.02)

    def test_letter_cells_only_white_with_numbers_on_the_grid(self):
        answers, _ = PAGES.answers("Школа")
        self.open_from_index("Школа")
        shown = self.js("return [...document.querySelectorAll('[data-cell]')].map(c => Number(c.dataset.cell))")
        self.assertEqual(sorted(shown), sorted(answers))
        self.assertEqual(self.background(min(answers)), WHITE)
        first = self.cell(min(answers))
        self.assertEqual(first.find_element(By.CLASS_NAME, "number").text, "1")
        # The solver's proportions: columns 450 twips apart, rows 480, cells 430 x 460.
        self.assertTrue({0, 20, 21} <= set(answers))
        boxes = self.js("return [0, 20, 21].map(i => document.querySelector(`[data-cell='${i}']`)"
                        ".getBoundingClientRect().toJSON())")
        self.assertAlmostEqual((boxes[2]["x"] - boxes[1]["x"]) / (boxes[1]["y"] - boxes[0]["y"]), 450 / 480, 2)
        self.assertAlmostEqual(boxes[0]["width"] / boxes[0]["height"], 430 / 460, 2)
        grid = self.driver.find_element(By.CSS_SELECTOR, "[role=grid]")
        self.assertEqual(grid.get_attribute("aria-rowcount"), "23")
        self.assertEqual(first.accessible_name, "пусто, буква 1 из 5")
        pane = self.driver.find_element(By.ID, "cluePane").rect
        self.assertGreaterEqual(pane["x"], grid.rect["x"] + grid.rect["width"], "the clues stand beside the grid")
        # The solver's cell size, with the letters' box and a cell round it shown.
        solver = self.js("return Math.min(0.62 * innerWidth, (innerHeight - 68) * 9100 / 11180) * 430 / 9100")
        self.assertAlmostEqual(boxes[0]["width"], solver, delta=1)
        columns = {i % COLUMNS for i in answers}
        rows = {i // COLUMNS for i in answers}
        pitch = boxes[2]["x"] - boxes[1]["x"]
        self.assertAlmostEqual(grid.rect["width"], (max(columns) - min(columns) + 3) * pitch, delta=2)
        self.assertAlmostEqual(grid.rect["height"], (max(rows) - min(rows) + 3) * pitch * 480 / 450, delta=2)
        self.assertAlmostEqual(boxes[0]["x"] - grid.rect["x"], pitch + pitch * 10 / 450, delta=1)
        self.assertFalse(self.driver.find_element(By.ID, "word-clue").is_displayed())

    def test_solve_with_clicks(self):
        answers, clues = PAGES.answers("Школа")
        self.open_from_index("Школа")
        self.assertEqual(self.driver.find_element(By.ID, "clues").text.replace("\n", ""),
                         clues.replace("\r\n", ""))
        cells = sorted(answers)
        right, wrong = cells[:5], cells[5:7]
        for i in right:
            self.pick(i, answers[i])
        for i in wrong:
            self.pick(i, "ъ" if answers[i] != "ъ" else "ы")
        # The picker's 34 buttons: 32 letters, the blank and «закрыть», six to a band.
        self.cell(cells[-1]).click()
        captions = [b.text for b in self.picker().find_elements(By.TAG_NAME, "button")]
        self.assertEqual(captions, PAGES.gridplay["captions"])
        tops = self.js("return [...document.querySelectorAll('#letterPicker button')].map(b => b.offsetTop)")
        self.assertEqual(len(set(tops)), 6)
        self.assertEqual([tops.index(t) for t in sorted(set(tops))], [0, 6, 12, 18, 24, 30])
        self.button("закрыть").click()
        self.assertEqual(self.entry(cells[-1]), "")

        self.button("закончить").click()
        errors = len(cells) - len(right)
        self.assertEqual(self.message(), PAGES.gridplay["failure"].get(str(errors))
                         or self.js("return GridRules.failureMessage(arguments[0])", errors))
        self.assertIn("Допущено ошибок -  %d" % errors, self.message())
        self.assertFalse(self.clues_shown())
        self.assertEqual(self.log(), [self.js("return GridRules.logLine(1, arguments[0])", errors)])
        for i in right:
            self.assertEqual(self.background(i), WHITE)
        for i in wrong + cells[7:]:
            self.assertEqual(self.background(i), YELLOW)
        pane = self.driver.find_element(By.ID, "cluePane")
        self.assertEqual(self.js("return getComputedStyle(arguments[0]).color", pane), BLUE)
        self.assertEqual(pane.value_of_css_property("text-align"), "center")
        self.assertFalse(self.button("закончить").is_enabled())
        self.assertTrue(self.button("назад").is_enabled())

        # While the result is shown a click gives the hint instead of the picker.
        self.cell(cells[0]).click()
        self.assertFalse(self.picker().is_displayed())
        self.assertEqual(self.message(), PAGES.gridplay["hint"])

        self.button("назад").click()
        self.assertTrue(self.clues_shown())
        self.assertEqual(self.message(), "")
        for i in wrong:
            self.assertEqual(self.entry(i), "")
            self.assertEqual(self.background(i), YELLOW)
        self.assertEqual(self.entry(right[0]), entered(answers[right[0]]))

        for i in cells[5:]:
            self.pick(i, entered(answers[i]))
        self.button("закончить").click()
        self.assertEqual(self.message(), PAGES.gridplay["praise"])
        self.assertEqual(self.message().split("\r\n"), ["Молодец!", "Ты разгадал весь кроссворд."])
        self.assertEqual(self.log()[1], self.js("return GridRules.logLine(2, 0)"))
        for i in cells:
            self.assertEqual(self.background(i), WHITE)
        # Locked for good: no picker, no typing, both buttons off.
        self.assertFalse(self.button("закончить").is_enabled())
        self.assertFalse(self.button("назад").is_enabled())
        self.cell(cells[0]).click()
        self.assertFalse(self.picker().is_displayed())
        self.keys(Keys.DELETE, "я")
        self.assertEqual(self.entry(cells[0]), entered(answers[cells[0]]))
        self.assertEqual(self.cell(cells[0]).get_attribute("aria-disabled"), "true")
        self.assertEqual(self.message(), PAGES.gridplay["praise"])

    def test_solve_with_keys(self):
        self.open(PAGES.fixture)
        self.assertEqual(self.driver.title, FIXTURE_TITLE)
        self.assertEqual(self.js("return document.getElementById('clues').textContent"),
                         PAGES.gridplay["givenNote"] + "\r\n\r\n" + PAGES.answers(PAGES.fixture_crossword)[1])
        self.assertEqual(self.entry(80), "Z")
        # The cursor is the grid's one stop on the way through the page.
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused_cell(), 0)
        self.assertEqual(self.background(0), WHITE)
        self.assertNotEqual(self.js("return getComputedStyle(document.activeElement).outlineStyle"), "none")
        # Capitals and «ё» as lower case «е», along the word across.
        self.keys("ЁЖ")
        self.assertEqual([self.entry(0), self.entry(1)], ["е", "ж"])
        self.assertEqual(self.focused_cell(), 2)
        self.keys("ъ", Keys.BACKSPACE)
        self.assertEqual([self.entry(2), self.focused_cell()], ["", 2])
        self.keys(Keys.BACKSPACE)
        self.assertEqual([self.entry(1), self.focused_cell()], ["", 1])
        self.keys("жик")
        self.assertEqual(self.focused_cell(), 3, "the cursor stays at the word's end")
        self.keys(Keys.BACKSPACE)
        self.assertEqual([self.entry(3), self.focused_cell()], ["", 2])
        self.keys(Keys.ARROW_RIGHT, "к")
        self.assertEqual(self.cell(3).accessible_name, "к, буква 4 из 4")
        # Arrows skip the gaps; typing goes down in a cell of a word down only.
        self.keys(Keys.ARROW_DOWN)
        self.assertEqual(self.focused_cell(), 23)
        self.keys("и", "т")
        self.assertEqual([self.entry(23), self.entry(43)], ["и", "т"])
        self.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.focused_cell(), 40)
        self.keys(Keys.ARROW_UP, "р")
        self.assertEqual([self.entry(20), self.focused_cell()], ["р", 40])
        self.keys("ш", Keys.ARROW_DOWN)
        self.assertEqual(self.focused_cell(), 80)
        # Tab and Shift+Tab go from word to word in number order.
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.focused_cell(), 3)
        self.keys(Keys.TAB)
        self.assertEqual(self.focused_cell(), 80)
        self.keys("ж", Keys.BACKSPACE, Keys.DELETE)
        self.assertEqual([self.entry(80), self.focused_cell()], ["Z", 80], "a given cell takes no key")
        self.keys(Keys.ARROW_RIGHT, "е", "б", "р", "а")
        self.assertEqual([self.entry(i) for i in range(80, 85)], ["Z", "е", "б", "р", "а"])
        # Space opens the picker at the cursor; its keys pick; Escape closes it.
        self.keys(Keys.SPACE)
        self.assertTrue(self.picker().is_displayed())
        self.keys(Keys.ESCAPE)
        self.assertFalse(self.picker().is_displayed())
        self.assertEqual(self.focused_cell(), 84)
        self.keys(Keys.TAB, "о", "к")
        self.assertEqual([self.entry(120), self.entry(121), self.entry(122)], ["о", "к", ""])
        self.keys(Keys.BACKSPACE)
        self.assertEqual([self.entry(120), self.entry(121), self.focused_cell()], ["о", "", 121])
        self.keys(Keys.ARROW_RIGHT, "к")
        self.button("закончить").click()
        self.assertEqual(self.message(), PAGES.gridplay["praise"])
        self.assertEqual(self.log(), [self.js("return GridRules.logLine(1, 0)")])
        # Opened again, the solved page has no cursor: no cell takes the keys.
        self.reload()
        self.assertEqual(self.message(), PAGES.gridplay["praise"])
        self.assertEqual(self.js(SHOWN)["cursor"], [])
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused_cell(), -1)

    def test_keys_while_the_result_is_shown(self):
        self.open(PAGES.fixture)
        self.cell(0).click()
        self.keys("а")
        self.assertEqual(self.entry(0), "а", "the picker's key")
        self.button("закончить").click()
        self.assertEqual(self.message(), self.js("return GridRules.failureMessage(14)"))
        self.cell(0).click()
        self.keys("е")
        self.assertEqual(self.entry(0), "а", "nothing is entered until «назад»")
        self.assertEqual(self.message(), PAGES.gridplay["hint"])

    def test_double_click_steps_the_clue_size(self):
        self.open(PAGES.fixture)
        pane = self.driver.find_element(By.ID, "cluePane")
        sizes = []
        for _ in range(5):
            sizes.append(pane.value_of_css_property("font-size"))
            ActionChains(self.driver).double_click(pane).perform()
        # 12, 14, 16, 18 points and back to 12, in CSS pixels of 4/3 points.
        self.assertEqual(sizes, ["16px", "18.6667px", "21.3333px", "24px", "16px"])
        self.assertEqual(self.js("return getSelection().toString()"), "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
