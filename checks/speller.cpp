/*
 * Answers whether a word is spelled correctly and what may have been meant, using one hunspell
 * dictionary per alphabet. Each question first picks the alphabet from the word's letters, and
 * dictionary() then opens that dictionary on first use or records why it cannot. Words are encoded
 * for hunspell in the dictionary's own encoding, and its suggestions are decoded back. The
 * teacher's words are kept apart from the dictionaries and asked first, so they count even when no
 * dictionary is found. Answers are cached per word, and the methods change this shared state
 * without locking, so a speller belongs to one thread at a time.
 */
#include "speller.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace crossword {

namespace {

constexpr char DEBIAN_DICTIONARY_FOLDER[] = "/usr/share/hunspell";
constexpr int MOST_SUGGESTIONS = 3;

constexpr QChar YE = u'е';
constexpr QChar YO = u'ё';
constexpr QChar CAPITAL_YE = u'Е';
constexpr QChar CAPITAL_YO = u'Ё';

// The dictionary of each alphabet and the Debian package that installs it.
QLatin1String dictionaryName(Alphabet alphabet)
{
    return alphabet == Alphabet::English ? QLatin1String("en_US") : QLatin1String("ru_RU");
}

QLatin1String dictionaryPackage(Alphabet alphabet)
{
    return alphabet == Alphabet::English ? QLatin1String("hunspell-en-us") : QLatin1String("hunspell-ru");
}

QString dictionaryFile(const QString &folder, Alphabet alphabet, const char *suffix)
{
    return QDir(folder).filePath(dictionaryName(alphabet) + QLatin1String(suffix));
}

// Hunspell needs both files, so a folder with only one of them is passed over and the next is
// tried.
bool holdsDictionary(const QString &folder, Alphabet alphabet)
{
    return QFileInfo(dictionaryFile(folder, alphabet, ".aff")).isFile()
           && QFileInfo(dictionaryFile(folder, alphabet, ".dic")).isFile();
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
    // A name Qt does not know is no error here: it gives an invalid converter, which dictionary()
    // tests for.
    if (hunspellName == "microsoft-cp1251")
        return "windows-1251";
    return QByteArray::fromStdString(hunspellName);
}

// Lower-casing comes first, so that a capital «Ё» has become «ё» by the time of the single
// replacement.
QString folded(const QString &word)
{
    return word.toLower().replace(YO, YE);
}

// The word as written, with every «ё» read as «е», and with each one «е» read as
// «ё»: a Russian word has at most one «ё», its stressed vowel.
QStringList yoReadings(const QString &word)
{
    // «береза» gives «береза», «бёреза» and «берёза». «ёлка» gives «ёлка» and «елка»; the reading
    // made from «елка» is the word itself again and is skipped.
    QStringList readings{word};
    QString plain = word;
    plain.replace(YO, YE).replace(CAPITAL_YO, CAPITAL_YE);
    if (plain != word)
        readings.append(plain);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == YE || plain[i] == CAPITAL_YE) {
            QString reading = plain;
            reading[i] = plain[i] == YE ? YO : CAPITAL_YO;
            if (reading != word)
                readings.append(reading);
        }
    }
    return readings;
}

// Damerau-Levenshtein distance of the two words in lower case, «ё» as «е»: the
// fewest letters put in, taken out, changed or swapped with a neighbour.
int editDistance(const QString &first, const QString &second)
{
    const QString a = folded(first);
    const QString b = folded(second);
    // d[i][j] is the cost of turning the first i letters of a into the first j of b. Row 0 and
    // column 0 compare with an empty word, so they simply count letters; each other cell builds on
    // cells already filled above and to the left.
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (qsizetype i = 0; i <= a.size(); ++i)
        d[i][0] = static_cast<int>(i);
    for (qsizetype j = 0; j <= b.size(); ++j)
        d[0][j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two neighbours that changed places cost one step: «кто» and «кот» are 1 apart, where
            // single changes alone would give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// A suggestion plausibly meant by `word`: as long give or take two letters, and one
// slip away (two for a word of eight letters or more).
bool isCloseSuggestion(const QString &word, const QString &suggestion)
{
    constexpr qsizetype LONG_WORD = 8;
    // The distance is never less than the difference in length, so this spares filling the table
    // for words that would fail anyway.
    if (std::abs(word.size() - suggestion.size()) > 2)
        return false;
    // The limit goes by the length of the word asked about, not of the suggestion: 7 letters allow
    // one slip, 8 allow two.
    return editDistance(word, suggestion) <= (word.size() >= LONG_WORD ? 2 : 1);
}

} // namespace

QStringList dictionaryFolders()
{
    const QString path = qEnvironmentVariable("DICPATH");
    // Null means unset. A DICPATH that is set but empty gives an empty list, and then no
    // dictionary is found.
    if (path.isNull())
        return {QLatin1String(DEBIAN_DICTIONARY_FOLDER)};
    return path.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

Alphabet alphabetOfWord(const QString &word)
{
    // One Latin letter is enough, so a word mixing both alphabets goes to the English dictionary;
    // a word with no letters at all goes to the Russian one.
    const bool latin = std::any_of(word.begin(), word.end(), [](QChar c) { return alphabetOfLetter(c) == Alphabet::English; });
    return latin ? Alphabet::English : Alphabet::Russian;
}

Speller::Speller(const QStringList &folders) : folders_(folders) {}

// Defined here, where Hunspell is a complete type: the header only declares it, and unique_ptr
// could not delete it there.
Speller::~Speller() = default;

Speller::Dictionary &Speller::dictionary(Alphabet alphabet)
{
    // The enumerator's value is the index, so Alphabet has to keep to the values 0 and 1; at()
    // throws for another.
    Dictionary &dictionary = dictionaries_.at(static_cast<std::size_t>(alphabet));
    if (dictionary.opened)
        return dictionary;
    // Set before the attempt, so that a failure is not tried again: later calls return the same
    // entry with its reason.
    dictionary.opened = true;
    const QLatin1String name = dictionaryName(alphabet);
    const auto found = std::find_if(folders_.begin(), folders_.end(),
                                    [&](const QString &folder) { return holdsDictionary(folder, alphabet); });
    if (found == folders_.end()) {
        dictionary.unavailableReason = QStringLiteral("нет словаря %1 (файлов %1.aff и %1.dic) в %2 %3; его ставит пакет %4")
                                           .arg(name,
                                                folders_.size() == 1 ? QStringLiteral("папке") : QStringLiteral("папках"),
                                                quotedFolders(folders_), dictionaryPackage(alphabet));
        return dictionary;
    }
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(dictionaryFile(*found, alphabet, ".aff")).constData(),
                                               QFile::encodeName(dictionaryFile(*found, alphabet, ".dic")).constData());
    const std::string encoding = hunspell->get_dict_encoding();
    // Stateless, because each word is converted on its own and nothing may carry over from the one
    // before.
    dictionary.encoder = QStringEncoder(qtEncodingName(encoding).constData(), QStringConverter::Flag::Stateless);
    dictionary.decoder = QStringDecoder(qtEncodingName(encoding).constData(), QStringConverter::Flag::Stateless);
    if (!dictionary.encoder.isValid() || !dictionary.decoder.isValid()) {
        dictionary.unavailableReason = QStringLiteral("словарь «%1» записан в кодировке %2, которую программа не читает")
                                           .arg(QDir::toNativeSeparators(dictionaryFile(*found, alphabet, ".dic")),
                                                QString::fromStdString(encoding));
        return dictionary;
    }
    // Stored only once both converters are valid. A non-null hunspell is therefore the sign that
    // the whole entry can be used, which isReady and suggestions rely on.
    dictionary.hunspell = std::move(hunspell);
    return dictionary;
}

// Asking opens the dictionary if it has not been tried yet, so the first call for an alphabet may
// be slow.
bool Speller::isReady(Alphabet alphabet)
{
    return dictionary(alphabet).hunspell != nullptr;
}

QString Speller::unavailableReason(Alphabet alphabet)
{
    return dictionary(alphabet).unavailableReason;
}

void Speller::setOwnWords(const QStringList &words)
{
    // The remembered answers may stay: known_ holds only what the dictionaries said, and knows()
    // asks the own words before it.
    ownWords_.clear();
    for (const QString &word : words)
        ownWords_.insert(folded(word));
}

bool Speller::knows(const QString &word)
{
    if (ownWords_.contains(folded(word)))
        return true;
    // Also guards dictionaryHolds, which uses hunspell without a test. This answer is not
    // remembered, as it says nothing about the word.
    if (!isReady(alphabetOfWord(word)))
        return false;
    if (const auto known = known_.constFind(word); known != known_.constEnd())
        return *known;
    const QStringList readings = yoReadings(word);
    const bool held =
        std::any_of(readings.begin(), readings.end(), [this](const QString &reading) { return dictionaryHolds(reading); });
    // Stored under the word exactly as written, because hunspell's answer depends on case.
    known_.insert(word, held);
    return held;
}

QStringList Speller::suggestions(const QString &word)
{
    Dictionary &found = dictionary(alphabetOfWord(word));
    if (!found.hunspell)
        return {};
    if (const auto known = suggested_.constFind(word); known != suggested_.constEnd())
        return *known;
    std::vector<std::string> offered = found.hunspell->suggest(QByteArray(found.encoder.encode(word)).toStdString());
    // Removed before the headword test, which would otherwise look up stems for suggestions that
    // are dropped anyway.
    std::erase_if(offered, [](const std::string &suggestion) { return suggestion.find_first_of(" -") != std::string::npos; });
    // Headwords move to the front; the stable form keeps hunspell's order within both groups.
    std::stable_partition(offered.begin(), offered.end(),
                          [&](const std::string &suggestion) { return isHeadword(found, suggestion); });
    QStringList result;
    for (const std::string &suggestion : offered) {
        // Counts accepted suggestions only, so one that is not close enough does not use up a
        // place.
        if (result.size() == MOST_SUGGESTIONS)
            break;
        const QString decoded = found.decoder.decode(QByteArrayView(suggestion.data(), static_cast<qsizetype>(suggestion.size())));
        if (isCloseSuggestion(word, decoded))
            result.append(decoded);
    }
    // An empty result is remembered too, so a word without suggestions is not looked up again.
    suggested_.insert(word, result);
    return result;
}

// The dictionary must be ready; knows() makes sure of it. It asks about the original word, but its
// readings only exchange «е» and «ё», so they lead to the same dictionary.
bool Speller::dictionaryHolds(const QString &word)
{
    Dictionary &found = dictionary(alphabetOfWord(word));
    return found.hunspell->spell(QByteArray(found.encoder.encode(word)).toStdString());
}

bool Speller::isHeadword(Dictionary &dictionary, const std::string &encoded)
{
    // A headword is among its own stems, while an inflected form such as «столы» leads back to
    // «стол». The comparison is of encoded bytes, so case counts.
    const std::vector<std::string> stems = dictionary.hunspell->stem(encoded);
    return std::find(stems.begin(), stems.end(), encoded) != stems.end();
}

} // namespace crossword
