/*
 * Has pdftotext print one page as HTML with a box for each word, picks the words out with a
 * regular expression, and compares such boxes pair by pair to find text printed over other text.
 */
#include "support/PdfReading.h"

#include <QProcess>
#include <QRegularExpression>

namespace vtx::test {

QList<PdfWord> pdfWords(const QString &file, int page)
{
    QProcess p;
    // The same number after -f and -l limits the output to one page; the final "-" sends it to
    // standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        // Fonts may join letters into one glyph; spelling it out lets a test compare with plain
        // text.
        text.replace(QChar(0xFB00), QLatin1String("ff")).replace(QChar(0xFB01), QLatin1String("fi"));
        text.replace(QChar(0xFB02), QLatin1String("fl")).replace(QChar(0xFB03), QLatin1String("ffi"));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

QStringList overlappingWords(const QList<PdfWord> &words)
{
    QStringList pairs;
    for (int i = 0; i < words.size(); ++i)
        for (int j = i + 1; j < words.size(); ++j) {
            // A hair of shared edge is two words touching, not one over the other.
            const QRectF shared = words[i].box.intersected(words[j].box);
            // Boxes spanning 0 to 10 and 9.7 to 20 share 0.3 and pass; 9 to 20 shares 1.0 and is
            // reported if the heights also share over 0.5.
            if (shared.width() > 0.5 && shared.height() > 0.5)
                pairs << words[i].text + QLatin1Char('/') + words[j].text;
        }
    return pairs;
}

} // namespace vtx::test
