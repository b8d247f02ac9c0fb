#!/usr/bin/python3
"""What a pupil reads in the page's source, and what the page asks for."""

from webpagetesting import *  # noqa: F401,F403 (the shared pages and helpers)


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


if __name__ == "__main__":
    unittest.main(verbosity=2)
