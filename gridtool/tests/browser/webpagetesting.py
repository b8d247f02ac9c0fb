#!/usr/bin/python3
"""What the browser tests of gridtool's web pages share: the pages, made once per
test program, a headless chromium and the helpers that read what a page shows.

Debian's chromium, headless, through chromedriver and python3-selenium. The pages
are made from the sample catalogue and from a small crossword with «ё», a capital
and a Latin letter, opened from file:// with no network. The texts are compared
with those of gridplay's puzzle model, which the helper gridplaytexts prints.

The solving rules come from the table of cases that gridplay's puzzle model runs
too (the files of solving/tests/solvingcases/).

Each test program is run as
    tst_webpage_CONCERN.py GRIDTOOL GRIDPLAYTEXTS EXAMPLES_DIR SOLVING_CASES_DIR NPM_DIR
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


def read_cases(folder):
    """Every file of the folder of cases, merged: crosswords by their one name across
    the folder, cases in file name order."""
    merged = {"crosswords": {}, "cases": []}
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".json")):
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            part = json.load(file)
        for key, drawn in part.get("crosswords", {}).items():
            assert key not in merged["crosswords"], "%s: the crossword %s is drawn twice" % (name, key)
            merged["crosswords"][key] = drawn
        merged["cases"] += part.get("cases", [])
    return merged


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
        # A page of the origin that reads no storage while parsed: the way into the origin.
        self.blank = os.path.join(self.dir, "blank.html")
        with open(self.blank, "w", encoding="utf-8") as file:
            file.write("<!DOCTYPE html><title>blank</title>\n")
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
        self.cases = read_cases(SOLVING_CASES)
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


class LazyPages:
    """The pages, made on first use: once per test program."""

    def __init__(self):
        self._pages = None

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        if self._pages is None:
            self._pages = Pages()
        return getattr(self._pages, name)

    def remove(self):
        if self._pages is not None:
            shutil.rmtree(self._pages.dir, ignore_errors=True)


PAGES = LazyPages()


def tearDownModule():
    PAGES.remove()


def npm_package(name, version):
    """The folder of the npm package `name` at `version`, installed into NPM_DIR once."""
    package = os.path.join(NPM_DIR, "node_modules", name)
    try:
        with open(os.path.join(package, "package.json"), encoding="utf-8") as file:
            installed = json.load(file)["version"]
    except (OSError, ValueError, KeyError):
        installed = None
    if installed == version:
        return package
    npm = shutil.which("npm")
    if npm is None:
        raise AssertionError("npm is not installed: the test fetches %s@%s with it" % (name, version))
    os.makedirs(NPM_DIR, exist_ok=True)
    # A project of its own in NPM_DIR rather than --prefix, which would also move
    # npm's global configuration (the system's certificate file among it) there.
    with open(os.path.join(NPM_DIR, "package.json"), "w", encoding="utf-8") as file:
        file.write('{"private": true}\n')
    try:
        # npm's cache in the build folder too, whatever HOME the run has.
        done = subprocess.run([npm, "install", "--cache", os.path.join(NPM_DIR, "cache"), "--no-save",
                               "--no-audit", "--no-fund", "--ignore-scripts", "%s@%s" % (name, version)],
                              cwd=NPM_DIR, capture_output=True, text=True, timeout=300, check=False)
    except subprocess.TimeoutExpired:
        raise AssertionError("npm did not fetch %s@%s within 5 minutes" % (name, version)) from None
    if done.returncode != 0:
        raise AssertionError("npm could not fetch %s@%s (exit status %d):\n%s"
                             % (name, version, done.returncode, done.stderr[-2000:]))
    return package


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
                 # A new frame host for every page loaded takes the page's storage key
                 # only once the browser has handled the commit; a page that reads its
                 # storage while it is parsed may ask before, when the browser refuses
                 # to bind the storage without a word: that page reads nothing kept and
                 # keeps nothing it stores. One host for the tab's pages keeps the key.
                 "--disable-features=RenderDocument",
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
        # Into the origin through a blank page, once the browser has taken it as the
        # tab's: the page opened next keeps its frame host (see start_browser), which
        # has the origin's storage key, so its storage is bound as it parses.
        if fresh or not self.driver.current_url.startswith("file://"):
            self.driver.get(url(PAGES.blank))
            self.wait_until_committed(url(PAGES.blank))
            if fresh:
                self.js("window.localStorage.clear()")
                self.wait_until_stored()
        self.driver.get(url(path))

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_until_committed(self, address):
        """Until the browser has taken the page at address as the tab's, when its frame
        host takes the page's storage key: the tab's history is the browser's own, and
        the page may be loaded before."""
        for _ in range(400):
            history = self.driver.execute_cdp_cmd("Page.getNavigationHistory", {})
            if history["entries"][history["currentIndex"]]["url"] == address:
                return
            time.sleep(0.05)
        self.fail("the browser never took %s as the tab's page" % address)

    def wait_until_stored(self):
        """Until the browser holds what the page has stored, where the next page loaded
        reads it from. The page's own view and the DevTools protocol's DOMStorage are
        both its renderer's copy; a write the browser has taken comes back to the
        origin's other documents as a storage event, after the page's earlier writes.
        So a mark stored last, then removed, seen by a frame of the page's own."""
        taken = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const frame = document.createElement("iframe");
            frame.hidden = true;
            document.body.append(frame);
            const finish = (taken) => { frame.remove(); done(taken); };
            frame.contentWindow.localStorage.length;  // the frame among the storage's documents
            frame.contentWindow.addEventListener("storage", (event) => {
              if (event.key !== "stored-mark") return;
              if (event.newValue === null) finish(true);
              else window.localStorage.removeItem("stored-mark");
            });
            window.localStorage.setItem("stored-mark", "1");
            setTimeout(() => finish(false), 20000);
        """)
        self.assertTrue(taken, "the browser never took the page's stored entries")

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
  layoutNote: document.getElementById('layoutNote').hidden ? '' : document.getElementById('layoutNote').textContent,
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
