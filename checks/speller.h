#pragma once
// The hunspell dictionaries, Russian for Russian words and American English for
// Latin ones, asked about one word at a time, and the teacher's own words beside
// them. A dictionary is opened when a word of its alphabet is first asked about; one
// that cannot be opened knows no word and tells why, so that callers skip the
// spelling check and say so. Each answer is remembered, so that a word is looked
// up and suggested for once per speller however often it comes.

#include "crossword/pickeralphabet.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <array>
#include <memory>

class Hunspell;

namespace crossword {

// The folders the dictionaries ru_RU and en_US are looked for in: those of DICPATH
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

    // Up to three single-word corrections without a hyphen, plausibly meant (as long give or take two
    // letters, one slip away, two in a word of eight letters or more), the
    // dictionary's headwords first, since answers are mostly headwords; in
    // hunspell's order otherwise.
    QStringList suggestions(const QString &word);

private:
    struct Dictionary {
        bool opened = false; // tried, whether it came or not
        std::unique_ptr<Hunspell> hunspell;
        QString unavailableReason;
        QStringEncoder encoder;
        QStringDecoder decoder;
    };

    Dictionary &dictionary(Alphabet alphabet);
    bool dictionaryHolds(const QString &word);
    static bool isHeadword(Dictionary &dictionary, const std::string &encoded);

    QStringList folders_;
    std::array<Dictionary, 2> dictionaries_; // by Alphabet
    QSet<QString> ownWords_; // folded: lower case, «ё» as «е»
    QHash<QString, bool> known_;             // the dictionaries' answers so far
    QHash<QString, QStringList> suggested_;
};

} // namespace crossword
