#include "platform/rtf/Rtf.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vtx::platform;

namespace {

QByteArray fixture(const char *name)
{
    QFile f(vtx::test::sourceDir() + QLatin1String("/tests/data/rtf/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The first fragment whose text contains `text`.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    ADD_FAILURE() << "no fragment with " << text.toStdString();
    return {};
}

QTextBlock blockWith(const QTextDocument &doc, const QString &text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    ADD_FAILURE() << "no paragraph with " << text.toStdString();
    return {};
}

QTextTable *firstTable(const QTextDocument &doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (auto *t = QTextCursor(b).currentTable())
            return t;
    return nullptr;
}

// A summary of everything the program keeps of a document: one line per fragment with its formats,
// paragraph breaks, list membership and table cells.
QString describe(const QTextDocument &doc)
{
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        out += QStringLiteral("[p align=%1 li=%2 fi=%3 list=%4")
                   .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(qRound(bf.leftMargin()))
                   .arg(qRound(bf.textIndent()))
                   .arg(b.textList() ? int(b.textList()->format().style()) : 0);
        if (auto *t = QTextCursor(b).currentTable()) {
            const QTextTableCell cell = t->cellAt(b.position());
            out += QStringLiteral(" cell=%1,%2").arg(cell.row()).arg(cell.column());
        }
        out += QLatin1Char(']');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            out += QStringLiteral("{%1 %2pt b%3 i%4 u%5 s%6 %7 %8|%9}")
                       .arg(f.fontFamilies().toStringList().value(0))
                       .arg(f.fontPointSize())
                       .arg(f.fontWeight() >= QFont::Bold)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(f.fontStrikeOut())
                       .arg(f.foreground().style() != Qt::NoBrush ? f.foreground().color().name() : QString())
                       .arg(f.background().style() != Qt::NoBrush ? f.background().color().name() : QString())
                       .arg(it.fragment().text());
        }
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace

TEST(Rtf, ReadsWhatAWordProcessorWrites)
{
    QTextDocument doc;
    ASSERT_TRUE(rtf::readRtf(fixture("wordpad.rtf"), &doc));
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Rule Changes for 2007\nThe kickoff"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("caf\u00e9 and na\u00efve red navy text."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tabs\tbetween\twords")));
    EXPECT_TRUE(text.contains(QStringLiteral("\u0410\u0431 cyrillic"))) << "the font's code page decodes \\'hh";
    EXPECT_FALSE(text.contains(QChar(0xB7))) << "list text is not content";
    EXPECT_TRUE(text.endsWith(QStringLiteral("Courier right"))) << "no empty paragraph after the last \\par";

    const QTextCharFormat title = formatOf(doc, QStringLiteral("Rule Changes"));
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    EXPECT_EQ(title.fontPointSize(), 14);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(blockWith(doc, QStringLiteral("Rule Changes")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_TRUE(formatOf(doc, QStringLiteral("30")).fontItalic());
    EXPECT_EQ(formatOf(doc, QStringLiteral("red")).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(doc, QStringLiteral("navy")).foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(formatOf(doc, QStringLiteral(" text.")).foreground().style(), Qt::NoBrush);
    EXPECT_TRUE(formatOf(doc, QStringLiteral("struck")).fontStrikeOut());
    EXPECT_FALSE(formatOf(doc, QStringLiteral("Second")).fontUnderline());
    EXPECT_TRUE((--blockWith(doc, QStringLiteral("Second")).end()).fragment().charFormat().fontUnderline());

    const QTextBlock first = blockWith(doc, QStringLiteral("First bullet"));
    const QTextBlock second = blockWith(doc, QStringLiteral("Second"));
    ASSERT_NE(first.textList(), nullptr);
    EXPECT_EQ(first.textList(), second.textList()) << "two bullets make one list";
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(blockWith(doc, QStringLiteral("Tabs")).textList(), nullptr);
    EXPECT_EQ(qRound(first.blockFormat().leftMargin() * 15), 720);

    const QTextCharFormat courier = formatOf(doc, QStringLiteral("Courier right"));
    EXPECT_EQ(courier.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
    EXPECT_EQ(courier.fontPointSize(), 9);
}

TEST(Rtf, ReadsAnOfficeSuiteDocumentWithATable)
{
    QTextDocument doc;
    ASSERT_TRUE(rtf::readRtf(fixture("libreoffice.rtf"), &doc));
    QTextTable *table = firstTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    auto cellText = [&](int r, int c) {
        QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
        cur.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), QStringLiteral("Team"));
    EXPECT_EQ(cellText(0, 1), QStringLiteral("1st"));
    EXPECT_EQ(cellText(1, 0), QStringLiteral("M\u00fcnster")) << "the \\uN fallback is not shown";
    EXPECT_EQ(cellText(1, 2), QStringLiteral("24"));
    EXPECT_EQ(formatOf(doc, QStringLiteral("1st")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, QStringLiteral("Team")).fontFamilies().toStringList().value(0),
              QStringLiteral("Liberation Serif"));

    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Box score: Ohio State 24, Michigan 14\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Blue on yellow."))) << text.toStdString();
    const QTextCharFormat blue = formatOf(doc, QStringLiteral("Blue on"));
    EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(blue.background().color(), QColor(255, 255, 0));
    const QTextBlockFormat last = blockWith(doc, QStringLiteral("Blue on")).blockFormat();
    EXPECT_EQ(last.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(qRound(last.leftMargin() * 15), 567);
    EXPECT_EQ(QTextCursor(blockWith(doc, QStringLiteral("Blue on"))).currentTable(), nullptr);
}

TEST(Rtf, WrittenDocumentsReadBackTheSame)
{
    for (const char *name : {"wordpad.rtf", "libreoffice.rtf"}) {
        QTextDocument original;
        ASSERT_TRUE(rtf::readRtf(fixture(name), &original));
        const QByteArray written = rtf::writeRtf(original);
        for (const char c : written)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is written in 7 bits";
        QTextDocument copy;
        ASSERT_TRUE(rtf::readRtf(written, &copy));
        EXPECT_EQ(describe(copy).toStdString(), describe(original).toStdString()) << name;
        EXPECT_EQ(rtf::writeRtf(copy), written) << name;
    }
}

TEST(Rtf, WritesADocumentMadeInAnEditor)
{
    // What a user types in the notes: text in the default font, a table of scores, odd characters.
    QTextDocument doc;
    QTextCursor cur(&doc);
    cur.insertText(QStringLiteral("Notes {braces} \\ back\u2014slash \u65e5\u672c"));
    cur.insertBlock();
    QTextTable *t = cur.insertTable(2, 2);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"));
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("d"));
    cur = t->lastCursorPosition();
    cur.movePosition(QTextCursor::NextBlock);
    cur.insertText(QStringLiteral("after"));

    QTextDocument copy;
    ASSERT_TRUE(rtf::readRtf(rtf::writeRtf(doc), &copy));
    EXPECT_EQ(copy.toPlainText(), doc.toPlainText());
    ASSERT_NE(firstTable(copy), nullptr);
    EXPECT_EQ(firstTable(copy)->rows(), 2);
    EXPECT_EQ(firstTable(copy)->columns(), 2);
}

// A cell's lines (style/width in twips/colour per edge, top, left, bottom, right) and shading.
QString cellLook(const QTextTableCell &cell)
{
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    QString out;
    const QTextFormat::Property edges[][3] = {
        {QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderBrush},
        {QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorder,
         QTextFormat::TableCellLeftBorderBrush},
        {QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellBottomBorder,
         QTextFormat::TableCellBottomBorderBrush},
        {QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorder,
         QTextFormat::TableCellRightBorderBrush},
    };
    for (const auto &e : edges) {
        const int style = f.hasProperty(e[0]) ? f.intProperty(e[0]) : -1;
        if (style <= 0) {
            out += QStringLiteral("- ");
            continue;
        }
        out +=
            QStringLiteral("%1/%2/%3 ")
                .arg(style)
                .arg(f.hasProperty(e[1]) ? qRound(f.doubleProperty(e[1]) * 15) : -1)
                .arg(f.brushProperty(e[2]).style() != Qt::NoBrush ? f.brushProperty(e[2]).color().name() : QString());
    }
    if (f.background().style() != Qt::NoBrush)
        out += f.background().color().name();
    return out;
}

TEST(Rtf, TablesKeepLinesShadingHeaderRowsAndWidths)
{
    QTextDocument doc;
    QTextCursor cur(&doc);
    cur.insertText(QStringLiteral("Standings"));
    cur.insertBlock();
    QTextTableFormat tf;
    tf.setAlignment(Qt::AlignHCenter);
    tf.setHeaderRowCount(1);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 1440 / 15.0),
                                  QTextLength(QTextLength::FixedLength, 2880 / 15.0),
                                  QTextLength(QTextLength::FixedLength, 720 / 15.0)});
    QTextTable *t = cur.insertTable(3, 3, tf);
    const auto edge = [](QTextTableCellFormat &f, QTextFrameFormat::BorderStyle top, QTextFrameFormat::BorderStyle left,
                         QTextFrameFormat::BorderStyle bottom, QTextFrameFormat::BorderStyle right) {
        f.setTopBorderStyle(top);
        f.setLeftBorderStyle(left);
        f.setBottomBorderStyle(bottom);
        f.setRightBorderStyle(right);
    };
    for (int c = 0; c < 3; ++c) {
        QTextTableCellFormat f;
        edge(f, QTextFrameFormat::BorderStyle_Solid, QTextFrameFormat::BorderStyle_None,
             QTextFrameFormat::BorderStyle_Double, QTextFrameFormat::BorderStyle_None);
        f.setTopBorder(10 / 15.0);
        f.setTopBorderBrush(QColor(0, 0, 128));
        f.setBackground(QColor(192, 192, 192));
        t->cellAt(0, c).setFormat(f);
        t->cellAt(0, c).firstCursorPosition().insertText(QStringLiteral("H%1").arg(c), QTextCharFormat());
    }
    QTextTableCellFormat odd;
    edge(odd, QTextFrameFormat::BorderStyle_Dotted, QTextFrameFormat::BorderStyle_Dashed,
         QTextFrameFormat::BorderStyle_None, QTextFrameFormat::BorderStyle_Outset);
    t->cellAt(1, 1).setFormat(odd);
    QTextTableCellFormat none;
    edge(none, QTextFrameFormat::BorderStyle_None, QTextFrameFormat::BorderStyle_None,
         QTextFrameFormat::BorderStyle_None, QTextFrameFormat::BorderStyle_None);
    t->cellAt(2, 0).setFormat(none);
    t->cellAt(2, 2).firstCursorPosition().insertText(QStringLiteral("7"));

    const QByteArray written = rtf::writeRtf(doc);
    EXPECT_EQ(written.count("\\trhdr"), 1) << "only the header row repeats";
    EXPECT_TRUE(written.contains("\\trqc"));
    EXPECT_TRUE(written.contains("\\cellx1440")) << written.constData();
    EXPECT_TRUE(written.contains("\\cellx4320"));
    EXPECT_TRUE(written.contains("\\cellx5040"));

    QTextDocument copy;
    ASSERT_TRUE(rtf::readRtf(written, &copy));
    QTextTable *back = firstTable(copy);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->rows(), 3);
    ASSERT_EQ(back->columns(), 3);
    EXPECT_EQ(back->format().headerRowCount(), 1);
    EXPECT_EQ(back->format().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(back->format().columnWidthConstraints(), tf.columnWidthConstraints());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const bool own = r == 0 || (r == 1 && c == 1) || (r == 2 && c == 0);
            // A cell without lines of its own takes the table's.
            EXPECT_EQ(cellLook(back->cellAt(r, c)),
                      own ? cellLook(t->cellAt(r, c)) : QStringLiteral("3/-1/ 3/-1/ 3/-1/ 3/-1/ "))
                << r << "," << c;
        }
    EXPECT_EQ(cellLook(back->cellAt(0, 0)), QStringLiteral("3/10/#000080 - 4/-1/ - #c0c0c0"));
    EXPECT_EQ(cellLook(back->cellAt(2, 0)), QStringLiteral("- - - - "));
    EXPECT_EQ(copy.toPlainText(), doc.toPlainText());
    QTextDocument again;
    ASSERT_TRUE(rtf::readRtf(rtf::writeRtf(copy), &again));
    EXPECT_EQ(rtf::writeRtf(again), rtf::writeRtf(copy)) << "what is read is written the same";
}

// Each table keeps the widths it was written with, nested tables too: fixed, a share of the page or of the
// cell, or sized to the text (as pasted web tables are), so that a table inside a cell fits in it.
TEST(Rtf, TablesAtEveryDepthKeepTheWidthsTheyWereWrittenWith)
{
    const struct {
        const char *name;
        QList<QTextLength> outer, inner;
    } cases[] = {
        {"sized to their text", {QTextLength(), QTextLength()}, {QTextLength(), QTextLength(), QTextLength()}},
        {"fixed",
         {QTextLength(QTextLength::FixedLength, 200), QTextLength(QTextLength::FixedLength, 300)},
         {QTextLength(QTextLength::FixedLength, 90), QTextLength(QTextLength::FixedLength, 60),
          QTextLength(QTextLength::FixedLength, 100)}},
        {"shares",
         {QTextLength(QTextLength::PercentageLength, 30), QTextLength(QTextLength::PercentageLength, 70)},
         {QTextLength(QTextLength::PercentageLength, 50), QTextLength(), QTextLength(QTextLength::FixedLength, 40)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        QTextCursor cur(&doc);
        QTextTableFormat outerFormat;
        outerFormat.setColumnWidthConstraints(c.outer);
        QTextTable *outer = cur.insertTable(1, 2, outerFormat);
        outer->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("left"));
        QTextCursor in = outer->cellAt(0, 1).firstCursorPosition();
        QTextTableFormat innerFormat;
        innerFormat.setColumnWidthConstraints(c.inner);
        QTextTable *inner = in.insertTable(1, 3, innerFormat);
        for (int i = 0; i < 3; ++i)
            inner->cellAt(0, i).firstCursorPosition().insertText(QStringLiteral("in%1").arg(i));

        QTextDocument back;
        ASSERT_TRUE(rtf::readRtf(rtf::writeRtf(doc), &back));
        QTextTable *outerBack = back.find(QStringLiteral("left")).currentTable();
        ASSERT_NE(outerBack, nullptr);
        QTextTable *innerBack = back.find(QStringLiteral("in1")).currentTable();
        ASSERT_NE(innerBack, nullptr);
        ASSERT_NE(innerBack, outerBack);
        EXPECT_EQ(outerBack->format().columnWidthConstraints(), c.outer);
        EXPECT_EQ(innerBack->format().columnWidthConstraints(), c.inner);
    }

    // Notes written before the widths were: each nested table was as wide as the page. It is narrowed to
    // the cell that holds it.
    const QByteArray old =
        "{\\rtf1 \\trowd\\cellx4680\\cellx9360\\pard\\intbl a\\cell \\pard\\intbl\\itap2 x\\nestcell "
        "y\\nestcell{\\*\\nesttableprops\\trowd\\cellx4680\\cellx9360\\nestrow}{\\nonesttables\\par}"
        "\\pard\\intbl\\cell\\row}";
    QTextDocument read;
    ASSERT_TRUE(rtf::readRtf(old, &read));
    QTextTable *outerRead = read.find(QStringLiteral("a")).currentTable();
    ASSERT_NE(outerRead, nullptr);
    QTextTable *innerRead = read.find(QStringLiteral("y")).currentTable();
    ASSERT_NE(innerRead, nullptr);
    ASSERT_NE(innerRead, outerRead);
    double innerWidth = 0;
    for (const QTextLength &l : innerRead->format().columnWidthConstraints())
        innerWidth += l.rawValue();
    EXPECT_LE(innerWidth, 4680 / 15.0);
    EXPECT_GT(innerWidth, 4000 / 15.0);
}

TEST(Rtf, WritesThePageAndPictures)
{
    QTextDocument doc;
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png")), picture);
    QTextCursor cur(&doc);
    cur.insertText(QStringLiteral("Logo "));
    QTextImageFormat image;
    image.setName(QStringLiteral("logo.png"));
    image.setWidth(8);
    image.setHeight(4);
    cur.insertImage(image);

    const QPageLayout page(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 72, 36, 72),
                           QPageLayout::Point);
    const QByteArray written = rtf::writeRtf(doc, page);
    EXPECT_TRUE(written.contains("\\paperw15840\\paperh12240\\margl720\\margr720\\margt1440\\margb1440\\landscape"))
        << written.left(400).constData();
    const qsizetype at = written.indexOf("{\\pict\\pngblip\\picw4\\pich2\\picwgoal120\\pichgoal60\n");
    ASSERT_GE(at, 0) << written.constData();
    const qsizetype start = written.indexOf('\n', at) + 1;
    const QImage back = QImage::fromData(QByteArray::fromHex(written.mid(start, written.indexOf('}', start) - start)));
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixelColor(1, 1), QColor(0, 128, 0));
    EXPECT_EQ(rtf::plainText(written), QStringLiteral("Logo ")) << "the picture is no text";
    EXPECT_FALSE(rtf::writeRtf(doc).contains("\\paperw")) << "no page unless one is given";
}

TEST(Rtf, PlainText)
{
    const struct {
        const char *rtf;
        const char *text;
    } cases[] = {
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "\\f0\\fs16 Rose Bowl\\par}",
         "Rose Bowl"},
        {"{\\rtf1 a\\par b}", "a\nb"},
        {"{\\rtf1{\\*\\generator Writer;}Escaped \\{braces\\} and \\\\ slash}", "Escaped {braces} and \\ slash"},
        {"{\\rtf1 Caf\\'e9 \\'93quoted\\'94}", "Caf\u00e9 \u201cquoted\u201d"},
        {"{\\rtf1\\uc2 \\u8212\\'97\\'97 dash}", "\u2014 dash"}, // two fallback characters skipped
        {"{\\rtf1 A\\line B\\tab C\\~D}", "A\nB\tC\u00a0D"},
        {"{\\rtf1 {\\b bold} plain}", "bold plain"},
        {"{\\rtf1 Top\\par\\trowd\\cellx900\\cellx1800\\intbl a\\cell b\\cell\\row\\intbl c\\cell d\\cell\\row\\pard "
         "End}",
         "Top\na\tb\nc\td\nEnd"},
        {"{\\rtf1 Top\\par\\trowd\\cellx900\\cellx1800\\intbl a\\cell b\\par\\pard\\intbl\\itap2 in1\\nestcell "
         "in2\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx400\\cellx800\\nestrow}{\\nonesttables\\par}\\pard\\intbl "
         "c\\cell\\row\\pard End}",
         "Top\na\tb in1 in2 c\nEnd"}, // a table in a cell reads as its words
    };
    for (const auto &c : cases)
        EXPECT_EQ(rtf::plainText(c.rtf), QString::fromUtf8(c.text)) << c.rtf;
    EXPECT_EQ(rtf::toSevenBit(QString::fromUtf8("Caf\u00e9 \u2014 {x}")), QByteArray("Caf\\u233? \\u8212? {x}"));
    // Escapes at either end and side by side, and Latin-1 kept as bytes.
    EXPECT_EQ(rtf::toBytes(QString::fromUtf8("\u2014Caf\u00e9\u2014\u2014")),
              QByteArray("\\u8212?Caf\xe9\\u8212?\\u8212?"));
    EXPECT_EQ(rtf::toBytes(QString()), QByteArray());
}

TEST(Rtf, RefusesWhatIsNotRtf)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("old"));
    EXPECT_FALSE(rtf::readRtf("plain words", &doc));
    EXPECT_TRUE(doc.isEmpty());
    EXPECT_FALSE(rtf::readRtf({}, &doc));
    EXPECT_TRUE(rtf::isRtf("  {\\rtf1 x}"));
    EXPECT_EQ(rtf::plainText("{\\rtf1 a\\par b}"), QStringLiteral("a\nb"));
}

// Mutated documents and hostile shapes: the reader ends, and what it builds stays within the input's size.
TEST(Rtf, SurvivesMutatedAndHostileInput)
{
    const QList<QByteArray> seeds = {fixture("wordpad.rtf"), fixture("libreoffice.rtf")};
    const QByteArray tokens[] = {"{",
                                 "}",
                                 "\\",
                                 "\\'",
                                 "\\u-",
                                 "\\bin999999999 ",
                                 "\\cell",
                                 "\\row",
                                 "\\intbl",
                                 "\\trowd",
                                 "\\cellx99999999999",
                                 "\\par",
                                 "\\pard",
                                 "\\fs-5",
                                 "\\f99999",
                                 "\\cf12345",
                                 "\\uc9",
                                 "\\*",
                                 "\\fonttbl",
                                 "\\colortbl",
                                 "\\pnlvlblt",
                                 "\\ls3",
                                 "\\clbrdrt",
                                 "\\brdrdb\\brdrw99999",
                                 "\\brdrcf77",
                                 "\\clcbpat-3",
                                 "\\trhdr",
                                 "\\trqr",
                                 "\\itap5",
                                 "\\nestcell",
                                 "\\nestrow",
                                 "{\\*\\nesttableprops",
                                 "\\ilvl4"};
    QRandomGenerator rng(20071201);
    for (int round = 0; round < 600; ++round) {
        QByteArray s = seeds[round % seeds.size()];
        const int edits = 1 + int(rng.bounded(12));
        for (int e = 0; e < edits && !s.isEmpty(); ++e) {
            const int at = int(rng.bounded(quint32(s.size())));
            switch (rng.bounded(4)) {
            case 0:
                s[at] = char(rng.bounded(256));
                break;
            case 1:
                s.insert(at, tokens[rng.bounded(quint32(std::size(tokens)))]);
                break;
            case 2:
                s.remove(at, int(rng.bounded(40)));
                break;
            case 3:
                s.truncate(at);
                break;
            }
        }
        QTextDocument doc;
        rtf::readRtf(s, &doc);
        EXPECT_LE(doc.characterCount(), s.size() * 2 + 64) << "round " << round;
    }

    const QByteArray hostile[] = {
        "{\\rtf1 " + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}'),
        "{\\rtf1 " + QByteArray(100000, '}') + "x",
        "{\\rtf1 \\trowd" + QByteArray("\\cellx1").repeated(5000) + "\\intbl " + QByteArray("c\\cell ").repeated(3000),
        "{\\rtf1 \\trowd" + QByteArray("\\cellx1").repeated(70) + QByteArray("\\pard c\\cell ").repeated(3000),
        "{\\rtf1 \\intbl" + QByteArray("\\row x\\cell ").repeated(2000),
        "{\\rtf1 \\trowd\\trhdr" +
            QByteArray("\\clbrdrl\\brdrdb\\brdrw99999\\brdrcf99999\\clcbpat-5\\cellx7").repeated(5000) +
            QByteArray("\\intbl x\\cell ").repeated(3000) + QByteArray("\\row").repeated(3000),
        "{\\rtf1 \\u99999999999999999999 \\fs99999999999999 \\li-99999999999 x}",
        "{\\rtf1 \\bin4294967296 abc",
        "{\\rtf1 {\\fonttbl" + QByteArray("{\\f1 a;}").repeated(20000) + "}x}",
        "{\\rtf1 \\" + QByteArray(100000, 'a') + " x}",
        "{\\rtf1 " + QByteArray("\\pard\\intbl\\itap1 x\\par\\itap99999 y\\nestcell\\nestrow ").repeated(3000),
        "{\\rtf1 \\intbl" + QByteArray("\\itap8 x\\nestcell\\itap2 y\\nestrow ").repeated(3000),
    };
    for (const QByteArray &s : hostile) {
        QTextDocument doc;
        rtf::readRtf(s, &doc);
        EXPECT_LE(doc.characterCount(), s.size() * 2 + 64);
    }
}

// A pasted table of thousands of rows comes back row for row, and what follows it stays after it.
TEST(Rtf, ALongTableReadsBackWhole)
{
    QTextDocument doc;
    QTextCursor cur(&doc);
    cur.insertText(QStringLiteral("Season log"));
    QTextTable *t = cur.insertTable(2500, 3);
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < 3; ++c)
            t->cellAt(r, c).firstCursorPosition().insertText(QStringLiteral("%1.%2").arg(r).arg(c));
    cur.movePosition(QTextCursor::End);
    cur.insertText(QStringLiteral("After the table"));
    cur.insertTable(3, 2)->cellAt(2, 1).firstCursorPosition().insertText(QStringLiteral("last"));

    QTextDocument back;
    bool whole = false;
    ASSERT_TRUE(rtf::readRtf(rtf::writeRtf(doc), &back, &whole));
    EXPECT_TRUE(whole);
    QList<QTextTable *> tables;
    for (QTextFrame *f : back.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(f))
            tables << table;
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0]->rows(), 2500) << "no spare rows are left";
    EXPECT_EQ(tables[0]->columns(), 3);
    EXPECT_EQ(tables[1]->rows(), 3);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
}

TEST(Rtf, TellsWhetherTheDocumentWasReadToItsEnd)
{
    const struct {
        QByteArray rtf;
        bool read;
        bool whole;
    } cases[] = {
        {"{\\rtf1 Complete}", true, true},
        {"{\\rtf1 Cut sho", true, false},
        {"{\\rtf1{\\*\\unknown everything after a damage", true, false},
        {"{\\rtf1 \\bin99999 the rest is taken as binary}", true, false},
        {"{\\rtf1 " + QByteArray(500, '{') + "deep" + QByteArray(500, '}') + "}", true, true},
        {"not rich text", false, false},
        {QByteArray(), false, false},
    };
    for (const auto &c : cases) {
        QTextDocument doc;
        bool whole = !c.whole;
        EXPECT_EQ(rtf::readRtf(c.rtf, &doc, &whole), c.read) << c.rtf.left(40).constData();
        EXPECT_EQ(whole, c.whole) << c.rtf.left(40).constData();
    }
}

namespace {

// What the editor shows of a document, paragraph by paragraph: how many tables deep each lies, its list
// level and number, and its words (a picture is no text).
QString shownText(const QTextDocument &doc)
{
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        int depth = 0;
        for (QTextFrame *f = QTextCursor(b).currentFrame(); f && f != doc.rootFrame(); f = f->parentFrame())
            depth += qobject_cast<QTextTable *>(f) ? 1 : 0;
        out += QString(depth, QLatin1Char('>'));
        if (const QTextList *list = b.textList())
            out += QString(list->format().indent(), QLatin1Char(' ')) + list->itemText(b) + QLatin1Char('|');
        out += b.text().remove(QChar::ObjectReplacementCharacter) + QLatin1Char('\n');
    }
    return out;
}

QStringList wordsOf(const QTextDocument &doc)
{
    return doc.toPlainText().remove(QChar::ObjectReplacementCharacter).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// A table whose cell holds a table whose cell holds a table, `depth` deep, a word at each level.
void nestTables(QTextDocument *doc, int depth)
{
    QTextCursor cur(doc);
    for (int i = 0; i < depth; ++i) {
        cur.insertText(QStringLiteral("level%1").arg(i));
        QTextTable *t = cur.insertTable(1, 2);
        t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("beside%1").arg(i));
        cur = t->cellAt(0, 0).firstCursorPosition();
    }
}

} // namespace

// Whatever the editor holds is written in a form that reads back: every word, in its table cell however
// deep, at its list level and number. Tables deeper than the reader keeps come back as text in the deepest
// cell kept, every word in its order.
TEST(Rtf, EveryWordTheEditorShowsReadsBack)
{
    const struct {
        const char *name;
        std::function<void(QTextDocument *)> make;
        bool sameLook; // tables and lists as they were, not only the words
    } cases[] = {
        {"a table in a table cell",
         [](QTextDocument *doc) {
             doc->setHtml(QStringLiteral("<p>Before</p><table><tr><td>outer1</td><td><table><tr><td>innerone</td>"
                                         "<td>innertwo</td></tr><tr><td>innerthree</td><td></td></tr></table>"
                                         "after inner</td></tr><tr><td>outer3</td><td>outer4</td></tr></table>"
                                         "<p>After</p>"));
         },
         true},
        {"tables nested as deep as kept", [](QTextDocument *doc) { nestTables(doc, 8); }, true},
        {"300 nested tables", [](QTextDocument *doc) { nestTables(doc, 300); }, false},
        {"nested lists",
         [](QTextDocument *doc) {
             doc->setHtml(QStringLiteral("<ol><li>one<ol><li>one a</li><li>one b<ul><li>dot</li></ul></li></ol></li>"
                                         "<li>two</li><li>three<ol><li>three a</li></ol></li></ol><p>plain</p>"
                                         "<ul><li>bullet<ol><li>numbered under it</li></ol></li></ul>"));
         },
         true},
        {"a picture with no data",
         [](QTextDocument *doc) {
             QTextCursor cur(doc);
             cur.insertText(QStringLiteral("Logo "));
             QTextImageFormat image;
             image.setName(QStringLiteral("missing.png"));
             cur.insertImage(image);
             cur.insertText(QStringLiteral(" after the logo"));
             cur.insertBlock();
             cur.insertImage(image);
             cur.insertBlock();
             cur.insertText(QStringLiteral("last words"));
         },
         true},
        {"long runs of formatting",
         [](QTextDocument *doc) {
             QTextCursor cur(doc);
             for (int i = 0; i < 3000; ++i) {
                 QTextCharFormat f;
                 f.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
                 f.setFontItalic(i % 3 == 0);
                 f.setFontUnderline(i % 5 == 0);
                 f.setFontPointSize(6 + i % 40);
                 f.setForeground(QColor::fromRgb(QRgb(0x10101 * (i % 200))));
                 f.setBackground(QColor::fromRgb(QRgb(0xffffff - i)));
                 f.setFontFamilies({QStringLiteral("Font %1").arg(i % 50)});
                 cur.insertText(QStringLiteral("w%1{\\}\u00e9\u2014 ").arg(i), f);
                 if (i % 100 == 50)
                     cur.insertBlock();
             }
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        c.make(&doc);
        QTextDocument back;
        bool whole = false;
        ASSERT_TRUE(rtf::readRtf(rtf::writeRtf(doc), &back, &whole));
        EXPECT_TRUE(whole);
        if (c.sameLook) {
            EXPECT_EQ(shownText(back).toStdString(), shownText(doc).toStdString());
            EXPECT_EQ(back.toPlainText().remove(QChar::ObjectReplacementCharacter).toStdString(),
                      doc.toPlainText().remove(QChar::ObjectReplacementCharacter).toStdString());
        }
        EXPECT_EQ(wordsOf(back).join(QLatin1Char(' ')).toStdString(),
                  wordsOf(doc).join(QLatin1Char(' ')).toStdString());
    }
}

namespace {

// How far a document goes: its widest table, its tables' and lists' nesting.
struct Reach {
    int columns = 0;
    int tableDepth = 0;
    int listDepth = 0;
};

void reachOf(const QTextFrame *frame, int depth, Reach *r)
{
    for (const QTextFrame *child : frame->childFrames()) {
        const auto *table = qobject_cast<const QTextTable *>(child);
        if (table) {
            r->columns = std::max(r->columns, table->columns());
            r->tableDepth = std::max(r->tableDepth, depth + 1);
        }
        reachOf(child, table ? depth + 1 : depth, r);
    }
}

Reach reachOf(const QTextDocument &doc)
{
    Reach r;
    reachOf(doc.rootFrame(), 0, &r);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.textList())
            r.listDepth = std::max(r.listDepth, b.textList()->format().indent());
    return r;
}

bool withinReach(const Reach &r)
{
    return r.columns <= rtf::kMaxColumns && r.tableDepth <= rtf::kMaxTableDepth &&
           r.listDepth <= rtf::kMaxListLevel + 1;
}

} // namespace

// Random tables written whole, with spans, tables in cells, lists and other elements round them; `known`
// tells whether the generator knows how far they reach (no cell reaching into the rows below).
struct Made {
    QString html;
    int widest = 0;
    int depth = 0;
    qsizetype cells = 0;
    bool known = true;
};

void makeTable(QRandomGenerator &rng, int depth, Made *m)
{
    static const int spans[] = {1, 1, 1, 2, 9, 20, 40, 64};
    m->depth = std::max(m->depth, depth);
    const bool body = rng.bounded(2) == 0;
    m->html += body ? QStringLiteral("<table border=1><tbody>") : QStringLiteral("<table>");
    const int rows = 1 + int(rng.bounded(4));
    int widest = 0;
    for (int r = 0; r < rows; ++r) {
        m->html += QStringLiteral("<tr>");
        const int cells = 1 + int(rng.bounded(5));
        int width = 0;
        for (int c = 0; c < cells; ++c) {
            const int span = spans[rng.bounded(quint32(std::size(spans)))];
            width += span;
            m->html += QStringLiteral("<td colspan=\"%1\"").arg(span);
            if (rng.bounded(8) == 0) {
                m->html += QStringLiteral(" rowspan=3");
                m->known = false;
            }
            m->html += QStringLiteral(">x");
            // Tables go on inside the first cell, now and then deeper than kept.
            if (r == 0 && c == 0 && depth < 10 && rng.bounded(3) != 0)
                makeTable(rng, depth + 1, m);
            else
                switch (rng.bounded(6)) {
                case 1:
                    m->html += QStringLiteral("<div><b>y</b><br></div>");
                    break;
                case 2:
                    m->html += QStringLiteral("<ul><li>a</li><li>b<ol><li>c</li></ol></li></ul>");
                    break;
                default:
                    break;
                }
            m->html += QStringLiteral("</td>");
        }
        widest = std::max(widest, width);
        m->html += QStringLiteral("</tr>");
    }
    m->widest = std::max(m->widest, widest);
    m->cells += qsizetype(rows) * widest;
    m->html += body ? QStringLiteral("</tbody></table>") : QStringLiteral("</table>");
}

// HTML is told to be beyond the limits however its tags and spans are written; HTML within them is read by
// the editor within them too. Random tables, whole or with a tag taken out or put in twice, never pass the
// check and then read past the limits, and tables written whole pass it exactly when they keep to them.
TEST(RtfLimits, HtmlBeyondTheLimitsIsToldApartHoweverItIsWritten)
{
    const auto nested = [](const char *open, const char *close, int times) {
        return QString::fromLatin1(open).repeated(times) + QStringLiteral("x") +
               QString::fromLatin1(close).repeated(times);
    };
    const struct {
        QString html;
        bool within;
    } cases[] = {
        {QStringLiteral("<table><tr><td colspan=2147483647 rowspan=2147483647>x</td></tr></table>"), false},
        {QStringLiteral("<TABLE><TR><TD COLSPAN = '64'>x</TD></TR></TABLE>"), false},
        {QStringLiteral("<table><tr><th\ncolspan=\"99\">x</th></tr></table>"), false},
        {QStringLiteral("<table><tr><td colspan=\"&#57;&#57;\">x</td></tr></table>"), false},
        {QStringLiteral("<table><tr><td title='a > b' colspan=99>x</td></tr></table>"), false},
        {QStringLiteral("<table><tr><td colspan=x>x</td></tr></table>"), false},
        {QStringLiteral("<table><tr>") + QStringLiteral("<td>x</td>").repeated(64) + QStringLiteral("</tr></table>"),
         false},
        {nested("<table><tr><td>", "</td></tr></table>", rtf::kMaxTableDepth + 1), false},
        {nested("<table><tr><td>", "", 300), false},
        {nested("<ul><li>", "</li></ul>", rtf::kMaxListLevel + 2), false},
        {nested("<div>", "</div>", rtf::kMaxDepth + 1), false},
        {nested("<b>", "", rtf::kMaxDepth + 1), false},
        // What the editor mends by guesses of its own: a cell outside a row, a tag without a name.
        {QStringLiteral("<td colspan=40>a</td><td colspan=40>b</td>"), false},
        {QStringLiteral("<table><tr><td>a</td><<li><td colspan=40>b</td></tr></table>"), false},
        {QStringLiteral("<table><tr><td/><tr/></table>"), false},
        {QStringLiteral("<div><table><tr><td>a</div><td colspan=40>b</td></tr></table>"), false},
        {QStringLiteral("<table><tr><td colspan=63 rowspan=3>x</td></tr></table>"), true},
        {QStringLiteral("<!-- <td colspan=99> --><p>a<p>b<br><br/><img src=x></p>") +
             QStringLiteral("<li>x").repeated(500),
         true},
        {QStringLiteral("<table><tbody><tr><td colspan=-5>x</td><td colspan=\" 2 \">y</td></tr></tbody></table> "
                        "a < b"),
         true},
        {nested("<table><tr><td>", "</td></tr></table>", rtf::kMaxTableDepth), true},
        {nested("<ol><li>", "</li></ol>", rtf::kMaxListLevel + 1), true},
        {nested("<div>", "</div>", rtf::kMaxDepth), true},
        {QStringLiteral("<table><col width=5><tr>") + QStringLiteral("<td>x</td>").repeated(63) +
             QStringLiteral("</tr><tr><td>y</td></tr></table>"),
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.html.left(120).toStdString());
        EXPECT_EQ(rtf::htmlWithinLimits(c.html), c.within);
        if (c.within) {
            QTextDocument doc;
            doc.setHtml(c.html);
            EXPECT_TRUE(withinReach(reachOf(doc)));
        }
    }

    QRandomGenerator rng(20080107);
    for (int round = 0; round < 600; ++round) {
        Made made;
        makeTable(rng, 1, &made);
        const bool whole = round % 3 == 0;
        if (!whole) {
            // A tag taken out, or put in twice.
            const QList<qsizetype> tags = [&] {
                QList<qsizetype> at;
                for (qsizetype i = made.html.indexOf(u'<'); i >= 0; i = made.html.indexOf(u'<', i + 1))
                    at << i;
                return at;
            }();
            const qsizetype from = tags[rng.bounded(quint32(tags.size()))];
            const qsizetype length = made.html.indexOf(u'>', from) + 1 - from;
            const QString tag = made.html.mid(from, length);
            if (rng.bounded(2))
                made.html.remove(from, length);
            else
                made.html.insert(from, tag);
        }
        const bool passes = rtf::htmlWithinLimits(made.html);
        QTextDocument doc;
        doc.setHtml(made.html);
        const Reach r = reachOf(doc);
        if (passes) {
            EXPECT_TRUE(withinReach(r) && rtf::fitsAtCaret(doc))
                << made.html.toStdString() << "\ncolumns " << r.columns << ", tables " << r.tableDepth
                << " deep, lists " << r.listDepth << " deep";
        }
        if (whole && made.known) {
            EXPECT_EQ(passes, made.widest <= rtf::kMaxColumns && made.depth <= rtf::kMaxTableDepth &&
                                  made.cells <= rtf::kMaxInsertCells)
                << made.html.toStdString();
        }
    }
}

// A paragraph longer than the limit is broken into parts within it, after a blank near each part's end where
// there is one, never inside a surrogate pair, and no character is lost; plain text and a document break the
// same text alike, so that notes read either way compare equal.
TEST(RtfLimits, LongParagraphsBreakWithinTheLimitKeepingEveryCharacter)
{
    const int most = rtf::kMaxParagraphLength;
    const QString x(most, u'x');
    const QString smile = QStringLiteral("\U0001F600");
    const struct Case {
        const char *what;
        QString text;
        int broken;        // paragraphs broken
        QStringList parts; // the paragraphs after, when the case names them
    } cases[] = {
        {"at the limit", x, 0, {x}},
        {"one past it, without a blank", x + u'y', 1, {x, QStringLiteral("y")}},
        {"a surrogate pair across the limit",
         QString(most - 1, u'x') + smile + u'y',
         1,
         {QString(most - 1, u'x'), smile + u'y'}},
        {"a blank near the limit",
         QString(most - 10, u'x') + u' ' + QString(20, u'y'),
         1,
         {QString(most - 10, u'x') + u' ', QString(20, u'y')}},
        {"a blank far before the limit",
         QStringLiteral("a ") + x,
         1,
         {QStringLiteral("a ") + QString(most - 2, u'x'), QStringLiteral("xx")}},
        {"short paragraphs parted by CR LF", QStringLiteral("one\r\ntwo\r\n").repeated(most / 5), 0, {}},
        {"words three and a half limits long", QStringLiteral("abcd ").repeated(most * 7 / 10), 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString plain = c.text;
        EXPECT_EQ(rtf::breakLongParagraphs(plain), c.broken);
        QTextDocument doc;
        doc.setPlainText(c.text);
        EXPECT_EQ(rtf::breakLongParagraphs(&doc), c.broken);
        QStringList parts;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            parts << b.text();
        EXPECT_EQ(parts.join(QLatin1Char('\n')), QString(plain).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        if (!c.parts.isEmpty()) {
            EXPECT_EQ(parts, c.parts);
        }
        for (const QString &p : std::as_const(parts)) {
            EXPECT_LE(p.size(), most);
            EXPECT_FALSE(!p.isEmpty() && p.front().isLowSurrogate());
        }
        EXPECT_EQ(QString(plain).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')),
                  QString(c.text).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')));
    }

    // Inside a table cell, the cell's paragraph is broken within the cell.
    QTextDocument doc;
    QTextCursor at(&doc);
    QTextTable *table = at.insertTable(1, 2);
    table->cellAt(0, 1).firstCursorPosition().insertText(x + x);
    EXPECT_EQ(rtf::breakLongParagraphs(&doc), 1);
    EXPECT_EQ(table->rows() * table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 1).lastPosition() - table->cellAt(0, 1).firstPosition(), 2 * most + 1);
}

// A table's own width: a page-wide table read from a word processor's rich text fills the page, its cells,
// told only by their edges, sharing it in proportion (a single page-wide cell is one full-width cell, not a
// narrow one beside an empty space); a table of the editor's own keeps its width through writing and reading.
TEST(Rtf, ATableKeepsItsOwnWidthAndAPageWideCellFillsIt)
{
    using L = QTextLength;
    const struct Case {
        const char *what;
        QByteArray rtf;
        L width;
        QList<L> columns;
    } cases[] = {
        {"one page-wide cell",
         "{\\rtf1\\ansi\\trowd\\trftsWidth2\\trwWidth5000\\cellx4796\\pard\\intbl Full width cell\\cell\\row"
         "\\pard After\\par}",
         L(L::PercentageLength, 100),
         {L(L::PercentageLength, 100)}},
        {"two cells of a page-wide row",
         "{\\rtf1\\ansi\\trowd\\trftsWidth2\\trwWidth5000\\cellx2000\\cellx8000\\pard\\intbl Full width cell\\cell"
         " Wide\\cell\\row\\pard After\\par}",
         L(L::PercentageLength, 100),
         {L(L::PercentageLength, 25), L(L::PercentageLength, 75)}},
        {"a table of a fixed width",
         "{\\rtf1\\ansi\\trowd\\trftsWidth3\\trwWidth7200\\cellx4800\\pard\\intbl Full width cell\\cell\\row}",
         L(L::FixedLength, 480),
         {L(L::FixedLength, 320)}},
        {"a table whose width is not told",
         "{\\rtf1\\ansi\\trowd\\cellx4796\\pard\\intbl Full width cell\\cell\\row}",
         L(),
         {L(L::FixedLength, 4796 / 15.0)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument doc;
        ASSERT_TRUE(rtf::readRtf(c.rtf, &doc));
        QTextTable *table = firstTable(doc);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rows(), 1);
        EXPECT_EQ(table->columns(), int(c.columns.size()));
        EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Full width cell"));
        EXPECT_EQ(table->format().width(), c.width);
        EXPECT_EQ(table->format().columnWidthConstraints(), c.columns);

        // Written and read again, it is the same.
        QTextDocument again;
        ASSERT_TRUE(rtf::readRtf(rtf::writeRtf(doc), &again));
        QTextTable *back = firstTable(again);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->format().width(), c.width);
        EXPECT_EQ(back->format().columnWidthConstraints(), c.columns);
    }
}

// An empty paragraph keeps its own size through writing and reading, whatever the text around it: an empty
// line between lines of small type stays a small line.
TEST(Rtf, AnEmptyParagraphKeepsItsSize)
{
    for (const double size : {9.0, 20.0}) {
        SCOPED_TRACE(size);
        QTextDocument doc;
        QTextCursor at(&doc);
        QTextCharFormat f;
        f.setFontPointSize(size);
        at.insertText(QStringLiteral("Before"), f);
        at.insertBlock(QTextBlockFormat(), f);
        at.insertBlock(QTextBlockFormat(), f);
        at.insertText(QStringLiteral("After"), f);
        ASSERT_EQ(doc.blockCount(), 3);

        QTextDocument back;
        ASSERT_TRUE(rtf::readRtf(rtf::writeRtf(doc), &back));
        ASSERT_EQ(back.blockCount(), 3);
        EXPECT_EQ(back.findBlockByNumber(1).text(), QString());
        EXPECT_EQ(back.findBlockByNumber(1).charFormat().fontPointSize(), size);
        EXPECT_EQ(formatOf(back, QStringLiteral("After")).fontPointSize(), size);
    }
}
