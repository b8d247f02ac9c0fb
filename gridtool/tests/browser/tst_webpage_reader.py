#!/usr/bin/python3
"""What a screen reader is told on the page beyond the cases' sentences: wrong cells
marked invalid, the focus that stays on a live control, the cursor that follows a
focus put on a cell without a click, and a word's check read out."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)

# «пушкин»: the word down in column 2, «шар» across in row 2, «лиса» in row 4.
def at(row, column):
    return row * COLUMNS + column


class ReaderTest(PageTest):
    def setUp(self):
        self.open(PAGES.case_pages["пушкин"])
        self.js("document.querySelector('[data-cell][tabindex=\"0\"]').focus()")

    def active(self):
        return self.js("const a = document.activeElement; return a.id || a.dataset.cell || a.tagName")

    def invalid(self):
        return sorted(int(cell.get_attribute("data-cell"))
                      for cell in self.driver.find_elements(By.CSS_SELECTOR, "[data-cell][aria-invalid=true]"))

    def test_wrong_cells_are_invalid_and_the_focus_stays_on_a_live_control(self):
        self.keys("пыш")
        self.button("закончить").click()
        yellow = sorted(self.js(SHOWN)["yellow"])
        self.assertIn(at(1, 2), yellow)
        self.assertNotIn(at(0, 2), yellow)
        self.assertEqual(self.invalid(), yellow)
        self.assertEqual(self.active(), "backButton")
        self.button("назад").click()
        # Still yellow, and so still invalid, until the next check.
        self.assertEqual(self.invalid(), yellow)
        self.js("arguments[0].focus()", self.cell(at(1, 2)))
        self.keys("ушкин", Keys.TAB, "шар", Keys.TAB, "лиса")
        self.button("закончить").click()
        self.assertEqual(self.message(), PAGES.gridplay["praise"])
        self.assertEqual(self.invalid(), [])
        self.assertEqual(self.active(), "cluePane")

    def test_the_cursor_follows_a_focus_put_on_a_cell(self):
        # As a screen reader moves its focus, with no click and no key of the page's.
        self.js("arguments[0].focus()", self.cell(at(4, 4)))
        self.keys("а")
        self.assertEqual(self.entry(at(4, 4)), "а")
        self.assertEqual(self.entry(at(0, 2)), "")
        self.assertEqual(self.cell(at(4, 4)).get_attribute("aria-label"), "а, буква 4 из 4")

    def test_a_words_check_is_read_out(self):
        self.keys("пыш", Keys.F3)
        places, sentence = [check for check in PAGES.gridplay["wordChecks"] if check[0] == [2]][0]
        self.assertEqual(self.driver.find_element(By.ID, "said").text or self.js(
            "return document.getElementById('said').textContent"), sentence)
        self.assertEqual(self.driver.find_element(By.ID, "said").get_attribute("role"), "status")

    def test_ctrl_enter_checks(self):
        self.keys("пыш")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(Keys.ENTER).key_up(Keys.CONTROL).perform()
        self.assertEqual(self.js(SHOWN)["log"], [self.js("return GridRules.logLine(1, 9)")])
        self.assertEqual(self.active(), "backButton")


if __name__ == "__main__":
    unittest.main(verbosity=2)
