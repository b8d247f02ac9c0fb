/*
 * Answers three questions about a word through hunspell: whether it is known, what it may be a
 * slip for, and what its stems are. Each goes through language(), which opens the dictionaries of
 * the word's alphabet on first use and remembers the outcome, good or bad. Words are converted to
 * each dictionary's own encoding on the way in, and stems back on the way out. Answers are cached
 * by the word as written, and the user's own words are kept apart from the dictionaries.
 */
#include "speller.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace crossword {

namespace {

// Used when DICPATH is not set.
constexpr char DEBIAN_DICTIONARY_FOLDER[] = "/usr/share/hunspell";
constexpr int MOST_SUGGESTIONS = 3;

constexpr QChar YE = u'е';
constexpr QChar YO = u'ё';
constexpr QChar CAPITAL_YE = u'Е';
constexpr QChar CAPITAL_YO = u'Ё';

// The dictionaries of each alphabet, each with the Debian package that installs it.
struct DictionaryName {
    QLatin1String name;
    QLatin1String package;
};

// All the dictionaries listed for an alphabet are used together: a word held by either English one
// is held.
QList<DictionaryName> dictionaryNames(Alphabet alphabet)
{
    if (alphabet == Alphabet::English)
        return {{QLatin1String("en_GB"), QLatin1String("hunspell-en-gb")},
                {QLatin1String("en_US"), QLatin1String("hunspell-en-us")}};
    return {{QLatin1String("ru_RU"), QLatin1String("hunspell-ru")}};
}

QString dictionaryFile(const QString &folder, QLatin1String name, const char *suffix)
{
    return QDir(folder).filePath(name + QLatin1String(suffix));
}

// Hunspell needs the pair, so a folder with one of the two files does not count.
bool holdsDictionary(const QString &folder, QLatin1String name)
{
    return QFileInfo(dictionaryFile(folder, name, ".aff")).isFile()
           && QFileInfo(dictionaryFile(folder, name, ".dic")).isFile();
}

QString quotedFolders(const QStringList &folders)
{
    QStringList quoted;
    for (const QString &folder : folders)
        quoted.append(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(folder)));
    return quoted.join(QStringLiteral(", "));
}

// Hunspell names one code page its own way; Qt knows it by its usual name.
QByteArray qtEncodingName(const std::string &hunspellName)
{
    if (hunspellName == "microsoft-cp1251")
        return "windows-1251";
    return QByteArray::fromStdString(hunspellName);
}

// Serves the own words, which are matched without regard to case. Dictionary look-ups pass the
// word with its case kept.
QString folded(const QString &word)
{
    return word.toLower().replace(YO, YE);
}

// The word as written, with every «ё» read as «е», and with each one «е» read as
// «ё»: a Russian word has at most one «ё», its stressed vowel.
QStringList yoReadings(const QString &word)
{
    // The word itself comes first: «ёлка» gives «ёлка», «елка», and «перец» gives «перец»,
    // «пёрец», «перёц».
    QStringList readings{word};
    QString plain = word;
    plain.replace(YO, YE).replace(CAPITAL_YO, CAPITAL_YE);
    if (plain != word)
        readings.append(plain);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == YE || plain[i] == CAPITAL_YE) {
            // Starts from the plain form each time, so a reading never has more than one «ё».
            QString reading = plain;
            reading[i] = plain[i] == YE ? YO : CAPITAL_YO;
            // The word as written is already first in the list.
            if (reading != word)
                readings.append(reading);
        }
    }
    return readings;
}

// The letters a slip may put into a word of `alphabet`.
QStringView slipLetters(Alphabet alphabet)
{
    // The Russian letters are small ones, so a slip puts a small letter even into a word in
    // capitals.
    return alphabet == Alphabet::English ? ENGLISH_LETTERS : u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
}

// A word one slip away from the typed one, and how likely the slip.
struct Slip {
    QString word;
    bool doubledLetter = false; // a doubled letter typed once: «aple» for «apple»
};

// Every word one slip away from `word`, most likely slips first: a letter left
// out, one typed for another, two neighbours swapped, one typed too many.
QList<Slip> slipsFrom(const QString &word, QStringView letters)
{
    QList<Slip> slips;
    // Runs one place past the last letter, so that a letter missing at the end is tried too.
    for (qsizetype at = 0; at <= word.size(); ++at) {
        for (QChar letter : letters) {
            // For «aple» a «p» put in at place 1 or 2 stands beside the typed «p», so both count
            // as doubled. Both also give «apple»; suggestions() drops the repeat.
            const bool doubled = (at > 0 && word[at - 1] == letter) || (at < word.size() && word[at] == letter);
            slips.append({QString(word).insert(at, letter), doubled});
        }
    }
    for (qsizetype at = 0; at < word.size(); ++at) {
        for (QChar letter : letters) {
            if (letter != word[at]) {
                QString changed = word;
                changed[at] = letter;
                slips.append({changed, false});
            }
        }
    }
    // Equal neighbours are skipped because swapping them would give the same word back.
    for (qsizetype at = 0; at + 1 < word.size(); ++at) {
        if (word[at] != word[at + 1]) {
            QString swapped = word;
            std::swap(swapped[at], swapped[at + 1]);
            slips.append({swapped, false});
        }
    }
    for (qsizetype at = 0; at < word.size(); ++at)
        slips.append({QString(word).remove(at, 1), false});
    return slips;
}

} // namespace

QStringList dictionaryFolders()
{
    const QString path = qEnvironmentVariable("DICPATH");
    // Null means the variable is not set. Set but empty, it gives no folders at all, not the
    // default one.
    if (path.isNull())
        return {QLatin1String(DEBIAN_DICTIONARY_FOLDER)};
    // Skipping empty parts matters: QDir takes an empty path for the current folder.
    return path.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

Alphabet alphabetOfWord(const QString &word)
{
    // One Latin letter makes the word English; a word with none, even an empty one, is taken as
    // Russian.
    const bool latin = std::any_of(word.begin(), word.end(), [](QChar c) { return alphabetOfLetter(c) == Alphabet::English; });
    return latin ? Alphabet::English : Alphabet::Russian;
}

// Only stores the folders; no file is touched until a language is first asked for.
Speller::Speller(const QStringList &folders) : folders_(folders) {}

// Defined here, where hunspell.hxx is included, because destroying a unique_ptr<Hunspell> needs
// the complete class.
Speller::~Speller() = default;

// The one place where dictionaries are opened. On return either there is at least one dictionary
// and no reason, or none and a reason to show the user.
Speller::Language &Speller::language(Alphabet alphabet)
{
    Language &language = languages_.at(static_cast<std::size_t>(alphabet));
    if (language.opened)
        return language;
    // Set before the search, so that a failure is remembered as well. A dictionary installed later
    // is not noticed by this Speller.
    language.opened = true;
    QStringList missing;
    QStringList packages;
    for (const auto &[name, package] : dictionaryNames(alphabet)) {
        // The first folder in the list that has both files wins.
        const auto found = std::find_if(folders_.begin(), folders_.end(),
                                        [&name = name](const QString &folder) { return holdsDictionary(folder, name); });
        if (found == folders_.end()) {
            missing.append(name);
            packages.append(package);
            continue;
        }
        auto dictionary = std::make_unique<Dictionary>();
        // The encoded names are temporaries that live to the end of this statement, long enough
        // for the constructor to read the files.
        dictionary->hunspell = std::make_unique<Hunspell>(QFile::encodeName(dictionaryFile(*found, name, ".aff")).constData(),
                                                          QFile::encodeName(dictionaryFile(*found, name, ".dic")).constData());
        const std::string encoding = dictionary->hunspell->get_dict_encoding();
        // Stateless, since each word is converted on its own and nothing may carry over from the
        // one before.
        dictionary->encoder = QStringEncoder(qtEncodingName(encoding).constData(), QStringConverter::Flag::Stateless);
        dictionary->decoder = QStringDecoder(qtEncodingName(encoding).constData(), QStringConverter::Flag::Stateless);
        // Qt does not know this encoding. The dictionary is dropped, but the next one may still
        // serve.
        if (!dictionary->encoder.isValid() || !dictionary->decoder.isValid()) {
            language.unavailableReason = QStringLiteral("словарь «%1» записан в кодировке %2, которую программа не читает")
                                             .arg(QDir::toNativeSeparators(dictionaryFile(*found, name, ".dic")),
                                                  QString::fromStdString(encoding));
            continue;
        }
        language.dictionaries.push_back(std::move(dictionary));
    }
    // One usable dictionary is enough, so a reason left by another one is cleared. With none, a
    // reason about an encoding is kept in preference to one about missing files.
    if (!language.dictionaries.empty())
        language.unavailableReason.clear();
    else if (language.unavailableReason.isEmpty()) {
        const QString where = QStringLiteral("%1 %2")
                                  .arg(folders_.size() == 1 ? QStringLiteral("папке") : QStringLiteral("папках"),
                                       quotedFolders(folders_));
        // No dictionary and no encoding trouble means that every name was missing, so front() has
        // something to return. Russian has one name and takes this branch; English has two and
        // takes the other.
        if (missing.size() == 1)
            language.unavailableReason = QStringLiteral("нет словаря %1 (файлов %1.aff и %1.dic) в %2; его ставит пакет %3")
                                             .arg(missing.front(), where, packages.front());
        else
            language.unavailableReason = QStringLiteral("нет словарей %1 (файлов .aff и .dic) в %2; их ставят пакеты %3")
                                             .arg(missing.join(QStringLiteral(" и ")), where,
                                                  packages.join(QStringLiteral(" и ")));
    }
    return language;
}

bool Speller::isReady(Alphabet alphabet)
{
    return !language(alphabet).dictionaries.empty();
}

QString Speller::unavailableReason(Alphabet alphabet)
{
    // Empty when the alphabet is ready.
    return language(alphabet).unavailableReason;
}

void Speller::setOwnWords(const QStringList &words)
{
    // Replaces the earlier list. known_ can stay, because it holds only the dictionaries' answers
    // and knows() looks at the own words before it.
    ownWords_.clear();
    for (const QString &word : words)
        ownWords_.insert(folded(word));
}

bool Speller::knows(const QString &word)
{
    // Comes before the dictionaries, so own words count even when none could be opened.
    if (ownWords_.contains(folded(word)))
        return true;
    // False here means that nothing could be looked up, not that the word is wrong; isReady()
    // tells the two apart. It is not cached.
    if (!isReady(alphabetOfWord(word)))
        return false;
    if (const auto known = known_.constFind(word); known != known_.constEnd())
        return *known;
    // One reading held is enough: «елка» is known through «ёлка».
    const QStringList readings = yoReadings(word);
    const bool held =
        std::any_of(readings.begin(), readings.end(), [this](const QString &reading) { return dictionaryHolds(reading); });
    known_.insert(word, held);
    return held;
}

QStringList Speller::suggestions(const QString &word)
{
    const Alphabet alphabet = alphabetOfWord(word);
    // The ordering below takes word.front(), which needs at least one letter.
    if (word.isEmpty() || !isReady(alphabet))
        return {};
    if (const auto known = suggested_.constFind(word); known != suggested_.constEnd())
        return *known;
    // Filled in the order of slipsFrom, likeliest kind first, which the stable partitions below
    // keep within each group.
    QList<Slip> found;
    QSet<QString> seen;
    for (Slip &slip : slipsFrom(word, slipLetters(alphabet))) {
        if (slip.word != word && !seen.contains(slip.word) && dictionaryHolds(slip.word)) {
            seen.insert(slip.word);
            found.append(std::move(slip));
        }
    }
    // The likeliest first, each group in the order of its slips.
    std::stable_partition(found.begin(), found.end(), [this](const Slip &slip) { return isHeadword(slip.word); });
    // A later pass outranks an earlier one, so this counts for more than being a headword and for
    // less than a doubled letter.
    std::stable_partition(found.begin(), found.end(), [&](const Slip &slip) { return slip.word.front() == word.front(); });
    // For «aple», «maple» is found before «apple», a letter put in at place 0 against place 1. If
    // the dictionary holds both, this pass still puts «apple» first.
    std::stable_partition(found.begin(), found.end(), [](const Slip &slip) { return slip.doubledLetter; });
    QStringList result;
    for (qsizetype i = 0; i < found.size() && result.size() < MOST_SUGGESTIONS; ++i)
        result.append(found[i].word);
    // An empty list is stored too, which saves going through all the slips again.
    suggested_.insert(word, result);
    return result;
}

QStringList Speller::stems(const QString &word)
{
    if (const auto known = stems_.constFind(word); known != stems_.constEnd())
        return *known;
    // Without a dictionary the loops find nothing and the empty list is cached. That cannot go
    // stale, as a language is opened once.
    Language &found = language(alphabetOfWord(word));
    QStringList result;
    for (const QString &reading : yoReadings(word)) {
        for (const auto &dictionary : found.dictionaries) {
            // encode() returns a lazy result, and QByteArray carries the conversion out before
            // hunspell gets the bytes.
            for (const std::string &stem : dictionary->hunspell->stem(QByteArray(dictionary->encoder.encode(reading)).toStdString())) {
                const QString decoded = dictionary->decoder.decode(QByteArrayView(stem.data(), static_cast<qsizetype>(stem.size())));
                // Different readings and dictionaries often share a stem; it is kept once, where
                // first found.
                if (!result.contains(decoded))
                    result.append(decoded);
            }
        }
    }
    stems_.insert(word, result);
    return result;
}

// Looks up this exact spelling and leaves the «ё» readings to knows(). suggestions() calls it
// directly, so what it offers is spelled as a dictionary accepts it.
bool Speller::dictionaryHolds(const QString &word)
{
    Language &found = language(alphabetOfWord(word));
    return std::any_of(found.dictionaries.begin(), found.dictionaries.end(),
                       [&](const std::unique_ptr<Dictionary> &dictionary) { return dictionary->holds(word); });
}

bool Speller::isHeadword(const QString &word)
{
    Language &found = language(alphabetOfWord(word));
    return std::any_of(found.dictionaries.begin(), found.dictionaries.end(),
                       [&](const std::unique_ptr<Dictionary> &dictionary) { return dictionary->isHeadword(word); });
}

bool Speller::Dictionary::holds(const QString &word)
{
    return hunspell->spell(QByteArray(encoder.encode(word)).toStdString());
}

bool Speller::Dictionary::isHeadword(const QString &word)
{
    const std::string encoded = QByteArray(encoder.encode(word)).toStdString();
    // A headword is its own stem: «кошка» is among its stems, while «кошки» leads to «кошка». The
    // comparison is made in the dictionary's encoding, so nothing has to be decoded.
    const std::vector<std::string> stems = hunspell->stem(encoded);
    return std::find(stems.begin(), stems.end(), encoded) != stems.end();
}

} // namespace crossword
