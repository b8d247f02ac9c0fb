#pragma once
// The Russian hunspell dictionary, asked about one word at a time, and the
// teacher's own words beside it. A speller whose dictionary cannot be opened
// knows no word and tells why, so that callers skip the spelling check and say so.

#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <memory>

class Hunspell;

namespace crossword {

// The folders the dictionary ru_RU is looked for in: those of DICPATH (separated
// by ":"), as the hunspell program reads it, or Debian's /usr/share/hunspell when
// DICPATH is unset.
QStringList dictionaryFolders();

class Speller {
public:
    // The dictionary ru_RU from the first of `folders` that holds both its files.
    explicit Speller(const QStringList &folders = dictionaryFolders());
    ~Speller();
    Speller(const Speller &) = delete;
    Speller &operator=(const Speller &) = delete;

    bool isReady() const { return hunspell_ != nullptr; }

    // Why the dictionary is not used, a Russian phrase without a final full stop;
    // empty when it is ready.
    const QString &unavailableReason() const { return unavailableReason_; }

    // Words to accept whatever the dictionary says, in any case, «е» standing for
    // «ё»; in place of those given before.
    void setOwnWords(const QStringList &words);

    // True when the teacher's words or the dictionary hold `word`. The dictionary
    // judges the case as hunspell does (a capital first letter or a word in
    // capitals passes for a lower-case word, not the other way round), and an
    // «е» may stand for its «ё».
    bool knows(const QString &word);

    // Up to three single-word corrections, the dictionary's headwords first, since
    // answers are mostly headwords; in hunspell's order otherwise.
    QStringList suggestions(const QString &word);

private:
    bool dictionaryHolds(const QString &word);
    bool isHeadword(const std::string &encoded);
    std::string encoded(const QString &word);
    QString decoded(const std::string &word);

    std::unique_ptr<Hunspell> hunspell_;
    QString unavailableReason_;
    QStringEncoder encoder_;
    QStringDecoder decoder_;
    QSet<QString> ownWords_; // folded: lower case, «ё» as «е»
};

} // namespace crossword
