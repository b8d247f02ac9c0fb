#include "speller.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace crossword {

namespace {

constexpr char DICTIONARY_NAME[] = "ru_RU";
constexpr char DEBIAN_DICTIONARY_FOLDER[] = "/usr/share/hunspell";
constexpr int MOST_SUGGESTIONS = 3;

constexpr QChar YE = u'е';
constexpr QChar YO = u'ё';
constexpr QChar CAPITAL_YE = u'Е';
constexpr QChar CAPITAL_YO = u'Ё';

QString dictionaryFile(const QString &folder, const char *suffix)
{
    return QDir(folder).filePath(QLatin1String(DICTIONARY_NAME) + QLatin1String(suffix));
}

bool holdsDictionary(const QString &folder)
{
    return QFileInfo(dictionaryFile(folder, ".aff")).isFile() && QFileInfo(dictionaryFile(folder, ".dic")).isFile();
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

QString folded(const QString &word)
{
    return word.toLower().replace(YO, YE);
}

// The word as written, with every «ё» read as «е», and with each one «е» read as
// «ё»: a Russian word has at most one «ё», its stressed vowel.
QStringList yoReadings(const QString &word)
{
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

} // namespace

QStringList dictionaryFolders()
{
    const QString path = qEnvironmentVariable("DICPATH");
    if (path.isNull())
        return {QLatin1String(DEBIAN_DICTIONARY_FOLDER)};
    return path.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

Speller::Speller(const QStringList &folders)
{
    const auto found = std::find_if(folders.begin(), folders.end(), holdsDictionary);
    if (found == folders.end()) {
        unavailableReason_ = QStringLiteral("нет словаря %1 (файлов %1.aff и %1.dic) в %2 %3; его ставит пакет hunspell-ru")
                                 .arg(QLatin1String(DICTIONARY_NAME),
                                      folders.size() == 1 ? QStringLiteral("папке") : QStringLiteral("папках"),
                                      quotedFolders(folders));
        return;
    }
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(dictionaryFile(*found, ".aff")).constData(),
                                               QFile::encodeName(dictionaryFile(*found, ".dic")).constData());
    const std::string encoding = hunspell->get_dict_encoding();
    encoder_ = QStringEncoder(qtEncodingName(encoding).constData(), QStringConverter::Flag::Stateless);
    decoder_ = QStringDecoder(qtEncodingName(encoding).constData(), QStringConverter::Flag::Stateless);
    if (!encoder_.isValid() || !decoder_.isValid()) {
        unavailableReason_ = QStringLiteral("словарь «%1» записан в кодировке %2, которую программа не читает")
                                 .arg(QDir::toNativeSeparators(dictionaryFile(*found, ".dic")),
                                      QString::fromStdString(encoding));
        return;
    }
    hunspell_ = std::move(hunspell);
}

Speller::~Speller() = default;

void Speller::setOwnWords(const QStringList &words)
{
    ownWords_.clear();
    for (const QString &word : words)
        ownWords_.insert(folded(word));
}

bool Speller::knows(const QString &word)
{
    if (ownWords_.contains(folded(word)))
        return true;
    if (!hunspell_)
        return false;
    const QStringList readings = yoReadings(word);
    return std::any_of(readings.begin(), readings.end(), [this](const QString &reading) { return dictionaryHolds(reading); });
}

QStringList Speller::suggestions(const QString &word)
{
    if (!hunspell_)
        return {};
    std::vector<std::string> found = hunspell_->suggest(encoded(word));
    std::erase_if(found, [](const std::string &suggestion) { return suggestion.find(' ') != std::string::npos; });
    std::stable_partition(found.begin(), found.end(), [this](const std::string &suggestion) { return isHeadword(suggestion); });
    QStringList result;
    for (const std::string &suggestion : found) {
        if (result.size() == MOST_SUGGESTIONS)
            break;
        result.append(decoded(suggestion));
    }
    return result;
}

bool Speller::dictionaryHolds(const QString &word)
{
    return hunspell_->spell(encoded(word));
}

bool Speller::isHeadword(const std::string &encoded)
{
    const std::vector<std::string> stems = hunspell_->stem(encoded);
    return std::find(stems.begin(), stems.end(), encoded) != stems.end();
}

std::string Speller::encoded(const QString &word)
{
    return QByteArray(encoder_.encode(word)).toStdString();
}

QString Speller::decoded(const std::string &word)
{
    return decoder_.decode(QByteArrayView(word.data(), static_cast<qsizetype>(word.size())));
}

} // namespace crossword
