#!/usr/bin/python3
"""A SCORM package played inside a small learning platform: a host page served
on 127.0.0.1 with the SCORM 1.2 run-time of the npm package scorm-again, which
the test installs with npm into NPM_DIR."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


SCORM_AGAIN = ("scorm-again", "3.4.3")


def scorm_again_script():
    """scorm-again's SCORM 1.2 run-time, installed with npm into NPM_DIR once."""
    return os.path.join(npm_package(*SCORM_AGAIN), "dist", "scorm12.js")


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

    def test_a_test_package_keeps_apart_from_practice(self):
        """The packages of one crossword from a site with hints and from one with
        "no-hints": the letter a learner opened with a hint in practice is not in
        the test, and the practice keeps it."""
        folder = os.path.join(self.root, "no-hints-class")
        shutil.copytree(EXAMPLES, folder)
        open(os.path.join(folder, "no-hints"), "w").close()
        for name, catalogue in [("practice", EXAMPLES), ("test", folder)]:
            out = os.path.join(self.root, name + "-site")
            made = run("site", "--scorm", catalogue, out)
            self.assertEqual([made.returncode, made.stderr], [0, ""])
            package = sorted(f for f in os.listdir(out) if f.endswith(".zip"))[0]
            with zipfile.ZipFile(os.path.join(out, package)) as zipped:
                zipped.extractall(os.path.join(self.root, name))
            with open(os.path.join(self.root, name + ".html"), "w", encoding="utf-8") as file:
                file.write(HOST_PAGE.replace("package/index.html", name + "/index.html"))

        def first_letter(host):
            self.driver.switch_to.default_content()
            self.driver.get(self.base + host + ".html?learner=anna")
            self.driver.switch_to.frame("sco")
            return self.entry(self.js("return Number(document.querySelector('[data-cell][tabindex=\"0\"]').dataset.cell)"))

        self.open_served("practice.html?learner=anna")
        self.driver.switch_to.frame("sco")
        self.js("document.querySelector('[data-cell][tabindex=\"0\"]').focus()")
        self.keys(Keys.F4)
        opened = first_letter("practice")
        self.assertNotEqual(opened, "")
        self.assertEqual(first_letter("test"), "", "the test starts without the letter the hint opened")
        self.assertEqual(first_letter("practice"), opened)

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


if __name__ == "__main__":
    unittest.main(verbosity=2)
