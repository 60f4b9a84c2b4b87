// Whole-document helpers around the reader: recognising RTF, its plain text and its bytes.
#include "platform/rtf/Rtf.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace vtx::platform::rtf {

bool isRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

namespace {

// A cell's paragraphs parted by blanks; a table inside it gives its cells' words the same way.
QString cellText(const QTextTableCell &cell)
{
    QStringList parts;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame())) {
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c)
                    if (const QTextTableCell inner = table->cellAt(r, c); inner.row() == r && inner.column() == c)
                        parts += cellText(inner);
        } else if (!it.currentFrame()) {
            parts += it.currentBlock().text();
        }
    }
    return parts.join(QLatin1Char(' '));
}

void appendText(const QTextFrame *frame, QString &out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame())) {
            for (int r = 0; r < table->rows(); ++r) {
                for (int c = 0; c < table->columns(); ++c) {
                    if (c > 0)
                        out += QLatin1Char('\t');
                    out += cellText(table->cellAt(r, c));
                }
                out += QLatin1Char('\n');
            }
        } else if (const QTextFrame *child = it.currentFrame()) {
            appendText(child, out);
        } else {
            out += it.currentBlock().text();
            out += QLatin1Char('\n');
        }
    }
}

} // namespace

QString plainText(const QByteArray &rtf)
{
    QTextDocument doc;
    readRtf(rtf, &doc);
    QString out;
    appendText(doc.rootFrame(), out);
    out.chop(1); // the last paragraph ends the text
    return out.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

namespace {

// \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows instead.
QByteArray escapeFrom(const QString &rtf, char16_t first)
{
    // The runs of plain characters between escapes go over whole: a long note is mostly such a run, and
    // often all of it.
    const QStringView text(rtf);
    qsizetype run = 0;
    while (run < text.size() && text[run].unicode() < first)
        ++run;
    if (run == text.size())
        return rtf.toLatin1();
    QByteArray out;
    out.reserve(rtf.size() + 16);
    out.append(text.first(run).toLatin1());
    for (qsizetype i = run; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < first)
            continue;
        out.append(text.sliced(run, i - run).toLatin1());
        out.append("\\u").append(QByteArray::number(qint16(c))).append('?');
        run = i + 1;
    }
    out.append(text.sliced(run).toLatin1());
    return out;
}

} // namespace

QByteArray toBytes(const QString &rtf)
{
    return escapeFrom(rtf, 0x100);
}

QByteArray toSevenBit(const QString &rtf)
{
    return escapeFrom(rtf, 0x80);
}

} // namespace vtx::platform::rtf
