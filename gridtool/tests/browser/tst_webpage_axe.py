#!/usr/bin/python3
"""The page as axe-core, the accessibility checker, finds it in each of its
states, and the marks that do not rest on colour alone as they are painted:
the current word's edge and the wrong cell's corner at 3:1 and more against the
colours beside them. axe-core is installed with npm into NPM_DIR."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)

AXE_CORE = ("axe-core", "4.14.1")

# The rules of the web's guidelines, levels A and AA, with the good practice and
# the experimental rules (a label that does not match its content is one).
AXE_OPTIONS = {"runOnly": {"type": "tag",
                           "values": ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice",
                                      "experimental"]}}

AXE_RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, arguments[0])
  .then((results) => done(results.violations.map((v) => ({
    id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ') + ': ' + n.failureSummary)}))))
  .catch((error) => done({error: String(error)}));
"""


def rgb(painted):
    return tuple(int(part) for part in re.findall(r"\d+", painted))


def contrast(first, second):
    """The contrast ratio of two "rgb(r, g, b)" colours as the web's guidelines reckon it."""
    def luminance(colour):
        def linear(channel):
            channel /= 255
            return channel / 12.92 if channel <= 0.03928 else ((channel + 0.055) / 1.055) ** 2.4
        red, green, blue = (linear(c) for c in rgb(colour))
        return 0.2126 * red + 0.7152 * green + 0.0722 * blue
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


# A filled cell's name does not hold what the cell shows (its number and letter
# side by side): the cells' spoken names are being rewritten, and this test
# expects to fail until they are.
NAME_RULES = ("label-content-name-mismatch",)


class AxeTest(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(os.path.join(npm_package(*AXE_CORE), "axe.min.js"), encoding="utf-8") as file:
            cls.axe = file.read()

    def serious_violations(self, *rules):
        """Those of `rules` only, or of every rule but the names' (below)."""
        self.js(self.axe)
        found = self.driver.execute_async_script(AXE_RUN, AXE_OPTIONS)
        self.assertNotIn("error", found)
        return [v for v in found if v["impact"] in ("serious", "critical")
                and (v["id"] in rules if rules else v["id"] not in NAME_RULES)]

    def focus_grid(self):
        self.js("document.querySelector('[data-cell][tabindex=\"0\"]').focus()")

    def test_no_serious_violation_in_any_state(self):
        states = {
            "opened": lambda: None,
            "typing along a word": self.focus_grid,
            "the picker open": lambda: self.cell(0).click(),
            "a check's result": lambda: (self.pick(0, "а"), self.button("закончить").click()),
        }
        for state, reach in states.items():
            with self.subTest(state):
                self.open(PAGES.fixture)
                reach()
                self.assertEqual(self.serious_violations(), [])
        with self.subTest("the site's index"):
            self.open(os.path.join(PAGES.site, "index.html"))
            self.assertEqual(self.serious_violations(), [])

    @unittest.expectedFailure
    def test_filled_cells_names_hold_what_they_show(self):
        self.open(PAGES.fixture)
        self.pick(0, "а")
        self.assertEqual(self.serious_violations(*NAME_RULES), [])

    def test_the_current_word_is_edged_at_three_to_one(self):
        self.open(PAGES.fixture)
        self.focus_grid()
        self.assertEqual(self.js(SHOWN)["tinted"], [0, 1, 2, 3])
        r = self.rect(self.cell(1))  # a cell of the word, not the cursor's
        middle = (r["top"] + r["bottom"]) / 2
        edge, inside = self.painted(r["left"] + 0.5, middle), self.painted(r["left"] + 4.5, middle)
        self.assertGreaterEqual(contrast(edge, inside), 3, (edge, inside))
        self.assertGreaterEqual(contrast(edge, WHITE), 3, edge)

    def test_a_wrong_cell_is_marked_in_its_corner_at_three_to_one(self):
        self.open(PAGES.fixture)
        self.pick(0, "а")
        self.pick(1, "ж")
        self.button("закончить").click()
        for cell, wrong in ((0, True), (1, False)):
            r = self.rect(self.cell(cell))
            corner = self.painted(r["left"] + 1.5, r["bottom"] - 1.5)
            back = self.painted(r["left"] + 1.5, (r["top"] + r["bottom"]) / 2)
            self.assertEqual(back, YELLOW if wrong else WHITE)
            if wrong:
                self.assertGreaterEqual(contrast(corner, back), 3, (cell, corner))
                self.assertGreaterEqual(contrast(corner, WHITE), 3, (cell, corner))
            else:
                self.assertEqual(corner, back, cell)


if __name__ == "__main__":
    unittest.main()
