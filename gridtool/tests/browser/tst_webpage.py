#!/usr/bin/python3
"""The pages of gridtool html and gridtool site in a real browser.

Debian's chromium, headless, through chromedriver and python3-selenium. The pages
are made from the sample catalogue and from a small crossword with «ё», a capital
and a Latin letter, opened from file:// with no network, solved with clicks and
with keys, on a desktop and at phone width. The texts are compared with those of
gridplay's puzzle model, which the helper gridplaytexts prints.

The solving rules come from the table of cases that gridplay's puzzle model
runs too (solving/tests/solvingcases.json): each case is played on its page with
real clicks and keys and what the page shows is compared after every step.

A SCORM package is played inside a small learning platform: a host page served
on 127.0.0.1 with the SCORM 1.2 run-time of the npm package scorm-again, which
the test installs with npm into NPM_DIR.

    tst_webpage.py GRIDTOOL GRIDPLAYTEXTS EXAMPLES_DIR SOLVING_CASES NPM_DIR
"""

import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import struct
import sys
import time
import tempfile
import threading
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile
import zlib

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

GRIDTOOL, GRIDPLAYTEXTS, EXAMPLES, SOLVING_CASES, NPM_DIR = sys.argv[1:6]
del sys.argv[1:6]

WHITE = "rgb(255, 255, 255)"
YELLOW = "rgb(255, 255, 0)"
BLUE = "rgb(0, 0, 255)"
COLUMNS = 20

# The small crossword: «ёжик» across and «ёрш» down from cell 0, «кИт» down from
# cell 3, «Zебра» across from cell 80 (its Z no key can enter, so it is given),
# «о к» across from cell 120 (its blank matched by an empty cell).
FIXTURE_ROWS = ["ёжик", "р..И", "ш..т", "", "Zебра", "", "о к"]
FIXTURE_NUMBERS = {0: "1", 3: "2", 80: "3", 120: "4"}
FIXTURE_CLUES = ("По горизонтали:\r\n1. Колючий.\r\n3. Полосатая.\r\nПо вертикали:\r\n1. Рыба.\r\n"
                 "2. Большой <b>&amp;</script><!--.\r\n")
FIXTURE_TITLE = 'Проба <ё> & "кавычки"'

# Thirteen columns, the widest that a phone shows with finger-sized cells: a word
# across the top and one down from each of its ends, all three with a clue.
WIDE_ROWS = ["абвгдежзийклм", "н...........о", "п...........р"]
WIDE_NUMBERS = {0: "1", 12: "2"}
WIDE_CLUES = "По горизонтали:\r\n1. Тринадцать букв.\r\n\r\nПо вертикали:\r\n1. Три буквы.\r\n2. Ещё три.\r\n"

# Wider ones drawn alike: fifteen columns, as the sample «Животные» has, and
# the grid's whole twenty.
FIFTEEN_ROWS = ["абвгдежзийклмно", "п.............р", "с.............т"]
FULL_WIDTH_ROWS = ["абвгдежзийклмнопрсту", "ф..................х", "ц..................ч"]


def drawn_cells(rows):
    """The letters by cell of a grid drawn as rows, "." where no letter is."""
    cells = {}
    for r, row in enumerate(rows):
        for c, letter in enumerate(row):
            if letter != ".":
                cells[r * COLUMNS + c] = letter
    return cells


def fixture_cells():
    return drawn_cells(FIXTURE_ROWS)


def write_crossword(path, letters, numbers, clues):
    lines = []
    for i in range(460):
        lines.append('"%s","%s"\r\n' % (letters.get(i, ""), numbers.get(i, "")))
    with open(path, "wb") as file:
        file.write(("".join(lines) + clues + "\r\n").encode("cp1251"))


def words_of(letters):
    """The runs of two or more letter cells, across and down, as (cells, word)."""
    runs = []
    for axis, step in (("across", 1), ("down", COLUMNS)):
        for i in sorted(letters):
            before = i - step
            if axis == "across" and i % COLUMNS == 0:
                before = -1
            if before in letters:
                continue
            cells = [i]
            while True:
                nxt = cells[-1] + step
                if (axis == "across" and nxt % COLUMNS == 0) or nxt not in letters:
                    break
                cells.append(nxt)
            if len(cells) >= 2:
                runs.append((cells, "".join(letters[k] for k in cells)))
    return runs


def entered(letter):
    """What a pupil enters for an answer letter."""
    letter = letter.lower()
    return "е" if letter == "ё" else letter


def run(*arguments):
    return subprocess.run([GRIDTOOL, *arguments], capture_output=True, text=True, check=False)


class Pages:
    """The pages made once for all the tests."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="gridtool-web-")
        self.site = os.path.join(self.dir, "site")
        made = run("site", EXAMPLES, self.site)
        assert made.returncode == 0 and made.stderr == "", made.stderr
        fixture = self.fixture_crossword = os.path.join(self.dir, "проба")
        write_crossword(fixture, fixture_cells(), FIXTURE_NUMBERS, FIXTURE_CLUES)
        wide = os.path.join(self.dir, "wide")
        write_crossword(wide, drawn_cells(WIDE_ROWS), WIDE_NUMBERS, WIDE_CLUES)
        self.wide = wide + ".html"
        made = run("html", wide, self.wide)
        assert made.returncode == 0 and made.stderr == "", made.stderr
        self.wider = {}
        for rows in (FIFTEEN_ROWS, FULL_WIDTH_ROWS):
            path = os.path.join(self.dir, "wide-%d" % len(rows[0]))
            write_crossword(path, drawn_cells(rows), {0: "1", len(rows[0]) - 1: "2"}, WIDE_CLUES)
            self.wider[len(rows[0])] = path + ".html"
            made = run("html", path, path + ".html")
            assert made.returncode == 0 and made.stderr == "", made.stderr
        self.fixture = os.path.join(self.dir, "fixture.html")
        made = run("html", "--title", FIXTURE_TITLE, fixture, self.fixture)
        assert made.returncode == 0 and made.stderr == "", made.stderr
        with open(SOLVING_CASES, encoding="utf-8") as file:
            self.cases = json.load(file)
        self.case_pages = {}
        for name, drawn in self.cases["crosswords"].items():
            path = os.path.join(self.dir, "table-" + name)
            numbers = {r * COLUMNS + c: number for r, c, number in drawn["numbers"]}
            write_crossword(path, drawn_cells(drawn["rows"]), numbers, drawn["clues"])
            page = self.case_pages[name] = path + ".html"
            made = run("html", path, page)
            assert made.returncode == 0 and made.stderr == "", made.stderr
        self.gridplay = json.loads(subprocess.run([GRIDPLAYTEXTS], capture_output=True, check=True).stdout)
        with open(os.path.join(EXAMPLES, "list.txt"), "rb") as file:
            raw = file.read()
        try:
            self.catalogue = [line.strip() for line in raw.decode("utf-8").splitlines() if line.strip()]
        except UnicodeDecodeError:
            self.catalogue = [line.strip() for line in raw.decode("cp1251").splitlines() if line.strip()]

    def answers(self, name):
        """The letters by cell and the clue text of a sample crossword or of a file."""
        shown = json.loads(run("show", "--json", os.path.join(EXAMPLES, "Crs", name)).stdout)
        return {i: pair[0] for i, pair in enumerate(shown["cells"]) if pair[0] != ""}, shown["clues"]


PAGES = None


def setUpModule():
    global PAGES
    PAGES = Pages()


def tearDownModule():
    shutil.rmtree(PAGES.dir, ignore_errors=True)


def url(path):
    return "file://" + os.path.abspath(path)


def first_pixel(png):
    """The red, green and blue of a PNG's top left pixel: the first of the first
    row is stored as it is whatever the row's filter, so only the zlib stream
    needs unpacking."""
    pos, data = 8, b""
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        if kind == b"IDAT":
            data += png[pos + 8:pos + 8 + length]
        pos += 12 + length
    return tuple(zlib.decompress(data)[1:4])


def start_browser(width, height, phone=False):
    """A fresh headless chromium that keeps a log of every request; as a phone
    held upright, its screen and touch emulated (a window is never that narrow)."""
    profile = tempfile.mkdtemp(prefix="chromium-", dir=PAGES.dir)
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage",
                 "--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 3.0, "touch": True}})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    return webdriver.Chrome(service=service, options=options)


class PageTest(unittest.TestCase):
    width, height, phone = 1280, 900, False

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser(cls.width, cls.height, cls.phone)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def tearDown(self):
        # Every request of the test came from a file: the page asked for nothing else.
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] in ("Network.requestWillBeSent", "Network.webSocketCreated"):
                requests.append(message["params"].get("request", message["params"]).get("url", ""))
        self.assertTrue(requests, "no request logged: the log is not working")
        # chrome:// and chrome-untrusted:// are the browser's own pages (a new tab's),
        # served from inside it; which of them it opens depends on its version.
        outside = [u for u in requests
                   if not u.startswith(("file://", "data:", "about:", "chrome:", "chrome-untrusted:"))]
        self.assertEqual(outside, [])

    # --- helpers
    def open(self, path, fresh=True):
        if fresh:
            # Cleared by the browser itself, with no page open: a page's own clear()
            # reaches the stored copy later, maybe after the next load has read it.
            self.driver.get("about:blank")
            self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                        {"origin": "file://", "storageTypes": "local_storage"})
        self.driver.get(url(path))

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_until_stored(self):
        """Until the browser itself holds what the page stored: a page's writes reach
        the browser's copy later, and the next page loaded may read that copy first."""
        page = sorted(map(list, self.js("return Object.entries(window.localStorage)")))
        storage = {"storageId": {"securityOrigin": "file://", "isLocalStorage": True}}
        for _ in range(200):
            held = self.driver.execute_cdp_cmd("DOMStorage.getDOMStorageItems", storage)["entries"]
            if sorted(map(list, held)) == page:
                return
            time.sleep(0.05)
        self.fail("the browser never held the page's stored entries")

    def reload(self):
        self.wait_until_stored()
        self.driver.refresh()

    def cell(self, i):
        return self.driver.find_element(By.CSS_SELECTOR, '[data-cell="%d"]' % i)

    def entry(self, i):
        return self.cell(i).find_element(By.CLASS_NAME, "letter").text

    def background(self, i):
        return self.js("return getComputedStyle(arguments[0]).backgroundColor", self.cell(i))

    def button(self, caption):
        return self.driver.find_element(By.XPATH, '//button[normalize-space(text())="%s"]' % caption)

    def picker(self):
        return self.driver.find_element(By.ID, "letterPicker")

    def pick(self, i, letter):
        self.cell(i).click()
        self.assertTrue(self.picker().is_displayed())
        self.picker().find_element(By.XPATH, './button[text()="%s"]' % letter).click()
        self.assertFalse(self.picker().is_displayed())

    def message(self):
        return self.js('return document.querySelector("[role=status]").textContent')

    def clues_shown(self):
        return self.driver.find_element(By.ID, "clues").is_displayed()

    def log(self):
        return self.js('return [...document.querySelectorAll("#attemptsLog li")].map(li => li.textContent)')

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def focused_cell(self):
        return self.js("return document.activeElement.dataset.cell === undefined ? -1"
                       " : Number(document.activeElement.dataset.cell)")

    def painted(self, x, y):
        """The colour on the screen at the point (x, y) of the window, as "rgb(r, g, b)"."""
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "clip": {"x": x + self.js("return scrollX"), "y": y + self.js("return scrollY"),
                                      "width": 1, "height": 1, "scale": 1}})
        return "rgb(%d, %d, %d)" % first_pixel(base64.b64decode(shot["data"]))

    def rect(self, element):
        return self.js("return arguments[0].getBoundingClientRect().toJSON()", element)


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
        for cell, number, entry, name in texts["cellNames"]:
            self.assertEqual(self.rule("cellAccessibleName", cell, number, entry), name)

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
                  ("z", None)]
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
        self.assertEqual(first.accessible_name, "Клетка: строка 1, столбец 1, номер 1, пусто")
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
        self.assertEqual(self.cell(3).accessible_name, "Клетка: строка 1, столбец 4, номер 2, буква «к»")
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
        self.driver.get(url(PAGES.fixture))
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


# The table's keys as chromedriver types them; any other item is typed as text.
TABLE_KEYS = {"Tab": Keys.TAB, "Backspace": Keys.BACKSPACE, "Delete": Keys.DELETE, "Enter": Keys.ENTER,
              "Space": Keys.SPACE, "Escape": Keys.ESCAPE, "ArrowLeft": Keys.ARROW_LEFT,
              "ArrowRight": Keys.ARROW_RIGHT, "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN,
              "F3": Keys.F3, "F4": Keys.F4}

# What the page shows, read at once: the entries, the cursor (the grid's one stop
# for Tab), the cells a frame is drawn round, the tinted cells and the yellow ones, whether the keys go to the grid
# or its picker, the buttons, the picker, the pane and the log.
SHOWN = """
const cells = [...document.querySelectorAll('[data-cell]')];
const number = (c) => Number(c.dataset.cell);
const active = document.activeElement;
const picker = document.getElementById('letterPicker');
return {
  entries: cells.map((c) => [number(c), c.querySelector('.letter').textContent]),
  cursor: cells.filter((c) => c.tabIndex === 0).map(number),
  framed: cells.filter((c) => getComputedStyle(c).outlineStyle !== 'none').map(number),
  tinted: cells.filter((c) => getComputedStyle(c).backgroundImage !== 'none').map(number),
  yellow: cells.filter((c) => getComputedStyle(c).backgroundColor === 'rgb(255, 255, 0)').map(number),
  keysOnGrid: document.getElementById('grid').contains(active) || picker.contains(active),
  finish: !document.getElementById('checkButton').disabled,
  back: !document.getElementById('backButton').disabled,
  picker: !picker.hidden && picker.getBoundingClientRect().width > 0,
  message: document.getElementById('message').textContent,
  clues: !document.getElementById('clues').hidden,
  log: [...document.querySelectorAll('#attemptsLog li')].map((li) => li.textContent),
  hints: [GridPage.state().wordChecks, GridPage.state().lettersShown],
  menu: document.getElementById('menu').hidden ? null
    : [...document.querySelectorAll('#menu button')].map((b) => b.firstChild.textContent),
};
"""


def word_through(letters, cell, direction):
    """The cells of the word through `cell` along `direction`, or []."""
    step = 1 if direction == "across" else COLUMNS
    def letter(i):
        return i in letters and (step == COLUMNS or i // COLUMNS == cell // COLUMNS)
    start = cell
    while letter(start - step):
        start -= step
    cells = [start]
    while letter(cells[-1] + step):
        cells.append(cells[-1] + step)
    return cells if len(cells) >= 2 else []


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
        self.open(PAGES.case_pages[case["crossword"]])
        for n, step in enumerate(case["steps"], start=1):
            self.do(step)
            shown = self.js(SHOWN)
            for field, expected in step.get("expect", {}).items():
                self.assertEqual(self.seen(field, shown, drawn, letters, step["expect"]), expected,
                                 "step %d %s: %s" % (n, json.dumps(step, ensure_ascii=False), field))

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
        self.fail("a field the table does not know: " + field)



SCORM_AGAIN = ("scorm-again", "3.4.3")


def scorm_again_script():
    """scorm-again's SCORM 1.2 run-time, installed with npm into NPM_DIR once."""
    name, version = SCORM_AGAIN
    package = os.path.join(NPM_DIR, "node_modules", name)
    try:
        with open(os.path.join(package, "package.json"), encoding="utf-8") as file:
            installed = json.load(file)["version"]
    except (OSError, ValueError, KeyError):
        installed = None
    if installed != version:
        npm = shutil.which("npm")
        if npm is None:
            raise AssertionError("npm is not installed: the SCORM test fetches %s@%s with it" % SCORM_AGAIN)
        os.makedirs(NPM_DIR, exist_ok=True)
        # A project of its own in NPM_DIR rather than --prefix, which would also move
        # npm's global configuration (the system's certificate file among it) there.
        with open(os.path.join(NPM_DIR, "package.json"), "w", encoding="utf-8") as file:
            file.write('{"private": true}\n')
        try:
            # npm's cache in the build folder too, whatever HOME the run has.
            done = subprocess.run([npm, "install", "--cache", os.path.join(NPM_DIR, "cache"), "--no-save",
                                   "--no-audit", "--no-fund", "--ignore-scripts", "%s@%s" % SCORM_AGAIN],
                                  cwd=NPM_DIR, capture_output=True, text=True, timeout=300, check=False)
        except subprocess.TimeoutExpired:
            raise AssertionError("npm did not fetch %s@%s within 5 minutes" % SCORM_AGAIN) from None
        if done.returncode != 0:
            raise AssertionError("npm could not fetch %s@%s (exit status %d):\n%s"
                                 % (name, version, done.returncode, done.stderr[-2000:]))
    return os.path.join(package, "dist", "scorm12.js")


# The learning platform: scorm-again's run-time as window.API, every call the
# package makes recorded with its result and the run-time's error code after it,
# and the package's page in a frame.
HOST_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Платформа</title>
<script src="scorm12.js"></script>
<script>
window.API = new Scorm12API({ logLevel: 5 });
window.API.loadFromJSON({ core: { student_id: new URLSearchParams(location.search).get("learner") || "pupil-1" } }, "");
window.calls = [];
for (const name of ["LMSInitialize", "LMSGetValue", "LMSSetValue", "LMSCommit", "LMSFinish"]) {
  const call = window.API[name].bind(window.API);
  window.API[name] = (...args) => {
    const result = call(...args);
    window.calls.push([name, args, String(result), String(window.API.LMSGetLastError())]);
    return result;
  };
}
</script></head>
<body><iframe id="sco" src="package/index.html" style="width: 1200px; height: 850px"></iframe></body></html>
"""

CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


class ScormTest(PageTest):
    """A SCORM package in a learning platform that scorm-again stands for."""

    @classmethod
    def setUpClass(cls):
        cls.script = scorm_again_script()
        cls.root = tempfile.mkdtemp(prefix="platform-", dir=PAGES.dir)
        cls.package = os.path.join(cls.root, "проба.zip")
        made = run("scorm", "--title", FIXTURE_TITLE, PAGES.fixture_crossword, cls.package)
        assert made.returncode == 0 and made.stderr == "", made.stderr
        with zipfile.ZipFile(cls.package) as package:
            package.extractall(os.path.join(cls.root, "package"))
        shutil.copy(cls.script, os.path.join(cls.root, "scorm12.js"))
        with open(os.path.join(cls.root, "host.html"), "w", encoding="utf-8") as file:
            file.write(HOST_PAGE)
        cls.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Quiet, directory=cls.root))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = "http://127.0.0.1:%d/" % cls.server.server_address[1]
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.server.shutdown()
        cls.server.server_close()

    def tearDown(self):
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requests.append(message["params"]["request"]["url"])
        outside = [u for u in requests if not u.startswith((self.base, "data:", "about:", "chrome:",
                                                             "chrome-untrusted:"))]
        self.assertEqual(outside, [], "only the platform's own server is asked")

    def test_manifest_names_one_sco_the_page(self):
        with zipfile.ZipFile(self.package) as package:
            self.assertIsNone(package.testzip())
            names = sorted(package.namelist())
            manifest = ElementTree.fromstring(package.read("imsmanifest.xml"))
        self.assertEqual(names, ["imsmanifest.xml", "index.html"])
        self.assertEqual(manifest.tag, CP + "manifest")
        self.assertTrue(manifest.get("identifier"))
        self.assertEqual([manifest.findtext(CP + "metadata/" + CP + tag) for tag in ("schema", "schemaversion")],
                         ["ADL SCORM", "1.2"])
        organizations = manifest.find(CP + "organizations")
        chosen = [o for o in organizations.findall(CP + "organization")
                  if o.get("identifier") == organizations.get("default")]
        self.assertEqual(len(chosen), 1, "the default organization is there")
        self.assertEqual(chosen[0].findtext(CP + "title"), FIXTURE_TITLE)
        items = chosen[0].findall(".//" + CP + "item")
        self.assertEqual(len(items), 1)
        resources = {r.get("identifier"): r for r in manifest.iter(CP + "resource")}
        resource = resources[items[0].get("identifierref")]
        self.assertEqual([resource.get("type"), resource.get(ADLCP + "scormtype"), resource.get("href")],
                         ["webcontent", "sco", "index.html"])
        self.assertEqual(len([r for r in resources.values() if r.get(ADLCP + "scormtype") == "sco"]), 1, "one SCO")
        self.assertEqual([f.get("href") for f in resource.findall(CP + "file")], ["index.html"])
        self.assertIsNone(items[0].find(ADLCP + "masteryscore"), "no mastery score that would fail a pupil")
        with zipfile.ZipFile(self.package) as package:
            page = package.read("index.html").decode("utf-8")
        self.assertNotRegex(page, r"(?i)https?:|\bsrc\s*=|<link\b|@import|url\(")

    def open_served(self, path):
        """A page of the platform's server, with nothing kept from an earlier test."""
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": self.base.rstrip("/"), "storageTypes": "local_storage"})
        self.driver.get(self.base + path)

    def frame_pick(self, i, letter):
        self.cell(i).click()
        self.picker().find_element(By.XPATH, './button[text()="%s"]' % letter).click()

    def platform(self, script):
        self.driver.switch_to.default_content()
        value = self.js(script)
        self.driver.switch_to.frame("sco")
        return value

    def test_a_solve_is_reported_to_the_platform(self):
        self.open_served("host.html")
        self.driver.switch_to.frame("sco")
        value = "return window.API.LMSGetValue(arguments[0])"
        self.assertEqual(self.platform(value.replace("arguments[0]", "'cmi.core.lesson_status'")), "incomplete")
        self.button("закончить").click()
        self.assertEqual(self.message(), self.js("return GridRules.failureMessage(14)"))
        # One of the 15 cells to fill is right (the blank), the given one not counted.
        self.assertEqual(self.platform(value.replace("arguments[0]", "'cmi.core.score.raw'")), "6")
        self.assertEqual(self.platform(value.replace("arguments[0]", "'cmi.core.lesson_status'")), "incomplete")
        self.button("назад").click()
        for i, letter in ((0, "е"), (1, "ж"), (2, "и"), (3, "к"), (20, "р"), (40, "ш"), (23, "и"), (43, "т"),
                          (81, "е"), (82, "б"), (83, "р"), (84, "а"), (120, "о"), (122, "к")):
            self.frame_pick(i, letter)
        self.button("закончить").click()
        self.assertEqual(self.message(), PAGES.gridplay["praise"])
        # Leaving the page finishes the session.
        self.driver.switch_to.default_content()
        self.js("document.getElementById('sco').src = 'about:blank'")
        calls = None
        for _ in range(50):
            calls = self.js("return window.calls")
            if calls and calls[-1][0] == "LMSFinish":
                break
            self.driver.implicitly_wait(0)
            threading.Event().wait(0.1)
        self.assertEqual(calls[0][0], "LMSInitialize")
        self.assertEqual(calls[-1][0], "LMSFinish", "the page finishes when it is left")
        for name, arguments, result, error in calls:
            self.assertEqual([result, error], ["true" if name != "LMSGetValue" else result, "0"], (name, arguments))
        set_values = [arguments for name, arguments, _, _ in calls if name == "LMSSetValue"]
        values = dict(set_values)
        self.assertEqual([values["cmi.core.lesson_status"], values["cmi.core.score.raw"], values["cmi.core.score.min"],
                          values["cmi.core.score.max"]], ["passed", "100", "0", "100"])
        self.assertNotIn(["cmi.core.lesson_status", "failed"], set_values)
        self.assertRegex(values["cmi.core.session_time"], r"^\d{2,4}:\d{2}:\d{2}\.\d{2}$")
        self.assertIn("LMSCommit", [call[0] for call in calls[:-1]])
        kept = self.js("return JSON.parse(JSON.stringify(window.API.cmi.core))")
        self.assertEqual([kept["lesson_status"], kept["score"]["raw"]], ["passed", "100"])

    def test_each_learner_keeps_own_entries(self):
        self.open_served("host.html?learner=anna")
        self.driver.switch_to.frame("sco")
        self.frame_pick(0, "е")
        self.driver.switch_to.default_content()
        self.driver.get(self.base + "host.html?learner=boris")
        self.driver.switch_to.frame("sco")
        self.assertEqual(self.entry(0), "", "another pupil at the same browser starts afresh")
        self.driver.switch_to.default_content()
        self.driver.get(self.base + "host.html?learner=anna")
        self.driver.switch_to.frame("sco")
        self.assertEqual(self.entry(0), "е")

    def test_site_writes_a_package_beside_each_page(self):
        out = os.path.join(self.root, "site")
        made = run("site", "--scorm", EXAMPLES, out)
        self.assertEqual([made.returncode, made.stderr], [0, ""])
        pages = sorted(f[:-5] for f in os.listdir(out) if f.endswith(".html") and f != "index.html")
        self.assertEqual(sorted(f[:-4] for f in os.listdir(out) if f.endswith(".zip")), pages)
        self.assertEqual(len(pages), len(PAGES.catalogue))
        titles = []
        for name in pages:
            with zipfile.ZipFile(os.path.join(out, name + ".zip")) as package:
                titles.append(ElementTree.fromstring(package.read("imsmanifest.xml")).findtext(
                    CP + "organizations/" + CP + "organization/" + CP + "title"))
        self.assertEqual(sorted(titles), sorted(PAGES.catalogue))

    def test_without_a_platform_the_plain_page(self):
        self.open_served("package/index.html")
        self.frame_pick(0, "е")
        self.button("закончить").click()
        self.assertEqual(self.message(), self.js("return GridRules.failureMessage(13)"))
        # The browser asks for a favicon by itself; the page's script reports nothing.
        self.assertEqual([e for e in self.driver.get_log("browser") if e["source"] != "network"], [])


class SourceTest(PageTest):
    """What a pupil reads in the page's source."""

    def page_words(self):
        pages = [(os.path.join(PAGES.site, file), name) for file, name in self.site_files()]
        yield PAGES.fixture, [word for _, word in words_of(fixture_cells())], PAGES.answers(PAGES.fixture_crossword)[1]
        for path, name in pages:
            answers, clues = PAGES.answers(name)
            yield path, [word for _, word in words_of(answers)], clues

    def site_files(self):
        self.open(os.path.join(PAGES.site, "index.html"))
        return [(a.get_attribute("href").rsplit("/", 1)[1], a.text)
                for a in self.driver.find_elements(By.CSS_SELECTOR, "li a")]

    def test_no_answer_word_in_the_source(self):
        checked = 0
        for path, words, clues in self.page_words():
            with open(path, encoding="utf-8") as file:
                source = file.read()
            # The clue text is the teacher's: it may mention a word, so it is left aside.
            data = re.search(r'<script type="application/json" id="puzzle-data">(.*?)</script>', source, re.S)
            rest = source.replace(data.group(0), "")
            fields = json.loads(data.group(1))
            self.assertEqual(fields["clues"], clues)
            del fields["clues"]
            # So are the words' clues, each a piece of it.
            for word in fields["words"]:
                self.assertIn(word.pop(), clues)
            shown = rest + json.dumps(fields, ensure_ascii=False)
            for word in words:
                for form in {word, word.lower(), "".join(entered(c) for c in word), word.upper()}:
                    if len(form) >= 3:
                        self.assertNotIn(form, shown, path)
                        checked += 1
        self.assertGreater(checked, 50)

    def test_nothing_outside_the_file(self):
        for path, _, _ in self.page_words():
            with open(path, encoding="utf-8") as file:
                source = file.read()
            self.assertNotRegex(source, r"(?i)https?:|\bsrc\s*=|<link\b|@import|url\(", path)
            self.assertIn("Content-Security-Policy", source)
        self.open(PAGES.fixture)
        # Even a script's own request is refused by the page's policy.
        refused = self.js("return fetch('data:text/plain,x').then(() => false, () => true)")
        self.assertTrue(refused)

    def test_title_is_escaped(self):
        with open(PAGES.fixture, encoding="utf-8") as file:
            source = file.read()
        self.assertIn("<title>Проба &lt;ё&gt; &amp; &quot;кавычки&quot;</title>", source)
        self.open(PAGES.fixture)
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "h1").text, FIXTURE_TITLE)
        self.assertIn("2. Большой <b>&amp;</script><!--.", self.driver.find_element(By.ID, "clues").text)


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
