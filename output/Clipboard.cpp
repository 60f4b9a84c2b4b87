#include "output/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QMimeData>

namespace vtx::output {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// RTF's default code page: Windows-1252, which differs from Latin-1 between 0x80 and 0x9F.
QChar fromCodePage1252(int byte)
{
    static const ushort high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(ushort(byte));
}

// Destinations that hold no readable text.
bool isHiddenDestination(const QString &word)
{
    static const QStringList words = {
        QStringLiteral("fonttbl"),    QStringLiteral("colortbl"),
        QStringLiteral("stylesheet"), QStringLiteral("info"),
        QStringLiteral("pict"),       QStringLiteral("object"),
        QStringLiteral("header"),     QStringLiteral("footer"),
        QStringLiteral("listtable"),  QStringLiteral("listoverridetable"),
        QStringLiteral("generator"),  QStringLiteral("themedata"),
    };
    return words.contains(word);
}

QString symbolFor(const QString &word)
{
    static const QHash<QString, QString> symbols = {
        {QStringLiteral("par"), QStringLiteral("\n")},         {QStringLiteral("line"), QStringLiteral("\n")},
        {QStringLiteral("row"), QStringLiteral("\n")},         {QStringLiteral("tab"), QStringLiteral("\t")},
        {QStringLiteral("cell"), QStringLiteral("\t")},        {QStringLiteral("emdash"), QString(QChar(0x2014))},
        {QStringLiteral("endash"), QString(QChar(0x2013))},    {QStringLiteral("bullet"), QString(QChar(0x2022))},
        {QStringLiteral("lquote"), QString(QChar(0x2018))},    {QStringLiteral("rquote"), QString(QChar(0x2019))},
        {QStringLiteral("ldblquote"), QString(QChar(0x201C))}, {QStringLiteral("rdblquote"), QString(QChar(0x201D))},
    };
    return symbols.value(word);
}

} // namespace

QByteArray rtfBytes(const QString &rtf)
{
    QByteArray out;
    out.reserve(rtf.size());
    for (const QChar c : rtf) {
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
        } else {
            // \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows instead.
            out.append("\\u").append(QByteArray::number(qint16(c.unicode()))).append('?');
        }
    }
    return out;
}

QString rtfPlainText(const QString &rtf)
{
    struct Group {
        bool hidden = false;
        int fallbackLength = 1; // characters after \uN that stand in for it (\ucN)
    };
    QList<Group> outer;
    Group group;
    int fallbackLeft = 0;
    QString out;

    auto text = [&](QChar c) {
        if (fallbackLeft > 0) {
            --fallbackLeft;
            return;
        }
        if (!group.hidden)
            out.append(c);
    };

    const int n = rtf.size();
    for (int i = 0; i < n;) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('{')) {
            outer.append(group);
            ++i;
        } else if (c == QLatin1Char('}')) {
            if (!outer.isEmpty())
                group = outer.takeLast();
            fallbackLeft = 0;
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
        } else if (c != QLatin1Char('\\')) {
            text(c);
            ++i;
        } else if (i + 1 >= n) {
            break;
        } else if (const QChar d = rtf.at(i + 1);
                   d == QLatin1Char('\\') || d == QLatin1Char('{') || d == QLatin1Char('}')) {
            text(d);
            i += 2;
        } else if (d == QLatin1Char('\'')) {
            bool ok = false;
            const int byte = rtf.mid(i + 2, 2).toInt(&ok, 16);
            if (ok)
                text(fromCodePage1252(byte));
            i += 4;
        } else if (d == QLatin1Char('*')) {
            group.hidden = true;
            i += 2;
        } else if (d == QLatin1Char('~')) {
            text(QChar(0xA0));
            i += 2;
        } else if (d == QLatin1Char('_')) {
            text(QLatin1Char('-'));
            i += 2;
        } else if (!isAsciiLetter(d)) {
            i += 2; // other control symbols carry no text
        } else {
            int j = i + 1;
            while (j < n && isAsciiLetter(rtf.at(j)))
                ++j;
            const QString word = rtf.mid(i + 1, j - i - 1);
            int k = j;
            if (k < n && (rtf.at(k) == QLatin1Char('-') || isAsciiDigit(rtf.at(k)))) {
                ++k;
                while (k < n && isAsciiDigit(rtf.at(k)))
                    ++k;
            }
            const int param = rtf.mid(j, k - j).toInt();
            if (k < n && rtf.at(k) == QLatin1Char(' '))
                ++k; // the blank that ends a control word is not text
            i = k;

            if (isHiddenDestination(word)) {
                group.hidden = true;
            } else if (word == QLatin1String("uc")) {
                group.fallbackLength = param;
            } else if (word == QLatin1String("u")) {
                fallbackLeft = 0;
                text(QChar(ushort(param < 0 ? param + 65536 : param)));
                fallbackLeft = group.fallbackLength;
            } else if (const QString symbol = symbolFor(word); !symbol.isEmpty()) {
                fallbackLeft = 0;
                if (!group.hidden)
                    out.append(symbol);
            }
        }
    }
    return out;
}

void Copy_RTF_To_Clipboard(const QString &rtf, const QString &plainText)
{
    // The whole of the encoded document, no terminator: readers take the length from the data.
    const QByteArray bytes = rtfBytes(rtf);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
    data->setText(plainText.isEmpty() ? rtfPlainText(rtf) : plainText);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace vtx::output
