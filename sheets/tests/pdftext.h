#pragma once
// What stands on a PDF sheet, read back with poppler's tools: the words with
// their boxes, page by page.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

struct PdfWord {
    int page; // from 1
    QRectF box; // in points, from the page's top left
    QString text;
};

// Output of a poppler tool, or nothing when it is not installed.
inline std::optional<QByteArray> popplerOutput(const char *tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

inline QList<PdfWord> wordsOf(const QByteArray &bboxHtml)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = 0;
    for (const auto &match : pattern.globalMatch(QString::fromUtf8(bboxHtml))) {
        if (match.captured(5).isNull() && match.captured(1).isNull()) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&quot;"), QLatin1String("\""));
        words.append({page, QRectF(topLeft, bottomRight), text});
    }
    return words;
}

// The words of a PDF file, or nothing when pdftotext is not installed.
inline std::optional<QList<PdfWord>> pdfWords(const QString &path)
{
    const auto html = popplerOutput("pdftotext", {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!html)
        return std::nullopt;
    return wordsOf(*html);
}

inline int pageCount(const QList<PdfWord> &words)
{
    int pages = 0;
    for (const PdfWord &word : words)
        pages = std::max(pages, word.page);
    return pages;
}

inline QStringList textsOn(const QList<PdfWord> &words, int page)
{
    QStringList texts;
    for (const PdfWord &word : words) {
        if (word.page == page)
            texts.append(word.text);
    }
    return texts;
}
