#pragma once
// A small hunspell dictionary written by a test, so that what counts as a typo
// does not hang on the words of Debian's Russian one.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QStringList>
#include <QTest>

// ru_RU.aff and ru_RU.dic in `folder`, holding `words`, written in `encoding` as
// their SET line says (`qtEncoding` being Qt's name for it).
inline void writeDictionary(const QString &folder, const QStringList &words, const char *encoding = "UTF-8",
                            const char *qtEncoding = "UTF-8")
{
    QStringEncoder encoder(qtEncoding);
    QByteArray dic = QByteArray::number(words.size()) + '\n';
    for (const QString &word : words)
        dic += QByteArray(encoder(word)) + '\n';
    const QByteArray aff = "SET " + QByteArray(encoding) + "\nTRY "
                           + QByteArray(encoder(QString::fromUtf8("оеаинтсрвлкмдпуяыьгзбчйхжшюцщэфъё"))) + '\n';
    for (const auto &[name, bytes] : {std::pair{"ru_RU.aff", aff}, std::pair{"ru_RU.dic", dic}}) {
        QFile file(QDir(folder).filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
}
