#!/usr/bin/python3
"""What a check costs on the web page beside a click that changes nothing.

A crossword whose 460 cells all hold a letter, all filled right but one, is
opened in headless Chromium. Each round presses «назад», times «закончить»
(which finds the same one error again: only the pane, the log and the buttons
change, no cell), then a click on a cell while the result is shown, twice: the
second click changes nothing and is the no-op. A time is the click's handlers
with the style and layout they cause, taken inside the page.

    webpagebench.py GRIDTOOL [ROUNDS]
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

GRIDTOOL = sys.argv[1]
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 100

TIMED = """
const target = arguments[0] === 'check' ? document.getElementById('checkButton')
  : document.querySelector('[data-cell="0"]');
document.body.getBoundingClientRect(); // what earlier steps left to lay out is not this click's
const start = performance.now();
target.click();
document.body.getBoundingClientRect();
return performance.now() - start;
"""


def main():
    work = tempfile.mkdtemp(prefix="webpagebench-")
    try:
        crossword = os.path.join(work, "full")
        starts = [i for i in range(460) if i % 20 == 0 or i < 20]  # the words' first cells
        lines = ['"а","%s"\r\n' % (starts.index(i) + 1 if i in starts else "") for i in range(460)]
        clues = "".join("%d. Вопрос номер %d.\r\n" % (n, n) for n in range(1, len(starts) + 1))
        with open(crossword, "wb") as file:
            file.write(("".join(lines) + clues).encode("cp1251"))
        page = crossword + ".html"
        subprocess.run([GRIDTOOL, "html", crossword, page], check=True, capture_output=True)

        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--user-data-dir=" + os.path.join(work, "profile"),
                     "--window-size=1280,900"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                  options=options)
        try:
            driver.get("file://" + page)
            # All right but cell 459, kept as the page keeps a pupil's entries.
            driver.execute_script("""
                const state = GridPage.state();
                state.entries.fill('а');
                state.entries[459] = '';
                localStorage.setItem('gridtool-crossword:' + GridPage.puzzle.id, JSON.stringify(state));""")
            driver.refresh()
            driver.execute_script("document.getElementById('checkButton').click()")
            checks, clicks = [], []
            for _ in range(ROUNDS):
                driver.execute_script("document.getElementById('backButton').click()")
                checks.append(driver.execute_script(TIMED, "check"))
                driver.execute_script(TIMED, "click")
                clicks.append(driver.execute_script(TIMED, "click"))
            assert driver.execute_script("return GridPage.state().log.length") == ROUNDS + 1
        finally:
            driver.quit()
        # Means: the page's clock ticks in tenths of a millisecond, so a median of
        # such short times is a tick, and only the mean tells them apart.
        check, click = statistics.mean(checks), statistics.mean(clicks)
        print("check %.3f ms, no-op click %.3f ms (means of %d): a check costs %.2f x a no-op click"
              % (check, click, ROUNDS, check / click))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
