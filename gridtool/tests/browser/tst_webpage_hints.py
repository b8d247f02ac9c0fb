#!/usr/bin/python3
"""The hints on the page and the teacher's switch that takes them away."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


class HintsTest(PageTest):
    """The teacher's switch: gridtool html --no-hints, and site following no-hints."""

    def page(self, *options):
        drawn = PAGES.cases["crosswords"]["пушкин"]
        path = os.path.join(PAGES.dir, "hints-" + "-".join(options))
        numbers = {r * COLUMNS + c: number for r, c, number in drawn["numbers"]}
        write_crossword(path, drawn_cells(drawn["rows"]), numbers, drawn["clues"])
        made = run("html", *options, path, path + ".html")
        self.assertEqual(made.returncode, 0, made.stderr)
        return path + ".html"

    def test_hints_and_their_menu_are_there_unless_switched_off(self):
        for options, entries in [((), ["Проверить слово", "Открыть букву", "Клавиши"]), (("--no-hints",), ["Клавиши"])]:
            with self.subTest(options=options):
                self.open(self.page(*options))
                self.js("document.querySelector('[data-cell][tabindex=\"0\"]').focus()")
                self.keys("пы")
                self.keys(Keys.F3)
                self.keys(Keys.F4)
                shown = self.js(SHOWN)
                self.assertEqual(shown["hints"], [1, 1] if not options else [0, 0])
                self.assertEqual(len(shown["yellow"]), 1 if not options else 0)
                ActionChains(self.driver).context_click(self.cell(4 * COLUMNS + 3)).perform()
                self.assertEqual(self.js(SHOWN)["menu"], entries)
                self.driver.find_elements(By.CSS_SELECTOR, "#menu button")[-1].click()
                keys = self.driver.find_element(By.CSS_SELECTOR, "#keys pre").text
                self.assertEqual("F3 — проверить слово" in keys, not options)
                self.assertEqual("выключены" in keys, bool(options))

    def test_a_test_page_keeps_apart_from_practice(self):
        """Letters opened with a hint on the practice page never come into the test
        page of the same crossword, and each page keeps its own letters."""
        practice, test = self.page(), self.page("--no-hints")
        down = [r * COLUMNS + 2 for r in range(3)]  # the first three cells of 1 down
        self.open(practice)
        practice_id = self.js("return GridPage.puzzle.id")
        self.js("document.querySelector('[data-cell][tabindex=\"0\"]').focus()")
        self.keys("пы")
        self.keys(Keys.F4)
        self.assertEqual([self.entry(i) for i in down], ["п", "ы", "ш"])
        self.wait_until_stored()

        self.open(test, fresh=False)
        self.assertEqual(self.js("return GridPage.puzzle.id"), practice_id)
        self.assertEqual([self.entry(i) for i in down], ["", "", ""])
        self.assertEqual(self.js(SHOWN)["hints"], [0, 0])
        self.js("document.querySelector('[data-cell][tabindex=\"0\"]').focus()")
        self.keys("у")
        self.wait_until_stored()

        self.open(practice, fresh=False)
        self.assertEqual([self.entry(i) for i in down], ["п", "ы", "ш"])
        self.assertEqual(self.js(SHOWN)["hints"], [0, 1])
        self.open(test, fresh=False)
        self.assertEqual([self.entry(i) for i in down], ["у", "", ""])



class SiteHintsTest(unittest.TestCase):
    """gridtool site follows the catalogue's no-hints file: no browser needed."""

    def test_site_follows_the_catalogues_no_hints(self):
        folder = os.path.join(PAGES.dir, "no-hints-class")
        shutil.copytree(EXAMPLES, folder)
        open(os.path.join(folder, "no-hints"), "w").close()
        out = os.path.join(PAGES.dir, "no-hints-site")
        made = run("site", folder, out)
        self.assertEqual(made.returncode, 0, made.stderr)
        pages = [name for name in os.listdir(out) if name != "index.html" and name.endswith(".html")]
        self.assertTrue(pages)
        for name in pages:
            with open(os.path.join(out, name), encoding="utf-8") as file:
                self.assertIn('data-hints="off"', file.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
