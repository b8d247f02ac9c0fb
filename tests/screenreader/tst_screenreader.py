#!/usr/bin/python3
"""What a screen reader hears in gridplay and gridmake: each program runs on an X
server and an accessibility bus of the test's own, is driven by real key presses,
and after each key the focused object's role, name and description are read
through AT-SPI, as Orca reads them.

    tst_screenreader.py GRIDPLAY GRIDMAKE
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

INSIDE = "--inside-session"


def in_own_session():
    """Runs this file again inside its own Xvfb and D-Bus session, which both end with it."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8",
               NO_AT_BRIDGE="0")
    env.pop("QT_QPA_PLATFORM", None)
    ready = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "when-display-ready.sh")
    command = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", "sh", ready, "dbus-run-session", "--",
               sys.executable, os.path.abspath(__file__), INSIDE] + sys.argv[1:]
    return subprocess.run(command, env=env, stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__" and INSIDE not in sys.argv:
    sys.exit(in_own_session())

import pyatspi  # noqa: E402 (only inside the session, where the bus is)

GRIDPLAY, GRIDMAKE = os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
WAIT = 60  # seconds before a step that never comes counts as not done: a guard against a hang, not a goal

KEYS = {"Down": 0xff54, "Up": 0xff52, "Right": 0xff53, "Left": 0xff51, "Return": 0xff0d, "Tab": 0xff09,
        "F1": 0xffbe, "F2": 0xffbf, "F3": 0xffc0}

# A small crossword: «пушкин» down, «шар» and «лиса» across, with their clues.
ROWS = ["..п", "..у", "..шар", "..к", ".лиса", "..н"]
NUMBERS = {(0, 2): "1", (2, 2): "2", (4, 1): "3"}
CLUES = "По горизонтали:\r\n2. Воздушный.\r\n3. Рыжая.\r\n\r\nПо вертикали:\r\n1. Поэт.\r\n"


def write_catalogue(folder):
    os.mkdir(os.path.join(folder, "Crs"))
    cells = bytearray()
    for i in range(460):
        r, c = divmod(i, 20)
        letter = ROWS[r][c] if r < len(ROWS) and c < len(ROWS[r]) and ROWS[r][c] != "." else ""
        cells += ('"%s","%s"\r\n' % (letter, NUMBERS.get((r, c), ""))).encode("cp1251")
    with open(os.path.join(folder, "Crs", "пушкин"), "wb") as file:
        file.write(bytes(cells) + (CLUES + "\r\n").encode("cp1251"))
    with open(os.path.join(folder, "list.txt"), "wb") as file:
        file.write("пушкин\r\n".encode("cp1251"))


def states(node):
    return node.getState()


def focused_in(node):
    """The focused object under `node`, deepest first, or None."""
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return None
    for child in children:
        if child is None:
            continue
        found = focused_in(child)
        if found is not None:
            return found
    return node if states(node).contains(pyatspi.STATE_FOCUSED) else None


class ProgramTest(unittest.TestCase):
    program = None
    name = None

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.start()

    def tearDown(self):
        self.process.kill()
        self.process.wait()
        self.folder.cleanup()

    def start(self):
        self.process = subprocess.Popen([self.program], cwd=self.folder.name, stdin=subprocess.DEVNULL)
        self.app = self.until(self.application, "the program on the accessibility bus")
        self.focus_window(self.until(self.window_ids, "the program's window")[-1])

    def focus_window(self, window):
        # No window manager gives a window the keyboard: the test does.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    def focus_new_window(self, before):
        """Waits for a window shown after `before` (the ids then) and gives it the keyboard."""
        new = self.until(lambda: [w for w in self.window_ids() if w not in before], "a new window")
        self.focus_window(new[-1])

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == self.name:
                return app
        return None

    def window_ids(self):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                              capture_output=True, text=True).stdout.split()

    def until(self, probe, what):
        end = time.monotonic() + WAIT
        while time.monotonic() < end:
            value = probe()
            if value:
                return value
            time.sleep(0.05)
        self.fail("never came: " + what)

    def press(self, *keys):
        """Named keys (KEYS), a combination as xdotool writes it ("ctrl+Return"), or a letter."""
        for key in keys:
            if key in KEYS:
                pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
            elif "+" in key:
                subprocess.run(["xdotool", "key", key], check=True)
            else:
                pyatspi.Registry.generateKeyboardEvent(0, key, pyatspi.KEY_STRING)

    def heard(self):
        """(role, name, description) of the focused object, once it is there."""
        node = focused_in(self.app)
        if node is None:
            return None
        return (node.getRoleName(), node.name, node.description)

    def hears(self, role, name, description=None):
        """Waits until the focus says `name` with that role (and description, when given)."""
        end = time.monotonic() + WAIT
        said = None
        while time.monotonic() < end:
            said = self.heard()
            if said is not None and said[0] == role and said[1] == name and description in (None, said[2]):
                return said
            time.sleep(0.05)
        self.fail("the focus says %r, not %r" % (said, (role, name, description)))


class GridplayTest(ProgramTest):
    program = GRIDPLAY
    name = "gridplay"

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        write_catalogue(self.folder.name)
        self.start()

    def test_a_crossword_solved_by_ear(self):
        # The chooser's list is named by its prompt.
        self.hears("text", "выбери и нажми [дальше]")
        combo = focused_in(self.app).parent
        labels = [relation.getTarget(0).name for relation in combo.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        self.assertEqual(labels, ["выбери и нажми [дальше]"])
        chooser = self.window_ids()
        self.press("Down", "Return")
        self.focus_new_window(chooser)
        # The first cell, with its word's number, direction, length and clue.
        self.hears("table cell", "пусто, буква 1 из 6", "1 по вертикали, 6 букв: Поэт.")
        table = focused_in(self.app).parent
        self.assertEqual(table.getRoleName(), "table")
        self.assertEqual(table.name, "Кроссворд")
        self.assertEqual(table.childCount, 11, "the letter cells alone")
        # Within the word only the cell.
        self.press("п")
        self.hears("table cell", "пусто, буква 2 из 6", "")
        # A letter at a time: each one borrows the same spare key of the X server.
        self.press("ы")
        self.hears("table cell", "пусто, буква 3 из 6", "")
        self.press("ш")
        self.hears("table cell", "пусто, буква 4 из 6", "")
        # A word's check is read out, and the next key goes on in the grid.
        self.press("F3")
        self.hears("label", "Проверено: неверная буква 2")
        self.press("Up")
        self.hears("table cell", "ш, буква 3 из 6", "")
        self.press("Up")
        self.hears("table cell", "ошибка, ы, буква 2 из 6", "")
        # Onto another word: it is said once.
        self.press("Tab")
        self.hears("table cell", "ш, буква 1 из 3", "2 по горизонтали, 3 буквы: Воздушный.")
        # «закончить» by its key: the result is read out, the next key goes on to «назад».
        self.press("ctrl+Return")
        self.hears("label", "К сожалению, ты не смог разгадать весь кроссворд.\r\n\r\n"
                   "Допущено ошибок -  9\r\n\r\nДля дальнейшего редактирования нажми кнопку [назад]")
        self.press("Tab")
        self.hears("push button", "назад")
        self.press("Return")
        # Back in the grid, its word said again; the wrong cells are empty now and still marked.
        self.hears("table cell", "ш, буква 1 из 3", "2 по горизонтали, 3 буквы: Воздушный.")
        self.press("Right")
        self.hears("table cell", "ошибка, пусто, буква 2 из 3", "")
        self.press("F1")
        keys = self.until(lambda: self.heard() if self.heard() and self.heard()[0] == "label" else None, "the keys")
        self.assertIn("Ctrl+Enter — закончить", keys[1])


class GridmakeTest(ProgramTest):
    program = GRIDMAKE
    name = "gridmake"

    def test_each_box_says_where_it_is(self):
        self.hears("text", "Буква, строка 1, столбец 1")
        window = self.app.getChildAtIndex(0)
        self.assertEqual(window.name, "Редактор кроссворда")
        self.press("к")
        self.hears("text", "Буква, строка 1, столбец 2")
        self.press("F2")
        self.hears("text", "Номер, строка 1, столбец 2")
        self.press("Down")
        self.hears("text", "Номер, строка 2, столбец 2")
        # A message is read as its text: an alert named by it.
        self.press("F1")
        self.hears("push button", "ОК")
        alert = focused_in(self.app)
        while alert.getRoleName() != "alert":
            alert = alert.parent
        self.assertTrue(alert.name.startswith("Клавиши редактора"), alert.name)


if __name__ == "__main__":
    # In a process group of its own, so that the bus it starts and the registry
    # the bus starts end with it, and leave no one holding the test's output.
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], start_new_session=True)
    try:
        unittest.main(argv=[sys.argv[0]], verbosity=2)
    finally:
        os.killpg(launcher.pid, signal.SIGTERM)
        launcher.wait()
