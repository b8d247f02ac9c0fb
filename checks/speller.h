#pragma once
// The hunspell dictionaries, Russian for Russian words and British with American
// English for Latin ones (schools teach British spelling, books bring American),
// asked about one word at a time, and the teacher's own words beside them. The
// dictionaries of an alphabet are opened when a word of it is first asked about;
// an alphabet none of whose dictionaries opens knows no word and tells why, so that
// callers skip the spelling check and say so. Each answer is remembered, so that a
// word is looked up and suggested for once per speller however often it comes.

#include "crossword/pickeralphabet.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class Hunspell;

namespace crossword {

// The folders the dictionaries ru_RU, en_GB and en_US are looked for in: those of DICPATH
// (separated by ":"), as the hunspell program reads it, or Debian's
// /usr/share/hunspell when DICPATH is unset.
QStringList dictionaryFolders();

// The alphabet whose dictionary judges `word`: English when it holds a Latin
// letter, Russian otherwise.
Alphabet alphabetOfWord(const QString &word);

class Speller {
public:
    // Each dictionary from the first of `folders` that holds both its files.
    explicit Speller(const QStringList &folders = dictionaryFolders());
    ~Speller();
    Speller(const Speller &) = delete;
    Speller &operator=(const Speller &) = delete;

    bool isReady(Alphabet alphabet);

    // Why the dictionary of `alphabet` is not used, a Russian phrase without a
    // final full stop; empty when it is ready.
    QString unavailableReason(Alphabet alphabet);

    // Words to accept whatever the dictionary says, in any case, «е» standing for
    // «ё»; in place of those given before.
    void setOwnWords(const QStringList &words);

    // True when the teacher's words or the dictionary of its alphabet hold `word`. The dictionary
    // judges the case as hunspell does (a capital first letter or a word in
    // capitals passes for a lower-case word, not the other way round), and an
    // «е» may stand for its «ё».
    bool knows(const QString &word);

    // Up to three dictionary words one slip away from `word` (a letter left out,
    // put in, changed, or two neighbours swapped), a doubled letter typed once
    // first, then those that keep the first letter, then the dictionary's
    // headwords, since answers are mostly headwords. Found by trying each slip
    // rather than by hunspell's own search, which takes fifty times longer.
    QStringList suggestions(const QString &word);

    // The dictionary forms hunspell's stemmer gives for `word` («кошка» for
    // «кошки»), «ё» read in for «е» as knows() reads it; the word itself among
    // them when it is one; none for a word no dictionary of its alphabet holds.
    QStringList stems(const QString &word);

private:
    struct Dictionary {
        std::unique_ptr<Hunspell> hunspell;
        QStringEncoder encoder;
        QStringDecoder decoder;

        bool holds(const QString &word);
        bool isHeadword(const QString &word);
    };
    struct Language {
        bool opened = false; // tried, whether any came or not
        std::vector<std::unique_ptr<Dictionary>> dictionaries;
        QString unavailableReason;
    };

    Language &language(Alphabet alphabet);
    bool dictionaryHolds(const QString &word);
    bool isHeadword(const QString &word);

    QStringList folders_;
    std::array<Language, 2> languages_; // by Alphabet
    QSet<QString> ownWords_; // folded: lower case, «ё» as «е»
    QHash<QString, bool> known_;             // the dictionaries' answers so far
    QHash<QString, QStringList> suggested_;
    QHash<QString, QStringList> stems_;
};

} // namespace crossword
