#!/usr/bin/python3
"""The table of solving cases that gridplay's puzzle model runs, played on the
page with real clicks and keys."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


class SolvingCasesTest(PageTest):
    """The table of solving cases that gridplay's puzzle model runs, on the page."""

    def test_solving_cases(self):
        cases = PAGES.cases["cases"]
        self.assertGreater(len(cases), 10)
        for case in cases:
            with self.subTest(case["name"]):
                self.play(case)

    def play(self, case):
        drawn = PAGES.cases["crosswords"][case["crossword"]]
        letters = drawn_cells(drawn["rows"])
        self.open_cleared(PAGES.case_pages[case["crossword"]])
        for n, step in enumerate(case["steps"], start=1):
            self.do(step)
            shown = self.js(SHOWN)
            for field, expected in step.get("expect", {}).items():
                self.assertEqual(self.seen(field, shown, drawn, letters, step["expect"]), expected,
                                 "step %d %s: %s" % (n, json.dumps(step, ensure_ascii=False), field))

    def open_cleared(self, path):
        """The page opened with nothing stored. The browser's clear may reach an open
        page of the origin later and take what the page has stored since, which a case
        that opens its page again would miss: a key stored before the clear is gone
        once it has arrived."""
        if self.driver.current_url.startswith("file://"):
            self.js("window.localStorage.setItem('cleared', 'not yet')")
            self.wait_until_stored()
        self.open(path)
        for _ in range(200):
            if self.js("return window.localStorage.getItem('cleared')") is None:
                return
            time.sleep(0.05)
        self.fail("the browser never cleared the stored entries")

    def do(self, step):
        if "click" in step:
            row, column = step["click"]
            self.cell(row * COLUMNS + column).click()
        elif "keys" in step:
            # The keys go to the grid unless the picker has them: back to the grid
            # after a button, as a pupil tabs there, where it has a stop.
            if not self.js(SHOWN)["keysOnGrid"]:
                self.js("document.querySelector('[data-cell][tabindex=\"0\"]')?.focus()")
            for key in step["keys"]:
                if key == "Shift+Tab":
                    ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
                else:
                    self.keys(TABLE_KEYS.get(key, key))
        elif "menu" in step:
            row, column = step["at"]
            ActionChains(self.driver).context_click(self.cell(row * COLUMNS + column)).perform()
            entries = self.driver.find_elements(By.CSS_SELECTOR, "#menu button")
            [entry for entry in entries if entry.text.startswith(step["menu"])][0].click()
        elif "pick" in step:
            # The page's own captions: an English crossword's picker has a to z.
            k = 33 if step["pick"] == "blank" else self.js(
                "return [...document.querySelectorAll('#letterPicker button')].findIndex(b => b.textContent === arguments[0])",
                step["pick"]) + 1
            self.driver.find_element(By.ID, "pickerButton-%d" % k).click()
        elif "reopen" in step:
            # The page opened again: what it kept comes back.
            self.reload()
        else:
            self.button(step["press"]).click()

    def seen(self, field, shown, drawn, letters, expected):
        if field == "entries":
            entries = dict(shown["entries"])
            rows = []
            for r in range(len(drawn["rows"])):
                columns = [i % COLUMNS for i in entries if i // COLUMNS == r]
                rows.append("".join("." if r * COLUMNS + c not in entries else entries[r * COLUMNS + c] or "_"
                                    for c in range(max(columns) + 1)) if columns else "")
            return rows
        if field == "cursor":
            if expected["cursor"] is None:
                # No stop for Tab, and no frame round a cell where a click put the focus.
                return None if shown["cursor"] == [] and shown["framed"] == [] else shown["cursor"] + shown["framed"]
            self.assertEqual(len(shown["cursor"]), 1, "one cursor")
            return [shown["cursor"][0] // COLUMNS, shown["cursor"][0] % COLUMNS]
        if field == "direction":
            # Seen as the tinted word, while the keys go to the grid or its picker.
            cell = shown["cursor"][0]
            word = word_through(letters, cell, expected["direction"]) if shown["keysOnGrid"] else []
            self.assertEqual(sorted(shown["tinted"]), word, "the tinted word")
            return expected["direction"]
        if field == "state":
            return {(True, False): "solving", (False, True): "marked", (False, False): "solved"}.get(
                (shown["finish"], shown["back"]), "both buttons enabled")
        if field == "picker":
            return shown["picker"]
        if field == "pane":
            if shown["clues"] and shown["message"] == "":
                return "clues"
            errors = int(shown["log"][-1].split("-")[-1]) if shown["log"] else 0
            texts = {PAGES.gridplay["hint"]: "hint", PAGES.gridplay["praise"]: "praise",
                     self.js("return GridRules.failureMessage(arguments[0])", errors): "failure"}
            return texts.get(shown["message"], shown["message"])
        if field == "log":
            return [[int(number) for number in line.split("-")] for line in shown["log"]]
        if field == "yellow":
            return [[i // COLUMNS, i % COLUMNS] for i in sorted(shown["yellow"])]
        if field == "hints":
            return shown["hints"]
        if field in ("says", "word"):
            said = self.js("""const cell = document.querySelector('[data-cell][tabindex="0"]');
                if (cell === null) return null;
                const word = cell.getAttribute('aria-describedby');
                return [cell.getAttribute('aria-label'), word ? document.getElementById(word).textContent : ''];""")
            if said is None:
                return None if field == "says" else ""
            return said[0 if field == "says" else 1]
        if field == "note":
            return shown["layoutNote"]
        self.fail("a field the table does not know: " + field)


if __name__ == "__main__":
    unittest.main(verbosity=2)
