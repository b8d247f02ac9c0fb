#!/usr/bin/python3
"""What the page keeps in the browser between visits."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


class StorageTest(PageTest):
    """What the page keeps in the browser: entries across a reload, a closed tab, a fresh start."""

    def test_entries_survive_a_reload_and_a_closed_tab(self):
        self.open(PAGES.fixture)
        self.pick(0, "е")
        self.pick(1, "ж")
        self.reload()
        self.assertEqual([self.entry(0), self.entry(1)], ["е", "ж"])
        self.button("закончить").click()
        first = self.driver.current_window_handle
        self.wait_until_stored()
        self.driver.switch_to.new_window("tab")
        self.open(PAGES.fixture, fresh=False)
        self.driver.switch_to.window(first)
        self.driver.close()
        self.driver.switch_to.window(self.driver.window_handles[0])
        self.assertEqual([self.entry(0), self.entry(1)], ["е", "ж"])
        self.assertEqual(self.background(3), YELLOW)
        self.assertEqual(self.message(), self.js("return GridRules.failureMessage(12)"))
        self.assertEqual(len(self.log()), 1)
        # Another page keeps its own entries.
        self.open(os.path.join(PAGES.site, "zhivotnye.html"), fresh=False)
        self.assertEqual(self.log(), [])
        self.open(PAGES.fixture, fresh=False)
        self.button("начать заново").click()
        self.driver.switch_to.alert.accept()
        self.assertEqual([self.entry(0), self.entry(1), self.log(), self.message()], ["", "", [], ""])
        self.reload()
        self.assertEqual([self.entry(0), self.background(3), self.log()], ["", WHITE, []])
        self.assertEqual(self.entry(80), "Z")

    def test_start_again_can_be_cancelled(self):
        self.open(PAGES.fixture)
        self.pick(0, "е")
        self.button("начать заново").click()
        self.driver.switch_to.alert.dismiss()
        self.assertEqual(self.entry(0), "е")
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text



if __name__ == "__main__":
    unittest.main(verbosity=2)
