// Lists printed through the one print entry: read back from the PDF with pdftotext and pdfinfo, from the
// web page with Qt's HTML reader, from the rich text and the Word file with the program's own RTF reader
// (and LibreOffice where installed); the preview window driven as a user drives it.
#include "core/Settings.h"
#include "core/globals.h"
#include "output/PageSetupDialog.h"
#include "output/PrintDocument.h"
#include "output/PrintFontDialog.h"
#include "output/PrintJob.h"
#include "output/frmPrint.h"
#include "platform/os/Process.h"
#include "platform/registry/Registry.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/PdfReading.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vtx::output;
using vtx::platform::ListView;
using vtx::platform::MessageBox;

namespace {

// Output that cannot be had, for instance because the program is absent, becomes an empty string.
// The readers below then find no match, and the assertions fail on missing text instead of needing
// error handling of their own.
QString run(const QString &program, const QStringList &arguments)
{
    return vtx::platform::os::runForOutput(program, arguments, 20000).value_or(QString());
}

// The page's words, single-spaced, ligatures spelt out.
QString pdfPageText(const QString &file, int page)
{
    // First and last page are the same number, so the text of one page comes back; the final "-"
    // sends it to standard output, where run() collects it.
    QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                     QString::number(page), file, QStringLiteral("-")});
    // simplified() turns line breaks and runs of spaces into one space, so a test can look for a
    // phrase that the layout has spread over two lines or set with wide gaps.
    return text.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl")).simplified();
}

// Returns -1 when pdfinfo prints no "Pages:" line, which no expected page count can equal, so an
// unreadable file fails the test.
int pdfPageCount(const QString &file)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The left edge, in points, of each word of page 1.
QMultiHash<QString, double> wordLefts(const QString &file)
{
    // With -bbox pdftotext writes a page of word elements with their coordinates in points from
    // the page's left edge, which is what makes column positions measurable.
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    // A word may stand on the page more than once, so a multi-hash keeps each position. value()
    // gives back the one inserted last, so look up words that occur once, such as a column
    // caption.
    QMultiHash<QString, double> lefts;
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        lefts.insert(m.captured(2), m.captured(1).toDouble());
    }
    return lefts;
}

// The words of page 1 with their left and right edges, in points, ligatures spelt out.
struct WordBox {
    QString text;
    double left, right;
};
// Unlike wordLefts() this keeps the words in the order pdftotext lists them and also gives the
// right edge, which right-aligned columns are measured by.
QList<WordBox> wordBoxes(const QString &file)
{
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    QList<WordBox> words;
    // The pattern relies on the attributes coming in the order xMin, yMin, xMax. The captures are
    // left edge, right edge and text, so the text is number 3 here.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(3);
        // Fonts may join letters into one character: "Offensive" can come back with U+FB00 and
        // "Efficiency" with U+FB03. Spelling them out lets the captions be compared with plain
        // literals.
        text.replace(QChar(0xFB00), QLatin1String("ff")).replace(QChar(0xFB01), QLatin1String("fi"));
        text.replace(QChar(0xFB02), QLatin1String("fl")).replace(QChar(0xFB03), QLatin1String("ffi"));
        words.append({text, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// The cells of the first table of a document, row by row.
QList<QStringList> tableCells(const QTextDocument &doc)
{
    // Stays empty when the document has no table directly under its root frame, so callers assert
    // the row count before they index into the result.
    QList<QStringList> rows;
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        // Frames that are not tables are passed over, so a framed text ahead of the table does not
        // hide it.
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor cursor(cell.firstCursorPosition());
                // The selection runs from the first to the last cursor position inside the cell,
                // which takes its whole text without spilling into the next cell.
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
        // Stops after the first table found, so a later table cannot add rows to the result.
        break;
    }
    return rows;
}

// Gives each test a settings store and an output folder of its own, fixed program globals and a
// list to print. The print flags and settings are process-wide, so a test that skipped this set-up
// would depend on the tests run before it.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so
        // TearDown may rely on nothing that is set below this line.
        if (vtx::platform::os::findProgram(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        // The store is moved to the temporary folder before Reset_Print_Settings() runs, so that
        // the reset and the tests' own Write_Setting calls act on this folder.
        vtx::platform::Registry::setStoreFolder(m_settings.path());
        // Nobody is there to answer a message box; the tests read what was reported from
        // shownMessages() instead. The list is cleared next so that counts start from zero.
        MessageBox::setUnattended(true);
        MessageBox::clearShownMessages();
        // These two values turn up in the printed text: the date in the "(as of ...)" heading,
        // both in the "Created using ..." footer line. The tests compare with the literal wording,
        // so a change here must be made there too.
        vtx::core::g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
        vtx::core::g_DatafileDate = QStringLiteral("November 10, 2007");
        vtx::core::Reset_Print_Settings();
        vtx::core::g_WordVersion = -1; // looked for again with each test's own programs
        vtx::platform::closeModalsAtOnce();
    }
    void TearDown() override
    {
        // Handlers installed by the tests capture local variables by reference. Going back to the
        // standard one here keeps a later dialog from calling into a test that has already
        // returned.
        vtx::platform::closeModalsAtOnce();
        vtx::platform::Registry::setStoreFolder(QString());
    }

    // A list as the list windows fill one: a name column, a number column printed at a fixed width, and
    // a note column.
    void fill(int rows, const QString &tag = {})
    {
        // The tag "Landscape" makes the list print across the page; with an empty tag it follows
        // the stored orientation.
        m_list.setTag(tag);
        auto headers = m_list.columnHeaders();
        // The asterisk is there to be removed: the caption must print as "Team". Since this method
        // appends columns, it is to be called once for a list.
        headers.add(QString(), QStringLiteral("Team*"), 2000);
        // The digits at the start of the key give the printed width, 1800 twips, in place of the
        // 600 twips on screen. The right alignment also matters to tests that measure edges.
        headers.add(QStringLiteral("1800Widen"), QStringLiteral("Wins"), 600, vtx::platform::ColumnAlignment::Right);
        headers.add(QString(), QStringLiteral("Note"), 3000);
        auto items = m_list.listItems();
        // Rows count from 1 and carry their number in each cell, so row 2 reads "Team2", "2",
        // "note2" and a test can tell from any cell which row it found. With 0 rows the list has
        // its headers alone.
        for (int r = 1; r <= rows; ++r) {
            auto item = items.add(QString(), QStringLiteral("Team%1").arg(r));
            item.listSubItems().add(QString::number(r));
            item.listSubItems().add(QStringLiteral("note%1").arg(r));
        }
    }

    // The path lies in a temporary folder that goes away with the fixture. The file itself is not
    // created here.
    QString file(const char *name) const { return m_files.filePath(QLatin1String(name)); }

    // No word processor to be found: the Word kind is the rich text under the .doc name.
    vtx::test::ScopedEnv withoutWordProcessor() const
    {
        // Forgets any earlier search result, then points PATH at a folder that is never created.
        // Keep the returned guard in a named variable: PATH is changed for as long as it lives,
        // and a discarded guard would restore it at once. The poppler tools are also looked up by
        // name, so read PDFs outside its scope.
        vtx::core::g_WordVersion = -1;
        return vtx::test::ScopedEnv("PATH", m_files.filePath(QStringLiteral("no-programs")));
    }

    static void exportTo(int &flag, QString &path, const QString &target, QWidget *object, const QString &title)
    {
        // The flag passed in is a reference to one of these four globals, so the clearing has to
        // come before the assignment. With the order turned round, the job would have no export
        // kind set.
        g_ExportPDF = g_ExportHTML = g_ExportRTF = g_ExportDOC = 0;
        flag = -1;
        path = target;
        // The last argument 0 goes straight to the output; the preview tests pass -1 instead.
        Print_Object(object, title, 0);
    }

    // Two folders rather than one: a test counts the files left in the output folder, and stored
    // settings would disturb that count.
    QTemporaryDir m_settings, m_files;
    ListView m_list;
};

TEST_F(PrintTest, ListPrintsPageByPageWithTitleHeaderFooterAndWidths)
{
    // 150 rows are enough to need at least three landscape pages, so there is a first page, a
    // middle one and a last one to look at.
    fill(150, QStringLiteral("Landscape"));
    const QString pdf = file("teams.pdf");
    exportTo(g_ExportPDF, g_ExportPDFFile, pdf, &m_list, QStringLiteral("Big East Teams"));
    ASSERT_TRUE(Print_Succeeded());
    EXPECT_EQ(g_ExportPDF, 0) << "the flags live for one job";

    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch());
    // pdfinfo gives width before height, so a landscape page has the larger number first.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "a list tagged Landscape";

    const QString first = pdfPageText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Big East Teams"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("(as of November 10, 2007)")));
    // The first page shows neither the "(continued)" mark nor a page number; the loop below
    // expects both from page 2 on.
    EXPECT_FALSE(first.contains(QStringLiteral("(continued)")));
    EXPECT_FALSE(first.contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(
        first.contains(QStringLiteral("Created using Varsitex Football 2008 (Datafile Date of November 10, 2007)")));
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Team")) && text.contains(QStringLiteral("Wins")) &&
                    text.contains(QStringLiteral("Note")))
            << "header row on page " << page;
        EXPECT_FALSE(text.contains(QStringLiteral("Team*"))) << "asterisks are not printed";
        if (page > 1) {
            EXPECT_TRUE(text.contains(QStringLiteral("Big East Teams (as of November 10, 2007) (continued)"))) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(page))) << page;
        }
    }
    // The last row has to be on the last page, which shows that no rows are lost at the page
    // breaks.
    EXPECT_TRUE(pdfPageText(pdf, pages).contains(QStringLiteral("Team150")));

    // The name column prints at its on-screen 2000 twips (100 points); "1800Widen" at 1800 twips (90
    // points), whatever its width on screen.
    const auto lefts = wordLefts(pdf);
    const double team = lefts.value(QStringLiteral("Team")), note = lefts.value(QStringLiteral("Note"));
    // Both captions are left-aligned, so the distance between their left edges is the width of the
    // two columns between them: 2000 / 20 + 1800 / 20 = 190 points. "Wins" is right-aligned, so
    // its left edge would say nothing about where its column starts.
    EXPECT_NEAR(note - team, 100 + 90, 1.0);
}

TEST_F(PrintTest, NarrowColumnsPrintTheirCaptionsWholeWithinTheirColumns)
{
    // Captions whose words are wider than their columns on paper: each prints whole, between the column's
    // neighbours, over its own numbers.
    auto headers = m_list.columnHeaders();
    const auto right = vtx::platform::ColumnAlignment::Right;
    // At 20 twips to the point, the 600-twip columns below are 30 points wide on screen, less than
    // a word like "Efficiency" needs in the header type.
    headers.add(QString(), QStringLiteral("Team"), 2000);
    headers.add(QString(), QStringLiteral("Games"), 500, right);
    headers.add(QString(), QStringLiteral("Offensive Points"), 600, right);
    headers.add(QString(), QStringLiteral("Pass Efficiency Defense"), 600, right);
    headers.add(QString(), QStringLiteral("Note"), 3000);
    auto item = m_list.listItems().add(QString(), QStringLiteral("West Virginia"));
    for (const char *cell : {"12", "31.5", "120.4", "x"})
        item.listSubItems().add(QLatin1String(cell));
    const QString pdf = file("narrow.pdf");
    exportTo(g_ExportPDF, g_ExportPDFFile, pdf, &m_list, QStringLiteral("Statistics"));
    ASSERT_TRUE(Print_Succeeded());

    const QList<WordBox> words = wordBoxes(pdf);
    // Gives the first word that matches exactly. A missing word records a failure without ending
    // the test, and the empty box returned lets the remaining captions still be checked.
    const auto find = [&](const char *text) {
        for (const WordBox &w : words)
            if (w.text == QLatin1String(text))
                return w;
        ADD_FAILURE() << text << " is not printed whole";
        return WordBox{QString(), 0, 0};
    };
    const struct {
        // Three places for up to three words; a caption of two words leaves the last pointer null,
        // and the loop skips it.
        const char *caption[3];
        const char *after;  // the number of the column before
        const char *number; // the column's own number
    } columns[] = {{{"Offensive", "Points"}, "12", "31.5"}, {{"Pass", "Efficiency", "Defense"}, "31.5", "120.4"}};
    for (const auto &column : columns) {
        // The numbers are right-aligned, so their right edges mark where their columns end. For
        // "Offensive Points" the room runs from the right edge of "12" to the right edge of
        // "31.5".
        const double from = find(column.after).right, to = find(column.number).right;
        for (const char *text : column.caption) {
            if (!text)
                continue;
            const WordBox w = find(text);
            EXPECT_GE(w.left, from) << text << " runs into the column before";
            // One point of tolerance for the difference between the bold caption's glyph edges and
            // those of the number below it.
            EXPECT_LE(w.right, to + 1) << text << " runs past its column";
        }
    }
}

// Ten columns captioned "Efficiency" need about 6.1 inches of page at the header's 8 points (the word,
// Arial bold, and the cell's padding, per column). On a page whose margins leave more, the type keeps its
// size; on one that leaves less, the type of the whole table gets smaller until every caption fits its
// column whole, none over another.
TEST_F(PrintTest, ATableTooWideForItsWordsGetsSmallerTypeNotCutWords)
{
    auto headers = m_list.columnHeaders();
    // The first column is captioned "Team" but holds the word "Efficiency" in its one cell, so all
    // ten columns have to make room for that word, nine in the header and one in the body.
    headers.add(QString(), QStringLiteral("Team"), 300);
    for (int c = 0; c < 9; ++c)
        headers.add(QString(), QStringLiteral("Efficiency"), 300, vtx::platform::ColumnAlignment::Right);
    auto item = m_list.listItems().add(QString(), QStringLiteral("Efficiency"));
    for (int c = 0; c < 9; ++c)
        item.listSubItems().add(QString::number(100 + c));
    // The wide pages come first on purpose: they establish the full type height that the narrow
    // ones are measured against. pageWidth is 8.5 less both margins, for example 8.5 - 2 * 0.95 =
    // 6.6, and serves only to name the case in a failure.
    const struct {
        const char *left, *right; // margins on Letter paper, 8.5 inches wide
        double pageWidth;         // what the margins leave
        bool smaller;
    } cases[] = {{"0.50", "0.50", 7.5, false},
                 {"0.95", "0.95", 6.6, false},
                 {"1.45", "1.45", 5.6, true},
                 {"2.00", "2.00", 4.5, true}};
    double fullHeight = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pageWidth);
        // Margins are stored as text in inches. They are written before the export because the job
        // reads its page from the stored settings.
        vtx::core::Write_Setting(QStringLiteral("Printing"), QStringLiteral("MarginLeft"), QLatin1String(c.left));
        vtx::core::Write_Setting(QStringLiteral("Printing"), QStringLiteral("MarginRight"), QLatin1String(c.right));
        const QString pdf = file("efficiency.pdf");
        exportTo(g_ExportPDF, g_ExportPDFFile, pdf, &m_list, QStringLiteral("Statistics"));
        ASSERT_TRUE(Print_Succeeded());
        const QList<vtx::test::PdfWord> words = vtx::test::pdfWords(pdf);
        QList<QRectF> captions;
        for (const auto &w : words)
            if (w.text == QLatin1String("Efficiency"))
                captions << w.box;
        // Nine captions and one cell make ten. A word that was cut or broken over two lines would
        // not equal "Efficiency" and would be missing from the count.
        EXPECT_EQ(captions.size(), 10) << "every caption and the cell print whole";
        EXPECT_EQ(vtx::test::overlappingWords(words).join(QLatin1String(", ")).toStdString(), "");
        for (const QRectF &box : std::as_const(captions))
            EXPECT_GE(box.left(), 72 * std::stod(c.left) - 1) << "inside the margins";
        // The height of a word's box grows and shrinks with its type size, so it stands in for the
        // font size, which the word list does not give.
        const double height = captions.isEmpty() ? 0 : captions.first().height();
        if (!c.smaller) {
            fullHeight = std::max(fullHeight, height);
            EXPECT_NEAR(height, fullHeight, 0.1) << "the type keeps its size";
        } else {
            // At least 3 percent lower, so that a rounding difference between two files does not
            // pass for smaller type.
            EXPECT_LT(height, fullHeight * 0.97) << "the type gets smaller";
        }
    }
}

TEST_F(PrintTest, CellWithSeparatorsPrintsInItsOwnCell)
{
    fill(0);
    // "|" and ";" could be taken for column and row separators if the table were passed on as
    // delimited text. Each must arrive as ordinary text in the cell it was put in.
    auto item = m_list.listItems().add(QString(), QStringLiteral("A|B;C"));
    item.listSubItems().add(QStringLiteral("7"));
    item.listSubItems().add(QStringLiteral("x; y"));
    exportTo(g_ExportHTML, g_ExportHTMLFile, file("t.html"), &m_list, QStringLiteral("Odd cells"));
    ASSERT_TRUE(Print_Succeeded());
    QFile f(file("t.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    const QList<QStringList> rows = tableCells(doc);
    // One header row and one body row. A semicolon read as the end of a row would make more of
    // them.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringList({"Team", "Wins", "Note"}));
    EXPECT_EQ(rows[1], QStringList({"A|B;C", "7", "x; y"}));

    // The same cell goes through the PDF as well, since the web page and the drawn page are
    // different outputs of the one table.
    exportTo(g_ExportPDF, g_ExportPDFFile, file("t.pdf"), &m_list, QStringLiteral("Odd cells"));
    EXPECT_TRUE(pdfPageText(file("t.pdf"), 1).contains(QStringLiteral("A|B;C")));
}

TEST_F(PrintTest, IconColumnKeyWordsToolTipsAndEmptyLists)
{
    auto headers = m_list.columnHeaders();
    headers.add(QString(), QStringLiteral(" "), 300);              // an icon column
    headers.add(QStringLiteral("Rank"), QStringLiteral("#"), 500); // a key word prints as the header
    headers.add(QString(), QStringLiteral("  Team**"), 2000);
    // Exports the list afresh and reads the cells back on each call, so the same lambda serves for
    // the empty list and again after a row has been added.
    const auto read = [this] {
        exportTo(g_ExportHTML, g_ExportHTMLFile, file("l.html"), &m_list, QStringLiteral("Teams"));
        QFile f(file("l.html"));
        f.open(QIODevice::ReadOnly);
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(f.readAll()));
        return tableCells(doc);
    };
    // Three columns on screen give two on paper: the one with a blank caption is left out, "Rank"
    // replaces "#", and "  Team**" loses its spaces and asterisks.
    EXPECT_EQ(read(), QList<QStringList>({{"Rank", "Team"}})) << "no rows: the header row alone";

    // The text "icon" belongs to the column that is not printed, so it must not appear in the
    // result below.
    auto item = m_list.listItems().add(QString(), QStringLiteral("icon"));
    item.setForeColor(Qt::red);
    item.listSubItems().add(QStringLiteral("1"));
    // The cell has no text of its own, only the tool tip, and that is what has to be printed in
    // its place.
    item.listSubItems().add(QString(), QString(), 0, QStringLiteral("Not Applicable"));
    EXPECT_EQ(read(), QList<QStringList>({{"Rank", "Team"}, {"1", "Not Applicable"}}));
}

// The edges of a cell that carry a line, as "t", "l", "b" and "r".
QString lineEdges(const QTextTableCell &cell)
{
    // An edge counts when its style is present and is not None. The letters come out in the fixed
    // order t, l, b, r whatever the cell holds, so a top and left line always read "tl" and can be
    // compared as text.
    const QTextFormat f = cell.format();
    QString out;
    for (auto [property, letter] :
         {std::pair{QTextFormat::TableCellTopBorderStyle, 't'}, std::pair{QTextFormat::TableCellLeftBorderStyle, 'l'},
          std::pair{QTextFormat::TableCellBottomBorderStyle, 'b'},
          std::pair{QTextFormat::TableCellRightBorderStyle, 'r'}})
        if (f.hasProperty(property) && f.intProperty(property) != QTextFrameFormat::BorderStyle_None)
            out += QLatin1Char(letter);
    return out;
}

TEST_F(PrintTest, RichTextAndWordFilesHoldTheTable)
{
    // Has to live to the end of the test: without it an installed word processor could turn t.doc
    // into a real Word file, which the rich text reader below does not read.
    const auto programs = withoutWordProcessor();
    fill(3);
    // List items count from 1, so this is the second team, found again as rows[2] behind the
    // header row. Braces and backslash are control characters in rich text and ñ is outside ASCII,
    // so the text survives only if the writer escapes it.
    m_list.listItems().item(2).setText(QStringLiteral("Señor {x} \\y"));
    // Every line (the default), and a box with lines between rows only.
    const QList<QPair<int, QList<QStringList>>> borders = {
        {TableBorderAll, {{"tl", "tl", "tlr"}, {"tl", "tl", "tlr"}, {"tl", "tl", "tlr"}, {"tlb", "tlb", "tlbr"}}},
        {TableBorderBoxRows, {{"tl", "t", "tr"}, {"tl", "t", "tr"}, {"tl", "t", "tr"}, {"tlb", "tb", "tbr"}}},
    };
    // A line between two cells belongs to the cell to its right or below it. With full borders the
    // inner cells therefore have "tl", the last column adds "r" and the last row adds "b". In the
    // box with row lines, "l" and "r" appear in the outer columns alone, so the header row reads
    // "tl", "t", "tr".
    for (const auto &[border, edges] : borders) {
        vtx::core::Write_Setting(QStringLiteral("Printing"), QStringLiteral("TableBorderMode"), border);
        // Pointers to the globals, because the loop has to set the real flag and path of each kind
        // through exportTo(), not copies of them.
        for (auto [flag, path, name] : {std::tuple{&g_ExportRTF, &g_ExportRTFFile, "t.rtf"},
                                        std::tuple{&g_ExportDOC, &g_ExportDOCFile, "t.doc"}}) {
            exportTo(*flag, *path, file(name), &m_list, QStringLiteral("Teams"));
            ASSERT_TRUE(Print_Succeeded()) << name;
            QFile f(file(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray rtf = f.readAll();
            EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << name;
            QTextDocument doc;
            ASSERT_TRUE(vtx::platform::rtf::readRtf(rtf, &doc)) << name;
            const QList<QStringList> rows = tableCells(doc);
            ASSERT_EQ(rows.size(), 4) << name;
            EXPECT_EQ(rows[0], QStringList({"Team", "Wins", "Note"}));
            EXPECT_EQ(rows[2], QStringList({"Señor {x} \\y", "2", "note2"}));
            EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Created using Varsitex Football 2008")));

            // value(0) yields null when the document has no frames, and the cast yields null when
            // the first one is no table; the assertion catches both before the table is used.
            const QTextTable *table = qobject_cast<QTextTable *>(doc.rootFrame()->childFrames().value(0));
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->format().headerRowCount(), 1) << "the header row repeats on every page";
            QList<QStringList> lines;
            for (int r = 0; r < table->rows(); ++r) {
                lines.append(QStringList());
                for (int c = 0; c < table->columns(); ++c)
                    lines.last() << lineEdges(table->cellAt(r, c));
            }
            EXPECT_EQ(lines, edges) << name << " border " << border;
            EXPECT_EQ(table->cellAt(0, 1).format().background().color(), QColor(192, 192, 192)) << "header shade";
        }
    }
}

TEST_F(PrintTest, RichTextAndPicturesReachTheRichTextFile)
{
    QTextEdit box;
    // One line with bold and plain runs and one plain line, so that both paragraph breaks and
    // character formats have something to lose on the way.
    vtx::platform::rtf::readRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Ohio State} 24\\par Michigan 14\\par}",
                                box.document());
    exportTo(g_ExportRTF, g_ExportRTFFile, file("box.rtf"), &box, QStringLiteral("Box Score"));
    ASSERT_TRUE(Print_Succeeded());
    QFile f(file("box.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextDocument doc;
    ASSERT_TRUE(vtx::platform::rtf::readRtf(f.readAll(), &doc));
    // The title must stand on a line of its own and the two scores on consecutive lines after it.
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Box Score\n")) &&
                doc.toPlainText().contains(QStringLiteral("\nOhio State 24\nMichigan 14")))
        << doc.toPlainText().toStdString();
    // The offset in the plain text serves as the document position here, and findBlock() gives the
    // paragraph that holds it.
    const QTextBlock scores = doc.findBlock(doc.toPlainText().indexOf(QStringLiteral("Ohio")));
    // A fragment ends where the format changes. The first one is "Ohio State" without " 24", which
    // shows that the bold ends where it did in the original.
    EXPECT_EQ(scores.begin().fragment().text(), QStringLiteral("Ohio State"));
    EXPECT_EQ(scores.begin().fragment().charFormat().fontWeight(), QFont::Bold);

    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::red);
    QLabel label;
    label.setPixmap(pixmap);
    exportTo(g_ExportRTF, g_ExportRTFFile, file("picture.rtf"), &label, QStringLiteral("Window"));
    ASSERT_TRUE(Print_Succeeded());
    QFile p(file("picture.rtf"));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QByteArray rtf = p.readAll();
    // The picture is expected as PNG with its size in pixels, the same 30 by 20 as the pixmap
    // above.
    const qsizetype at = rtf.indexOf("{\\pict\\pngblip\\picw30\\pich20");
    ASSERT_GE(at, 0);
    // The picture's hex digits begin on the line after its control words and run to the closing
    // brace. fromHex() skips line breaks among them, so the data may be wrapped.
    const qsizetype start = rtf.indexOf('\n', at) + 1;
    const QImage back = QImage::fromData(QByteArray::fromHex(rtf.mid(start, rtf.indexOf('}', start) - start)));
    EXPECT_EQ(back.size(), QSize(30, 20));
    // Reading back one pixel shows that the image has content and is not merely a blank of the
    // right size.
    EXPECT_EQ(back.pixelColor(5, 5), QColor(Qt::red));
}

// The rich text of the Word kind marks the header row to repeat on each page; the word processor, where one
// is installed, makes of it a Word file that it opens again with the table, every value and the lines.
// Whether it honours the repeat mark on import is its own business.
TEST_F(PrintTest, OfficeSuiteOpensTheWordFile)
{
    fill(3);
    {
        // The braces end the guard's life before the search for LibreOffice further down, which
        // needs the real PATH again.
        const auto programs = withoutWordProcessor();
        exportTo(g_ExportDOC, g_ExportDOCFile, file("t.doc"), &m_list, QStringLiteral("Teams"));
        ASSERT_TRUE(Print_Succeeded());
        QFile written(file("t.doc"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray rtf = written.readAll();
        // \trhdr is the rich text mark for a table row that repeats at the top of each page.
        const qsizetype headerRow = rtf.indexOf("\\trhdr");
        ASSERT_GE(headerRow, 0) << "the header row repeats on every page";
        EXPECT_EQ(rtf.count("\\trhdr"), 1) << "only the header row repeats";
        // "Team1" is searched for rather than "Team", since the latter is in the header row itself
        // and in the title "Teams".
        EXPECT_LT(headerRow, rtf.indexOf("Team1")) << "the repeated row is the one before the first team";
    }

    const QString office = vtx::platform::os::findProgram(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    // The export above looked for a word processor while PATH was hidden. Forgetting that result
    // makes the next export look again with the real one.
    vtx::core::g_WordVersion = -1;
    MessageBox::clearShownMessages();
    exportTo(g_ExportDOC, g_ExportDOCFile, file("w.doc"), &m_list, QStringLiteral("Teams"));
    ASSERT_TRUE(Print_Succeeded());
    // A message here would mean that the conversion was reported as failed, so its text is printed
    // with the failure.
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << MessageBox::shownMessages().value(0).text.toStdString();
    QFile word(file("w.doc"));
    ASSERT_TRUE(word.open(QIODevice::ReadOnly));
    EXPECT_TRUE(word.read(8).startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) << "a Word file, not rich text";
    QDir(m_files.path()).mkdir(QStringLiteral("out"));
    // A profile folder of its own keeps the conversion apart from the user's LibreOffice settings
    // and from an instance that is already running.
    const QString profile = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("profile"))).toString();
    vtx::platform::os::runForOutput(office,
                                    {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                     QStringLiteral("--convert-to"), QStringLiteral("fodt"), QStringLiteral("--outdir"),
                                     m_files.filePath(QStringLiteral("out")), file("w.doc")},
                                    120000);
    // LibreOffice keeps the base name and changes the extension, so w.doc arrives in the output
    // folder as w.fodt. That is a single XML file and can be searched as text.
    QFile converted(m_files.filePath(QStringLiteral("out/w.fodt")));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << "LibreOffice could not open the file";
    const QString xml = QString::fromUtf8(converted.readAll());
    // The angle brackets on both sides demand the whole text of an element. Without them "Team"
    // would also be satisfied by "Team1".
    for (const char *value : {"Team", "Wins", "Note", "Team1", "Team2", "Team3", "note1", "note2", "note3"})
        EXPECT_TRUE(xml.contains(QLatin1Char('>') + QLatin1String(value) + QLatin1Char('<'))) << value;
    for (int wins = 1; wins <= 3; ++wins)
        EXPECT_TRUE(xml.contains(QStringLiteral(">%1<").arg(wins))) << wins;
    // Accepts one border on all sides or a separate top border, because either is a valid way to
    // write the lines.
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("fo:border(-top)?=\"[^\"]*solid"))));
}

TEST_F(PrintTest, WebPageWrapsTheTableByAlignment)
{
    fill(2);
    // The stored alignment is a number, 1 for left, 2 for centre and 3 for right, and the web page
    // has to spell it as the matching word.
    for (auto [alignment, word] : {std::pair{1, "LEFT"}, std::pair{2, "CENTER"}, std::pair{3, "RIGHT"}}) {
        vtx::core::Write_Setting(QStringLiteral("Printing"), QStringLiteral("Alignment"), alignment);
        exportTo(g_ExportHTML, g_ExportHTMLFile, file("a.html"), &m_list, QStringLiteral("Teams"));
        QFile f(file("a.html"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        // The table tag must follow the DIV directly, so the alignment is that of the whole table
        // and not of text in front of it.
        EXPECT_TRUE(html.contains(QStringLiteral("<DIV ALIGN=%1><TABLE ").arg(QLatin1String(word)))) << word;
        EXPECT_TRUE(html.contains(QStringLiteral("</TABLE></DIV>")));
        EXPECT_TRUE(html.contains(QStringLiteral("Created using Varsitex Football 2008")))
            << "the export's own footer line";
    }
}

TEST_F(PrintTest, PdfOverAnExistingFileReplacesItWholeOrNotAtAll)
{
    fill(5);
    // Names a temporary file made by replacing ".pdf" could have clashed with.
    for (const char *name : {"old.pdf", "report.PDF", "x.pdf.pdf"}) {
        const QString target = file(name);
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A long run of one letter makes the old content easy to recognise: if the file were
        // written over without being cut to its new length, the rest of the run would still be
        // there.
        old.write(QByteArray(200000, 'o'));
        old.close();
        exportTo(g_ExportPDF, g_ExportPDFFile, target, &m_list, QStringLiteral("Teams"));
        ASSERT_TRUE(Print_Succeeded()) << name;
        QFile now(target);
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        const QByteArray bytes = now.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << name;
        // A few dozen of the letters in a row would not come from the new document, but any
        // remainder of the old 200000 would contain them.
        EXPECT_FALSE(bytes.contains("ooooooooooooooooooooooooooooooooooooo")) << name;
        EXPECT_EQ(pdfPageCount(target), 1) << name;
    }
    // The three targets are the only files this test puts in the folder, so a fourth would be a
    // leftover of the writing.
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files).size(), 3) << "no temporary file is left behind";

    // A target that cannot be written: the job says so, as a file that cannot be written, and reports no
    // success.
    QDir(m_files.path()).mkdir(QStringLiteral("folder.pdf"));
    MessageBox::clearShownMessages();
    exportTo(g_ExportPDF, g_ExportPDFFile, file("folder.pdf"), &m_list, QStringLiteral("Teams"));
    EXPECT_FALSE(Print_Succeeded());
    // Exactly one message: the failure is neither swallowed nor reported twice.
    ASSERT_EQ(MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(MessageBox::shownMessages().last().text.startsWith(QStringLiteral("Unable to export data to file")));
    EXPECT_TRUE(MessageBox::shownMessages().last().text.contains(file("folder.pdf")));
    // Still three after the failure. The folder itself is not counted, because the listing is
    // limited to files.
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files).size(), 3);
}

// Works on PrintDocument directly and needs neither pdftotext nor stored settings, so it stands
// outside the fixture and runs even where those tests are skipped.
TEST(PrintDocumentBorders, EveryTableAndPageBorderStyleDrawsItsOwnLines)
{
    // Draws the same small document each time, with just the two border styles varying, so a
    // difference between two images can come from nothing else. The columns are 1440 twips, one
    // inch, wide.
    const auto render = [](int table, int page) {
        PrintDocument doc;
        doc.pageBorder = page;
        PrintTable t;
        t.columns = {PrintColumn{Qt::AlignLeft, 1440}, PrintColumn{Qt::AlignRight, 1440}};
        t.header = QStringList{QStringLiteral("A"), QStringLiteral("B")};
        t.rows = {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3"), QStringLiteral("4")}};
        t.headerFont = t.bodyFont = printFont(QStringLiteral("Arial"), 8);
        t.headerColor = t.bodyColor = Qt::black;
        t.border = table;
        doc.blocks.emplace_back(t);
        return doc.pageImage(1, 72);
    };
    QList<QImage> images;
    // Each style is compared with those drawn before it, which covers every pair once. A style
    // added to the enumeration without drawing code of its own would match an earlier one and fail
    // here.
    for (int style = 0; style < TableBorderStyleCount; ++style) {
        const QImage image = render(style, PageBorderNone);
        for (int other = 0; other < images.size(); ++other)
            EXPECT_NE(image, images[other]) << "table border " << style << " draws as " << other;
        images << image;
    }
    // Emptied so that the page borders are compared among themselves and the indexes in the
    // failure text are page border styles.
    images.clear();
    for (int style = 0; style < PageBorderStyleCount; ++style) {
        const QImage image = render(TableBorderNone, style);
        for (int other = 0; other < images.size(); ++other)
            EXPECT_NE(image, images[other]) << "page border " << style << " draws as " << other;
        images << image;
    }
}

TEST_F(PrintTest, PreviewPagesZoomsAndKeepsBlackChosenForAFont)
{
    fill(200);
    int pages = 0;
    QString label, twoPages;
    bool navigation = false;
    // The handler is called for each modal dialog and its return value becomes the dialog's
    // result. It is entered a second time from within itself when the colour button opens the font
    // dialog, so it first finds out which dialog it has.
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *window = qobject_cast<frmPrint *>(d);
        if (!window) { // the font dialog: black
            auto *font = qobject_cast<PrintFontDialog *>(d);
            font->setColor(Qt::black);
            return int(QDialog::Accepted);
        }
        // Values are copied out while the window exists and checked after Print_Object() has
        // returned.
        pages = window->vspMain->pageCount();
        label = window->lblPage->text();
        navigation = window->scrPage->isEnabled();
        window->cboZoom->setCurrentIndex(10); // Two Pages
        // With two pages side by side, page 3 is shown together with page 4, hence the label
        // "Pages 3-4" expected below.
        window->setCurrentPage(3);
        twoPages = window->lblPage->text();
        window->tbrTools[1]->buttons().item(QStringLiteral("forecolor")).action()->trigger();
        window->cboTableBorder->setCurrentIndex(4);
        // The preview is left with Rejected, yet the choices made in it are expected in the store:
        // they are kept as they are made and not on some confirmation.
        return int(QDialog::Rejected);
    });
    // Starts from red so that the stored value has to change. Black is the number 0, which is
    // easily mistaken for "no colour chosen".
    vtx::core::Write_Setting(QStringLiteral("Printing"), QStringLiteral("HeaderFontForeColor"), 255); // red
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    EXPECT_TRUE(Print_Succeeded());
    EXPECT_GE(pages, 4);
    // The label was read before the zoom changed, so it names a single page.
    EXPECT_EQ(label, QStringLiteral("Page 1 of %1").arg(pages));
    EXPECT_TRUE(navigation);
    EXPECT_EQ(twoPages, QStringLiteral("Pages 3-4 of %1").arg(pages));
    const auto stored = [](const char *key) {
        return vtx::core::Read_Setting(QStringLiteral("Printing"), QLatin1String(key));
    };
    EXPECT_EQ(stored("HeaderFontForeColor"), "0") << "black is kept as black";
    EXPECT_EQ(stored("BodyFontForeColor"), "0");
    EXPECT_EQ(stored("ZoomMode"), "10");
    EXPECT_EQ(stored("TableBorderMode"), "4");
}

TEST_F(PrintTest, OnePageListHasNoNavigationAndRichTextPrints)
{
    fill(2);
    // Starts as true, the value the test does not want, so that a preview that never opened would
    // fail the check.
    bool navigation = true;
    QString label;
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *window = qobject_cast<frmPrint *>(d);
        navigation = window->scrPage->isEnabled() || window->cmdButton[0]->isEnabled();
        label = window->lblPage->text();
        QTest::keyClick(window, Qt::Key_O, Qt::AltModifier); // copies the page
        return int(QDialog::Rejected);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    EXPECT_FALSE(navigation);
    EXPECT_EQ(label, "Page 1 of 1");
    const QImage copied = QApplication::clipboard()->image();
    // 8.5 inches at 96 dots are 816 pixels; 700 leaves room for a somewhat different page width
    // while ruling out a small thumbnail.
    EXPECT_GT(copied.width(), 700) << "a letter page at 96 dots an inch";
    EXPECT_GT(copied.height(), copied.width());

    QTextEdit notes;
    // The bold word splits the first paragraph into three runs, which have to print on one line
    // with their spaces kept.
    notes.setHtml(QStringLiteral("<p>First <b>bold</b> note</p><p>Second note</p>"));
    exportTo(g_ExportPDF, g_ExportPDFFile, file("notes.pdf"), &notes, QStringLiteral("Notes"));
    ASSERT_TRUE(Print_Succeeded());
    const QString text = pdfPageText(file("notes.pdf"), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("First bold note")) && text.contains(QStringLiteral("Second note")))
        << text.toStdString();

    QLabel picture;
    QPixmap pixmap(120, 80);
    pixmap.fill(Qt::red);
    picture.setPixmap(pixmap);
    exportTo(g_ExportPDF, g_ExportPDFFile, file("picture.pdf"), &picture, QStringLiteral("Picture"));
    EXPECT_TRUE(Print_Succeeded());
    // The picture is smaller than a page, so it must not bring a second, empty one with it.
    EXPECT_EQ(pdfPageCount(file("picture.pdf")), 1);
}

TEST_F(PrintTest, PanelShowsEveryToolbarWholeAtTheFirstRunSize)
{
    fill(2);
    vtx::core::Write_Setting(QStringLiteral("Windows"), QStringLiteral("PrintWidth"), 7065);
    vtx::core::Write_Setting(QStringLiteral("Windows"), QStringLiteral("PrintHeight"), 8070);
    QStringList squeezed;
    // Starts from a style other than the expected one, so the check passes only if the handler has
    // read the button.
    Qt::ToolButtonStyle printStyle = Qt::ToolButtonIconOnly;
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *window = qobject_cast<frmPrint *>(d);
        window->show();
        // Sizes are settled when the window is shown and its pending layout events are handled.
        // Heights read before that would not be the ones the user sees.
        QApplication::processEvents();
        // A bar lower than its size hint has its buttons cut off. Hidden bars are skipped, and a
        // squeezed one is named by the key of its first button.
        for (vtx::platform::ToolBar *bar : {window->tbrPrint, window->tbrCopy, window->tbrTools[0],
                                            window->tbrTools[1], window->tbrTools[2], window->tbrTools[3]})
            if (bar->isVisible() && bar->height() < bar->sizeHint().height())
                squeezed << bar->buttons().item(1).key();
        auto *print = qobject_cast<QToolButton *>(
            window->tbrPrint->widgetForAction(window->tbrPrint->buttons().item(1).action()));
        printStyle = print->toolButtonStyle();
        return int(QDialog::Rejected);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(printStyle, Qt::ToolButtonTextBesideIcon) << "the caption stands beside its picture";
}

TEST_F(PrintTest, GoToPageTakesANumberInRangeAndOtherwiseTheNearestEnd)
{
    fill(200);
    struct Case {
        int from;
        const char *answer;
        int page;
    };
    // Start page, answer typed, page expected. -1 stands for the last page, whose number is not
    // known until the list is laid out. The empty answer stands for Cancel and leaves page 3 where
    // it is, while "-4" goes to page 1.
    const Case cases[] = {{1, "3", 3}, {2, "0", 1}, {2, "999", -1}, {3, "", 3}, {3, "-4", 1}};
    QList<int> pages;
    int count = 0;
    QString answer;
    vtx::platform::setModalHandler([&](QDialog *d) {
        // This branch runs nested inside the click() below, when the button opens its input box.
        if (auto *box = qobject_cast<QInputDialog *>(d)) {
            box->setTextValue(answer);
            return int(answer.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        }
        auto *window = qobject_cast<frmPrint *>(d);
        count = window->vspMain->pageCount();
        for (const Case &c : cases) {
            window->setCurrentPage(c.from);
            // Set before the click, because the box opens and is answered before click() returns.
            answer = QLatin1String(c.answer);
            window->cmdButton[0]->click();
            pages << window->currentPage();
        }
        return int(QDialog::Rejected);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    // Also stops the test when the preview never opened, before the loop reads entries that are
    // not there.
    ASSERT_EQ(pages.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pages[i], cases[i].page < 0 ? count : cases[i].page) << "answer " << cases[i].answer;
}

// The title's box takes several lines: Return starts a new one, Ctrl+Return (or Ctrl+Enter on the keypad)
// confirms the box as OK does; Esc leaves the title as it was.
TEST_F(PrintTest, EditTitleTextTakesLinesWithReturnAndConfirmsWithCtrlReturn)
{
    fill(2);
    const struct Case {
        const char *what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool confirmed;
    } cases[] = {
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, true},
        {"Ctrl+Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, true},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString before, after;
        // -1 is neither Accepted nor Rejected, so it marks a box that never opened or that the key
        // did not close.
        int boxResult = -1;
        vtx::platform::setModalHandler([&](QDialog *d) {
            if (auto *box = qobject_cast<QInputDialog *>(d)) {
                // The box has to be visible for keys to reach it as they do for a user, and for
                // isVisible() below to tell whether the last key closed it.
                box->show();
                auto *lines = box->findChild<QPlainTextEdit *>();
                if (!lines)
                    return int(QDialog::Rejected);
                lines->setFocus();
                // With the old title selected, the typing replaces it instead of adding to it.
                lines->selectAll();
                QTest::keyClicks(lines, QStringLiteral("First line"));
                // Plain Return must stay inside the text. If it confirmed the box, the title would
                // end after "First line".
                QTest::keyClick(lines, Qt::Key_Return);
                QTest::keyClicks(lines, QStringLiteral("Second line"));
                QTest::keyClick(lines, Qt::Key(c.key), c.modifiers);
                // Hiding is what shows that the key itself closed the box. Its result alone would
                // not, since a box that is still open also has one.
                boxResult = box->isVisible() ? -1 : box->result();
                return box->result();
            }
            auto *window = qobject_cast<frmPrint *>(d);
            before = window->m_TitleText;
            window->tbrTools[0]->buttons().item(QStringLiteral("edit")).action()->trigger();
            // trigger() returns after the nested box is done, so the title read here already holds
            // the new text, or the old one after Esc.
            after = window->m_TitleText;
            return int(QDialog::Rejected);
        });
        Print_Object(&m_list, QStringLiteral("Teams"), -1);
        if (c.confirmed) {
            EXPECT_EQ(boxResult, int(QDialog::Accepted)) << "the box is still open";
            EXPECT_EQ(after, QStringLiteral("First line\nSecond line"));
        } else {
            EXPECT_EQ(boxResult, int(QDialog::Rejected));
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(PrintTest, GridPrintsLandscapeWithoutPageSetupAndLeavesTheOrientationAlone)
{
    vtx::platform::GridView grid;
    // Fourteen columns and no "Landscape" tag: the turning of the page has to come from the object
    // being a grid.
    grid.setCols(14);
    grid.setRows(6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 14; ++c)
            grid.setTextMatrix(r, c, QString::number(r * c));
    bool setupHidden = false;
    // Starts as portrait so that landscape can only come from the preview's document.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *window = qobject_cast<frmPrint *>(d);
        setupHidden = window->cmdButton[1]->isHidden();
        orientation = window->document().pageLayout.orientation();
        return int(QDialog::Rejected);
    });
    Print_Object(&grid, QStringLiteral("Statistics"), -1);
    EXPECT_TRUE(setupHidden);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    // The stored orientation is still 0, portrait: the grid turns its own page and leaves the
    // user's choice for lists untouched.
    EXPECT_EQ(vtx::core::Read_Setting(QStringLiteral("Printing"), QStringLiteral("Orientation")), "0");
}

// The page size of a PDF's first page in points, as pdfinfo reads it.
QSizeF pdfPageSize(const QString &file)
{
    // Without a match the result is the invalid QSizeF, -1 by -1, which satisfies neither the
    // sizes nor the width and height comparisons of the tests.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                       .match(run(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Page Setup works without an installed printer (the program then prints to a PDF file): the paper,
// orientation and margins chosen apply to the preview and to what Print writes, and the next preview
// starts with them. A Cancel changes nothing.
TEST_F(PrintTest, PageSetupAppliesToThePreviewAndThePrintoutWithOrWithoutAPrinter)
{
    fill(3);
    const QString printed = file("printed.pdf");
    struct Seen {
        QPageLayout before, after;
    } seen;
    bool cancel = false;
    // Three dialogs pass through here, two of them nested: the preview opens Page Setup through
    // its button and then the print dialog through Print_Document(). Both calls return after the
    // inner dialog has been answered.
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *window = qobject_cast<frmPrint *>(d)) {
            seen.before = window->document().pageLayout;
            window->cmdButton[1]->click(); // Page Setup...
            seen.after = window->document().pageLayout;
            // The second run is about the stored settings, so it prints nothing and leaves the
            // first printout alone.
            if (!cancel)
                window->Print_Document();
            return int(QDialog::Rejected);
        }
        if (auto *setup = qobject_cast<PageSetupDialog *>(d)) {
            if (cancel) {
                // Changes a choice before cancelling, so that the test can tell a dropped change
                // from no change at all.
                setup->optPortrait->setChecked(true);
                return int(QDialog::Rejected);
            }
            // Looks the paper up by the code stored with the entry, so the test does not depend on
            // the order of the list.
            setup->cboPaper->setCurrentIndex(setup->cboPaper->findData(9)); // A4
            setup->optLandscape->setChecked(true);
            // The boxes are in the order left, top, right, bottom, as the margins checked below
            // show: index 0 becomes 1.25 on the left and index 3 becomes 1 at the bottom.
            setup->txtMargin[0]->setValue(1.25);
            setup->txtMargin[3]->setValue(1);
            return int(QDialog::Accepted);
        }
        if (auto *dialog = qobject_cast<QPrintDialog *>(d)) {
            // Sends the print to a file, so the test needs no printer and can measure the page
            // that was written.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(printed);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    EXPECT_EQ(seen.before.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(seen.after.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(seen.after.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(seen.after.margins(QPageLayout::Inch), QMarginsF(1.25, 0.5, 0.5, 1));
    const QSizeF page = pdfPageSize(printed);
    // A4 is 210 by 297 mm, or 595.28 by 841.89 points; landscape puts the longer side across.
    EXPECT_NEAR(page.width(), 841.89, 1) << "A4 landscape, not Letter portrait";
    EXPECT_NEAR(page.height(), 595.28, 1);
    EXPECT_TRUE(pdfPageText(printed, 1).contains(QStringLiteral("Team3")));

    // Kept for the next preview; the Cancel of its Page Setup changes nothing.
    cancel = true;
    Print_Object(&m_list, QStringLiteral("Teams"), -1);
    // "before" is now what the second preview opened with, so these lines check what the first one
    // left in the store.
    EXPECT_EQ(seen.before.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(seen.before.margins(QPageLayout::Inch), QMarginsF(1.25, 0.5, 0.5, 1));
    EXPECT_EQ(seen.after.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(vtx::core::Read_Setting(QStringLiteral("Printing"), QStringLiteral("PaperSize")), "9");
    EXPECT_EQ(vtx::core::Read_Setting(QStringLiteral("Printing"), QStringLiteral("Orientation")), "1");
    EXPECT_EQ(vtx::core::Read_Setting(QStringLiteral("Printing"), QStringLiteral("MarginLeft")), "1.25");
}

// The orientation chosen in Page Setup holds for the next preview of the list and its printout, with the
// dialog saying what the page shows; a list made for landscape shows and says landscape until a choice is
// made, and merely viewing it turns no other list.
TEST_F(PrintTest, PageSetupOrientationHoldsForTheNextPreviewAndTheDialogSaysWhatThePageShows)
{
    struct Seen {
        QPageLayout::Orientation page = QPageLayout::Portrait;
        bool dialogSaysLandscape = false;
    };
    QList<Seen> seen;
    // Empty means that Page Setup is cancelled; otherwise it holds the orientation to choose
    // there.
    std::optional<QPageLayout::Orientation> choose;
    const QString printed = file("printed.pdf");
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *window = qobject_cast<frmPrint *>(d)) {
            // The entry has to be added before the click, because the Page Setup branch writes
            // into seen.last() while the click is still running.
            seen.append({window->document().pageLayout.orientation(), false});
            window->cmdButton[1]->click(); // Page Setup...
            window->Print_Document();
            return int(QDialog::Rejected);
        }
        if (auto *setup = qobject_cast<PageSetupDialog *>(d)) {
            // Read before anything is chosen, so it is what the dialog itself offered for this
            // page.
            seen.last().dialogSaysLandscape = setup->optLandscape->isChecked();
            if (!choose)
                return int(QDialog::Rejected);
            setup->cboPaper->setCurrentIndex(setup->cboPaper->findData(9)); // A4
            (*choose == QPageLayout::Landscape ? setup->optLandscape : setup->optPortrait)->setChecked(true);
            return int(QDialog::Accepted);
        }
        if (auto *dialog = qobject_cast<QPrintDialog *>(d)) {
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(printed);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    ListView wide;
    wide.setTag(QStringLiteral("Landscape"));
    wide.columnHeaders().add(QString(), QStringLiteral("Team"), 2000);
    wide.listItems().add(QString(), QStringLiteral("Team1"));
    fill(3);

    const auto preview = [&](ListView *list) {
        // Removes the last printout first. If the new print failed, the old file would otherwise
        // be measured in its place.
        QFile::remove(printed);
        Print_Object(list, QStringLiteral("Teams"), -1);
        return pdfPageSize(printed);
    };
    // Nothing chosen yet: each list its own way, and the dialog agrees.
    QSizeF page = preview(&wide);
    EXPECT_EQ(seen.last().page, QPageLayout::Landscape);
    EXPECT_TRUE(seen.last().dialogSaysLandscape);
    EXPECT_GT(page.width(), page.height());
    // The list without a tag comes after the landscape one on purpose: if viewing stored the
    // orientation, this list would now be turned as well.
    page = preview(&m_list);
    EXPECT_EQ(seen.last().page, QPageLayout::Portrait) << "viewing a landscape list turns no other";
    EXPECT_FALSE(seen.last().dialogSaysLandscape);
    EXPECT_LT(page.width(), page.height());

    // Landscape chosen for the list: this preview, the next one and their printouts.
    choose = QPageLayout::Landscape;
    page = preview(&m_list);
    EXPECT_NEAR(page.width(), 841.89, 1);
    // From here Page Setup is cancelled again, so the landscape seen next comes from the store.
    choose.reset();
    page = preview(&m_list);
    EXPECT_EQ(seen.last().page, QPageLayout::Landscape);
    EXPECT_TRUE(seen.last().dialogSaysLandscape);
    EXPECT_NEAR(page.width(), 841.89, 1) << "A4 landscape, not portrait";
    EXPECT_NEAR(page.height(), 595.28, 1);
    exportTo(g_ExportPDF, g_ExportPDFFile, file("saved.pdf"), &m_list, QStringLiteral("Teams"));
    EXPECT_NEAR(pdfPageSize(file("saved.pdf")).width(), 841.89, 1) << "a PDF saved without a preview too";

    // Portrait chosen for the landscape list holds for it as well.
    choose = QPageLayout::Portrait;
    preview(&wide);
    choose.reset();
    page = preview(&wide);
    EXPECT_EQ(seen.last().page, QPageLayout::Portrait);
    EXPECT_FALSE(seen.last().dialogSaysLandscape);
    EXPECT_NEAR(page.width(), 595.28, 1);
}

// The margins never meet: each stops where the opposite one leaves an inch of page.
TEST(PageSetupDialogMargins, EachStopsWhereTheOppositeLeavesAnInch)
{
    // The margins are given as left, top, right, bottom, so the right one, opposite the box tested
    // here, is 0.5.
    PageSetupDialog dialog({11, QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.75)}); // A5, 5.83 in wide
    // 9 is more than the page is wide. The box takes the largest value allowed instead, 5.83 - 1 -
    // 0.5 = 4.33 inches.
    dialog.txtMargin[0]->setValue(9);
    EXPECT_NEAR(dialog.txtMargin[0]->value(), 5.83 - 1 - 0.5, 0.01);
    dialog.optLandscape->setChecked(true); // now 8.27 in across: room again, the value stays
    dialog.txtMargin[0]->setValue(9);
    // The limit follows the orientation: 8.27 - 1 - 0.5 = 6.77 inches. Had it stayed at the
    // portrait limit, the value would still be 4.33.
    EXPECT_NEAR(dialog.txtMargin[0]->value(), 8.27 - 1 - 0.5, 0.01);
    EXPECT_EQ(dialog.chosen().orientation, QPageLayout::Landscape);
    EXPECT_EQ(dialog.chosen().paperCode, 11);
}

TEST_F(PrintTest, PrintingGoesThroughThePrintDialogAndACancelClaimsNothing)
{
    fill(2);
    Print_Object(&m_list, QStringLiteral("Teams"), 0); // the test main cancels every dialog
    // A cancelled print counts as not succeeded, although no error is reported for it.
    EXPECT_FALSE(Print_Succeeded());
    EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "a cancel is silent";

    const QString printed = file("printed.pdf");
    vtx::platform::setModalHandler([&](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        // Any other dialog is turned down, so the print reaches the file through the print dialog
        // or not at all.
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(printed);
        return int(QDialog::Accepted);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), 0);
    EXPECT_TRUE(Print_Succeeded());
    const QString text = pdfPageText(printed, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Team2"))) << text.toStdString();
    // The footer on paper is worded differently from that of the exported files, which say
    // "Created using".
    EXPECT_TRUE(text.contains(QStringLiteral("Printed from Varsitex Football 2008"))) << "paper says Printed from";
}

TEST_F(PrintTest, SecondPrintWhileTheFirstIsUnderwaySaysSoAndStartsNothing)
{
    fill(2);
    // Set by the preview branch and used by the nested print dialog branch, which is handed the
    // print dialog and has no other way to reach the window.
    frmPrint *preview = nullptr;
    int printDialogs = 0;
    vtx::platform::setModalHandler([&](QDialog *d) {
        if (auto *window = qobject_cast<frmPrint *>(d)) {
            preview = window;
            window->Print_Document();
            return int(QDialog::Rejected);
        }
        // At this point the first Print_Document() is still waiting for its dialog, which is
        // exactly when a second call has to be turned away.
        if (qobject_cast<QPrintDialog *>(d)) {
            ++printDialogs;
            preview->Print_Document(); // Print pressed again while the first print asks for its printer
        }
        // The print dialog is cancelled in the end. A cancel is silent, so the single message
        // expected below can come only from the second Print.
        return int(QDialog::Rejected);
    });
    Print_Object(&m_list, QStringLiteral("Teams"), -1);

    EXPECT_EQ(printDialogs, 1) << "the second Print opens no second dialog";
    const auto shown = MessageBox::shownMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, MessageBox::Exclamation);
    EXPECT_TRUE(shown[0].text.startsWith(
        QLatin1String("Cannot start a new document while another document is being created.")));
    EXPECT_TRUE(shown[0].text.endsWith(
        QLatin1String("Please check your printer connections and settings and try again.")));
}

} // namespace
