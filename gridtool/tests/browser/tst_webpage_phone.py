#!/usr/bin/python3
"""The page on a phone held upright: finger-sized cells, the word's clue above
the grid, wide crosswords fitting the width."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


class NarrowPhoneTest(PageTest):
    """The narrowest phone held upright: a crossword of 13 columns with cells a
    finger hits, the grid scrolled sideways inside its box rather than smaller."""

    width, height, phone = 360, 740, True
    fits = False

    def test_finger_sized_cells_and_the_word_clue_above(self):
        self.open(PAGES.wide)
        view = self.js("return document.documentElement.clientWidth")
        self.assertEqual(view, self.width)
        sizes = self.js("return [...document.querySelectorAll('[data-cell]')].map((c) => c.getBoundingClientRect())"
                        ".map((r) => [r.width, r.height])")
        self.assertGreaterEqual(min(min(size) for size in sizes), 28)
        self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), view, "the page stays put")
        board = self.js("const b = document.getElementById('board'); return [b.scrollWidth, b.clientWidth]")
        if self.fits:
            self.assertLessEqual(board[0], board[1], "the whole grid in the screen's width")
        # The current word tinted while the keys go to the grid, its clue above it.
        clue = self.driver.find_element(By.ID, "word-clue")
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused_cell(), 0)
        self.assertEqual(clue.text, "1. Тринадцать букв.")
        self.assertLessEqual(clue.rect["y"] + clue.rect["height"],
                             self.driver.find_element(By.ID, "grid").rect["y"])
        tinted = "return [...document.querySelectorAll('[data-cell]')]" \
                 ".filter((c) => getComputedStyle(c).backgroundImage !== 'none').map((c) => Number(c.dataset.cell))"
        self.assertEqual(self.js(tinted), list(range(13)))
        self.keys(Keys.TAB)
        self.assertEqual([clue.text, self.js(tinted)], ["1. Три буквы.", [0, 20, 40]])
        self.keys(Keys.TAB, "мор")
        self.assertEqual(clue.text, "2. Ещё три.")
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.js("return document.activeElement.id"), "cluePane", "Escape leaves the grid")
        self.assertEqual(self.js(tinted), [])


    def test_an_english_words_clue_under_across_and_down(self):
        self.open(PAGES.case_pages["cat"])
        clue = self.driver.find_element(By.ID, "word-clue")
        self.js("document.querySelector('[data-cell][tabindex=\"0\"]')?.focus()")
        self.assertEqual(clue.text, "1. A pet.")
        self.keys(Keys.TAB)
        self.assertEqual(clue.text, "1. It drives.")


class WidePhoneTest(NarrowPhoneTest):
    """A wider phone: the same crossword fits its width."""

    width, height, phone = 412, 915, True
    fits = True


class PhoneTest(PageTest):
    """A phone held upright."""

    width, height, phone = 390, 844, True

    def test_solve_at_phone_width(self):
        self.open(PAGES.fixture)
        view = self.js("return [document.documentElement.clientWidth, innerHeight]")
        self.assertLessEqual(view[0], 420)
        grid = self.driver.find_element(By.CSS_SELECTOR, "[role=grid]").rect
        pane = self.driver.find_element(By.ID, "cluePane").rect
        self.assertGreaterEqual(grid["width"], view[0] - 20, "the grid fills the screen's width")
        self.assertGreaterEqual(pane["y"], grid["y"] + grid["height"], "the clues stand below the grid")
        self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), view[0])
        for i, letter in ((3, "к"), (84, "а")):
            self.pick(i, letter)
            self.assertEqual(self.entry(i), letter)
        self.cell(84).click()
        box = self.picker().rect
        self.assertGreaterEqual(box["x"], 0)
        self.assertLessEqual(box["x"] + box["width"], view[0])
        button = self.picker().find_element(By.XPATH, './button[text()="я"]').rect
        self.assertGreaterEqual(min(button["width"], button["height"]), 44, "a finger's size")
        self.button("закрыть").click()
        for i, letter in ((0, "е"), (1, "ж"), (2, "и"), (20, "р"), (40, "ш"), (23, "и"), (43, "т"),
                          (81, "е"), (82, "б"), (83, "р"), (120, "о"), (122, "к")):
            self.pick(i, letter)
        self.button("закончить").click()
        self.assertEqual(self.message(), PAGES.gridplay["praise"])

    def cell_sizes(self):
        return self.js("return [...document.querySelectorAll('[data-cell]')].map((c) => c.getBoundingClientRect())"
                       ".map((r) => Math.min(r.width, r.height))")

    def test_fifteen_columns_fit_the_width(self):
        for page in (PAGES.wider[15], os.path.join(PAGES.site, "zhivotnye.html")):
            with self.subTest(os.path.basename(page)):
                self.open(page)
                view = self.js("return document.documentElement.clientWidth")
                self.assertGreaterEqual(min(self.cell_sizes()), 24)
                board = self.js("const b = document.getElementById('board'); return [b.scrollWidth, b.clientWidth]")
                self.assertLessEqual(board[0], board[1], "nothing to scroll")
                rects = [self.rect(cell) for cell in self.driver.find_elements(By.CSS_SELECTOR, "[data-cell]")]
                self.assertGreaterEqual(min(r["left"] for r in rects), 0)
                self.assertLessEqual(max(r["right"] for r in rects), view)
                # The cells at both ends of the top word white to their edges: no fade.
                for cell in (0, 14) if page == PAGES.wider[15] else ():
                    r = self.rect(self.cell(cell))
                    for x in (r["left"] + 1, r["right"] - 1):
                        self.assertEqual(self.painted(x, r["bottom"] - 4), WHITE, (cell, x))

    def assert_frame_in_full(self, i):
        """The cursor's frame painted black on both sides of cell i, none of it faded."""
        self.assertEqual(self.focused_cell(), i)
        r = self.rect(self.cell(i))
        middle = (r["top"] + r["bottom"]) / 2
        self.assertEqual([self.painted(r["left"] + 1.5, middle), self.painted(r["right"] - 1.5, middle)],
                         ["rgb(0, 0, 0)"] * 2, i)

    def test_a_wider_grid_fades_where_it_goes_on_and_scrolls_to_the_cursor(self):
        self.open(PAGES.wider[20])
        self.assertGreaterEqual(min(self.cell_sizes()), 24)
        board = self.driver.find_element(By.ID, "board")
        self.assertGreater(self.js("return arguments[0].scrollWidth - arguments[0].clientWidth", board), 0)
        edge = self.rect(board)["right"] - 2
        top = self.rect(self.cell(0))
        y = top["bottom"] - 4
        # A white cell lies under the board's right edge, and shows there faded.
        self.assertIsNotNone(self.js("return document.elementFromPoint(arguments[0], arguments[1]).closest('[data-cell]')",
                                     edge, y))
        self.assertNotEqual(self.painted(edge, y), WHITE, "the edge the grid goes on past")
        self.assertEqual(self.painted(top["left"] + 1, y), WHITE, "the edge the grid starts at")
        # Typed along the top word, Tab back to its start, Tab to the word down its end.
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused_cell(), 0)
        for letter in FULL_WIDTH_ROWS[0][:14]:
            self.keys(letter)
            self.assert_frame_in_full(self.focused_cell())
        self.assertEqual(self.focused_cell(), 14)
        self.assertGreater(self.js("return arguments[0].scrollLeft", board), 0)
        self.keys(Keys.TAB)
        self.assert_frame_in_full(0)
        self.keys(Keys.TAB)
        self.assert_frame_in_full(19)


if __name__ == "__main__":
    unittest.main(verbosity=2)
