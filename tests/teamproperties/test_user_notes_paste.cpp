// What the User Notes take in from the clipboard, a drop, an imported file or the stored notes on the sample
// datafiles: rich text and HTML within the limits go in with their formatting; tables spanning or nesting
// past them, or more cells than can be laid out at once, go in as plain words; text too large to lay out at
// once does not go in, pasted or imported, and the user is told; a paragraph too long to lay out at each key
// is broken into shorter ones, however it comes in, and the user is told.

#include "teamproperties/UserNotesPane.h"
#include "teamproperties/UserNotesStore.h"

#include "core/globals.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBox.h"
#include "support/TeamPropertiesTest.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using vtx::platform::MessageBox;
using vtx::teamproperties::UserNotesPane;
namespace rtf = vtx::platform::rtf;

namespace {

struct Tables {
    int count = 0;
    int widest = 0;
    int deepest = 0;
    qsizetype cells = 0;
};

void countTables(const QTextFrame *frame, int depth, Tables *t)
{
    for (const QTextFrame *child : frame->childFrames()) {
        int inner = depth;
        if (const auto *table = qobject_cast<const QTextTable *>(child)) {
            ++t->count;
            inner = depth + 1;
            t->widest = std::max(t->widest, table->columns());
            t->deepest = std::max(t->deepest, inner);
            t->cells += qsizetype(table->rows()) * table->columns();
        }
        countTables(child, inner, t);
    }
}

// Whether the document names a picture or background to be loaded by the editor.
bool namesPictures(const QTextDocument *doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            return true;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat() ||
                it.fragment().charFormat().hasProperty(QTextFormat::BackgroundImageUrl))
                return true;
    }
    std::function<bool(const QTextFrame *)> inFrames = [&](const QTextFrame *frame) {
        for (const QTextFrame *child : frame->childFrames()) {
            if (child->frameFormat().hasProperty(QTextFormat::BackgroundImageUrl))
                return true;
            if (const auto *table = qobject_cast<const QTextTable *>(child))
                for (int r = 0; r < table->rows(); ++r)
                    for (int c = 0; c < table->columns(); ++c)
                        if (table->cellAt(r, c).format().hasProperty(QTextFormat::BackgroundImageUrl))
                            return true;
            if (inFrames(child))
                return true;
        }
        return false;
    };
    return inFrames(doc->rootFrame());
}

QString repeated(const QString &piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// An RTF table of `rows` rows of four cells.
QByteArray rtfTable(int rows)
{
    QByteArray out = "{\\rtf1\\ansi Box scores\\par\\trowd\\cellx2000\\cellx4000\\cellx6000\\cellx8000 ";
    for (int r = 0; r < rows; ++r)
        out += "7\\cell 14\\cell 21\\cell 28\\cell\\row ";
    return out + "\\pard Final\\par}";
}

void drop(QTextEdit *box, QMimeData *data)
{
    const QPoint at = box->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &move);
    QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &dropped);
}

class UserNotesPasteTest : public vtx::test::TeamPropertiesTest<> {};

// Each text is pasted with Ctrl+V over the whole of the notes (or dropped on them), then saved. Nothing
// waits for a paint: the document and the stored notes are read back at once, so a paste that would
// freeze the editor shows as a table past the limits or notes grown large.
TEST_F(UserNotesPasteTest, TextBeyondTheLimitsGoesInPlainOrNotAtAllAndTheUserIsTold)
{
    const int past = int(rtf::kMaxInputSize) + 1;
    // A picture on this computer, named by pasted HTML.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    const struct Case {
        const char *what;
        std::function<QMimeData *()> data;
        bool byDrop;
        const char *shown;   // words the notes hold after it
        bool rich;           // its tables came in as tables
        const char *message; // the start of the message the user is given; nullptr for none
    } cases[] = {
        {"a cell spanning every column and row",
         [] {
             auto *d = new QMimeData;
             d->setHtml(QStringLiteral("<html><body><table><tr><td colspan=2147483647 rowspan=2147483647>Spanned "
                                       "cell</td></tr></table></body></html>"));
             d->setText(QStringLiteral("Spanned cell"));
             return d;
         },
         false, "Spanned cell", false, nullptr},
        {"the same, dropped",
         [] {
             auto *d = new QMimeData;
             d->setHtml(QStringLiteral("<table><tr><td colspan=\"99999\">Dropped cell</td></tr></table>"));
             d->setText(QStringLiteral("Dropped cell"));
             return d;
         },
         true, "Dropped cell", false, nullptr},
        {"twelve tables one inside another",
         [] {
             auto *d = new QMimeData;
             d->setHtml(repeated(QStringLiteral("<table><tr><td>Level "), 12) + QStringLiteral("Innermost") +
                        repeated(QStringLiteral("</td></tr></table>"), 12));
             d->setText(QStringLiteral("Innermost"));
             return d;
         },
         false, "Innermost", false, nullptr},
        {"a row of a hundred cells",
         [] {
             auto *d = new QMimeData;
             d->setHtml(QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>Wide</td>"), 100) +
                        QStringLiteral("</tr></table>"));
             d->setText(QStringLiteral("Wide row"));
             return d;
         },
         false, "Wide row", false, nullptr},
        {"lists twenty deep",
         [] {
             auto *d = new QMimeData;
             d->setHtml(repeated(QStringLiteral("<ul><li>Point "), 20) + repeated(QStringLiteral("</li></ul>"), 20));
             d->setText(QStringLiteral("Deep points"));
             return d;
         },
         false, "Deep points", false, nullptr},
        {"rich text with more cells than are laid out at once",
         [] {
             auto *d = new QMimeData;
             d->setData(QStringLiteral("text/rtf"), rtfTable(rtf::kMaxInsertCells / 4 + 10));
             d->setText(QStringLiteral("Box scores as words"));
             return d;
         },
         false, "Box scores as words", false, nullptr},
        {"a web page too large whose words are few",
         [past] {
             auto *d = new QMimeData;
             d->setHtml(QStringLiteral("<table><tr><td>Few words</td></tr></table><!--") + QString(past, u'x') +
                        QStringLiteral("-->"));
             d->setText(QStringLiteral("Few words"));
             return d;
         },
         false, "Few words", false, nullptr},
        {"rich text too large with no words beside it",
         [past] {
             auto *d = new QMimeData;
             d->setData(QStringLiteral("text/rtf"), "{\\rtf1 Kept notes{\\*\\unread " + QByteArray(past, 'x') + "}}");
             return d;
         },
         false, "", false, "The text is too large to paste here: at most 4 MB of text can be pasted"},
        {"pictures and backgrounds named by their file",
         [picture] {
             auto *d = new QMimeData;
             d->setHtml(QStringLiteral("<p>Pictured <img src=\"%1\"> words</p><table background=\"%1\"><tr><td "
                                       "background=\"%1\" style=\"background-image: url(%1)\">Backed cell</td></tr>"
                                       "</table>")
                            .arg(picture));
             d->setText(QStringLiteral("Pictured words Backed cell"));
             return d;
         },
         false, "Backed cell", true, nullptr},
        {"tables within the limits",
         [] {
             auto *d = new QMimeData;
             d->setHtml(QStringLiteral("<table><tr><td colspan=2>Two columns</td></tr><tr><td>a</td><td><table>"
                                       "<tr><td>Inner</td></tr></table></td></tr></table>"));
             d->setText(QStringLiteral("Two columns a Inner"));
             return d;
         },
         false, "Two columns", true, nullptr},
    };
    auto *pane = openTab<UserNotesPane>(9);
    ASSERT_NE(pane, nullptr);
    window->show();
    QTextEdit *box = pane->rtfNotes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        box->setFocus();
        box->selectAll();
        MessageBox::clearShownMessages();
        QMimeData *data = c.data();
        if (c.byDrop) {
            drop(box, data);
            delete data;
        } else {
            QApplication::clipboard()->setMimeData(data);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        const QString shown = box->toPlainText();
        EXPECT_TRUE(shown.contains(QLatin1String(c.shown))) << shown.left(200).toStdString();
        Tables tables;
        countTables(box->document()->rootFrame(), 0, &tables);
        EXPECT_EQ(tables.count > 0, c.rich) << tables.count << " tables";
        EXPECT_LE(tables.widest, rtf::kMaxColumns);
        EXPECT_LE(tables.deepest, rtf::kMaxTableDepth);
        EXPECT_LE(tables.cells, rtf::kMaxInsertCells);
        EXPECT_FALSE(namesPictures(box->document()));
        const QList<MessageBox::Shown> told = MessageBox::shownMessages();
        if (c.message) {
            EXPECT_EQ(told.size(), 1);
            EXPECT_TRUE(told.value(0).text.startsWith(QLatin1String(c.message))) << told.value(0).text.toStdString();
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.value(0).text.toStdString();
        }

        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        const std::optional<QString> stored = vtx::teamproperties::loadUserNotes(vtx::test::kWestVirginia);
        EXPECT_LT(stored.value_or(QString()).size(), 20000);
    }
}

// One paragraph three and a half times as long as a paragraph may be, its words unknown to the speller, comes
// in every way the notes take text: it is broken into paragraphs within the limit at its blanks, keeping
// every character, and the user is told. Text that joins a paragraph at the caret counts with it.
TEST_F(UserNotesPasteTest, AParagraphTooLongIsBrokenHoweverItComesIn)
{
    const QString words = QStringLiteral("abcd ").repeated(rtf::kMaxParagraphLength * 7 / 10);
    const QString half = QStringLiteral("efgh ").repeated(rtf::kMaxParagraphLength / 8);
    QTemporaryDir folder;
    const QString textFile = folder.filePath(QStringLiteral("notes.txt"));
    const QString rtfFile = folder.filePath(QStringLiteral("notes.rtf"));
    vtx::test::writeFile(textFile, words.toUtf8());
    vtx::test::writeFile(rtfFile, "{\\rtf1\\ansi " + words.toLatin1() + "}");
    const auto pasted = [](std::function<void(QMimeData *)> fill) {
        return [fill](UserNotesPane *p) {
            auto *d = new QMimeData;
            fill(d);
            QApplication::clipboard()->setMimeData(d);
            QTest::keyClick(p->rtfNotes, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto imported = [](const QString &file, int filter) {
        return [file, filter](UserNotesPane *p) {
            vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{file, filter}});
            MessageBox::setNextAnswers({MessageBox::Yes});
            p->tbrRTFToolbar->buttons().item(QStringLiteral("import")).action()->trigger();
        };
    };
    const struct Case {
        const char *what;
        QString before; // the notes before, the caret at their middle
        std::function<void(UserNotesPane *)> bringIn;
        QString after; // the notes' text after, its paragraphs joined
    } cases[] = {
        {"pasted as plain text", QString(), pasted([&](QMimeData *d) { d->setText(words); }), words},
        {"pasted as HTML", QString(),
         pasted([&](QMimeData *d) { d->setHtml(QStringLiteral("<p>") + words + QStringLiteral("</p>")); }), words},
        {"pasted as rich text", QString(),
         pasted([&](QMimeData *d) { d->setData(QStringLiteral("text/rtf"), "{\\rtf1 " + words.toLatin1() + "}"); }),
         words},
        {"dropped", QString(),
         [&](UserNotesPane *p) {
             QMimeData data;
             data.setText(words);
             drop(p->rtfNotes, &data);
         },
         words},
        {"pasted into a paragraph it makes too long", half, pasted([&](QMimeData *d) { d->setText(half); }),
         half + half},
        {"imported as text", QStringLiteral("Old notes"), imported(textFile, 1), words},
        {"imported as rich text", QStringLiteral("Old notes"), imported(rtfFile, 2), words},
    };
    auto *pane = openTab<UserNotesPane>(9);
    ASSERT_NE(pane, nullptr);
    window->show();
    QTextEdit *box = pane->rtfNotes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        box->setPlainText(c.before);
        QTextCursor middle(box->document());
        middle.setPosition(int(c.before.size() / 2));
        box->setTextCursor(middle);
        box->setFocus();
        MessageBox::clearShownMessages();
        c.bringIn(pane);

        const QTextDocument *doc = box->document();
        int longest = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            longest = std::max(longest, b.length() - 1);
        EXPECT_LE(longest, rtf::kMaxParagraphLength);
        EXPECT_GT(doc->blockCount(), c.after.size() / rtf::kMaxParagraphLength);
        EXPECT_EQ(doc->toPlainText().remove(QLatin1Char('\n')).trimmed(), c.after.trimmed());
        QStringList told;
        for (const MessageBox::Shown &m : MessageBox::shownMessages())
            if (m.title != QLatin1String("Confirm Replacement"))
                told << m.text;
        EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(told.value(0).startsWith(QLatin1String("Paragraphs longer than 10,000 characters")))
            << told.value(0).toStdString();
    }
}

// Notes stored with such a paragraph, as rich text or as plain text, open with it broken, and the user is told.
TEST_F(UserNotesPasteTest, StoredNotesWithAParagraphTooLongOpenWithItBroken)
{
    const QString words = QStringLiteral("Scouting notes without a break ").repeated(1000);
    for (const QString &stored : {QStringLiteral("{\\rtf1\\ansi ") + words + QLatin1Char('}'), words}) {
        vtx::teamproperties::saveUserNotes(vtx::test::kWestVirginia, stored);
        MessageBox::clearShownMessages();
        auto *pane = openTab<UserNotesPane>(9);
        ASSERT_NE(pane, nullptr);
        const QTextDocument *doc = pane->rtfNotes->document();
        int longest = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            longest = std::max(longest, b.length() - 1);
        EXPECT_LE(longest, rtf::kMaxParagraphLength);
        EXPECT_EQ(doc->toPlainText().remove(QLatin1Char('\n')).trimmed(), words.trimmed());
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        EXPECT_EQ(MessageBox::shownMessages().first().text, vtx::platform::rtf::brokenParagraphsText());
    }
}

// What a reader sees of a document: its paragraphs and table cells in order, each fragment's words with the
// colours they show (a transparent colour shows none), each cell's shading, and the tables' columns and width.
QStringList looks(const QTextDocument *doc)
{
    const auto shown = [](const QBrush &b) {
        return b.style() != Qt::NoBrush && b.color().alpha() > 0 ? b.color().name() : QStringLiteral("-");
    };
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString line;
        if (QTextTable *t = QTextCursor(b).currentTable()) {
            const QTextTableCell cell = t->cellAt(b.position());
            const QTextLength width = t->format().width();
            line = QStringLiteral("cell %1,%2 of %3 in a table %4 wide, shaded %5: ")
                       .arg(cell.row())
                       .arg(cell.column())
                       .arg(t->columns())
                       .arg(width.type() == QTextLength::PercentageLength ? QString::number(width.rawValue()) + u'%'
                            : width.type() == QTextLength::FixedLength
                                ? QString::number(width.rawValue()) + QStringLiteral("px")
                                : QStringLiteral("its text's"))
                       .arg(shown(cell.format().background()));
        }
        line += QStringLiteral("paragraph shaded %1:").arg(shown(b.blockFormat().background()));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString words = it.fragment().text().trimmed();
            if (!words.isEmpty())
                line += QStringLiteral(" [%1 in %2 on %3]").arg(words, shown(f.foreground()), shown(f.background()));
        }
        out << line;
    }
    return out;
}

// A page LibreOffice wrote as HTML (its paragraphs and headings with transparent backgrounds, a table), pasted
// into the notes, saved and opened again, and again: it reads back as it was pasted, with its colours, its
// table as wide as the page and its paragraphs, and nowhere a colour it did not show.
TEST_F(UserNotesPasteTest, AWordProcessorsWebPageReadsBackAsItWasPasted)
{
    QFile page(vtx::test::sourceDir() + QLatin1String("/tests/data/rtf/libreoffice.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    auto *data = new QMimeData;
    data->setHtml(QString::fromUtf8(page.readAll()));
    data->setText(QStringLiteral("Scouting report"));
    auto *pane = openTab<UserNotesPane>(9);
    ASSERT_NE(pane, nullptr);
    window->show();
    pane->rtfNotes->setFocus();
    pane->rtfNotes->selectAll();
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(pane->rtfNotes, Qt::Key_V, Qt::ControlModifier);
    const QStringList pasted = looks(pane->rtfNotes->document());
    const QString all = pasted.join(QLatin1Char('\n'));
    ASSERT_TRUE(all.contains(QLatin1String("[kick-off at noon in #c9211e on -]"))) << all.toStdString();
    ASSERT_TRUE(all.contains(QLatin1String("[349 in #2a6099 on -]"))) << all.toStdString();
    ASSERT_TRUE(all.contains(QLatin1String("of 2 in a table 100% wide"))) << all.toStdString();
    ASSERT_TRUE(all.contains(QLatin1String("on #ffff00]"))) << all.toStdString();
    for (int reopened = 1; reopened <= 2; ++reopened) {
        SCOPED_TRACE(reopened == 1 ? "saved and opened again" : "saved and opened a second time");
        QTest::keyClick(pane->rtfNotes, Qt::Key_S, Qt::ControlModifier);
        pane = openTab<UserNotesPane>(9);
        ASSERT_NE(pane, nullptr);
        window->show();
        pane->rtfNotes->setFocus();
        const QStringList back = looks(pane->rtfNotes->document());
        EXPECT_EQ(back.join(QLatin1Char('\n')).toStdString(), all.toStdString());
        EXPECT_FALSE(back.join(QLatin1Char('\n')).contains(QLatin1String("#000000")));
    }
}

// A drop the notes refuse is refused to its source, so that a word processor's move-drag keeps its text:
// text too large is refused as it is dragged over the notes, and text that is refused only once read (a
// table too large to lay out, with no plain words) is refused as it is dropped. A drop from elsewhere that
// goes in is told to its source as a copy, never as a move.
TEST_F(UserNotesPasteTest, ADropThatDoesNotGoInIsRefusedToItsSource)
{
    const QByteArray large = "{\\rtf1\\ansi " + QByteArray("Dragged notes\\par ").repeated(260000) + "}";
    ASSERT_GT(large.size(), rtf::kMaxInputSize);
    const QByteArray table = rtfTable(rtf::kMaxInsertCells / 4 + 10).replace("Box scores", "Dragged notes");
    ASSERT_LT(table.size(), rtf::kMaxInputSize);
    const struct Case {
        const char *what;
        QByteArray rtf;
        bool takenAsDragged;
        bool goesIn;
        const char *told; // the start of the box the user is shown, if any
    } cases[] = {
        {"rich text too large", large, false, false, nullptr},
        {"a table too large to lay out, in rich text alone", table, true, false, "The text cannot be pasted here"},
        {"rich text within the limits", "{\\rtf1\\ansi Dragged notes\\par}", true, true, nullptr},
    };
    auto *pane = openTab<UserNotesPane>(9);
    ASSERT_NE(pane, nullptr);
    window->show();
    QTextEdit *box = pane->rtfNotes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        box->setPlainText(QStringLiteral("Kept notes"));
        MessageBox::clearShownMessages();
        QMimeData data;
        data.setData(QStringLiteral("text/rtf"), c.rtf);
        const QPoint at = box->viewport()->rect().center();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(box->viewport(), &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(box->viewport(), &move);
        for (const QDragMoveEvent *answer : std::initializer_list<const QDragMoveEvent *>{&enter, &move}) {
            EXPECT_EQ(answer->isAccepted(), c.takenAsDragged);
            if (answer->isAccepted()) {
                EXPECT_EQ(answer->dropAction(), Qt::CopyAction) << "a move: the source would delete its text";
            }
        }
        EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "nothing is said while the text is dragged";
        if (!c.takenAsDragged) {
            // A drag refused as it goes brings no drop.
            EXPECT_EQ(box->toPlainText(), QStringLiteral("Kept notes"));
            continue;
        }
        QDropEvent dropped(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        dropped.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(box->viewport(), &dropped);
        EXPECT_EQ(box->toPlainText().contains(QLatin1String("Dragged notes")), c.goesIn);
        EXPECT_EQ(dropped.isAccepted(), c.goesIn);
        if (c.goesIn) {
            EXPECT_EQ(dropped.dropAction(), Qt::CopyAction);
            EXPECT_TRUE(MessageBox::shownMessages().isEmpty());
        } else {
            EXPECT_EQ(dropped.dropAction(), Qt::IgnoreAction) << "the source is told nothing moved";
            EXPECT_EQ(box->toPlainText(), QStringLiteral("Kept notes"));
            ASSERT_EQ(MessageBox::shownMessages().size(), 1);
            EXPECT_TRUE(MessageBox::shownMessages()[0].text.startsWith(QLatin1String(c.told)))
                << MessageBox::shownMessages()[0].text.toStdString();
        }
    }
}

// Pasted or imported, text larger than may come in at once is refused the same way: the notes keep what they
// held and the user is told.
TEST_F(UserNotesPasteTest, TextTooLargeIsRefusedPastedOrImported)
{
    // 6 MB of short paragraphs, as a long report copied from elsewhere may be.
    const QByteArray large = "{\\rtf1\\ansi " + QByteArray("Large notes\\par ").repeated(6 * 1024 * 1024 / 16) + "}";
    ASSERT_GT(large.size(), rtf::kMaxInputSize);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("large.rtf"));
    vtx::test::writeFile(file, large);
    auto *pane = openTab<UserNotesPane>(9);
    ASSERT_NE(pane, nullptr);
    window->show();
    QTextEdit *box = pane->rtfNotes;
    for (bool byImport : {false, true}) {
        SCOPED_TRACE(byImport ? "imported" : "pasted");
        box->setPlainText(QStringLiteral("Kept notes"));
        box->setFocus();
        MessageBox::clearShownMessages();
        if (byImport) {
            vtx::platform::setNextFileDialogAnswers({vtx::platform::FileDialogAnswer{file, 2}});
            MessageBox::setNextAnswers({MessageBox::Yes});
            pane->tbrRTFToolbar->buttons().item(QStringLiteral("import")).action()->trigger();
        } else {
            auto *d = new QMimeData;
            d->setData(QStringLiteral("text/rtf"), large);
            QApplication::clipboard()->setMimeData(d);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_TRUE(box->toPlainText() == QLatin1String("Kept notes")) << box->toPlainText().left(80).toStdString();
        ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
        EXPECT_TRUE(MessageBox::shownMessages().last().text.contains(QLatin1String("too large")))
            << MessageBox::shownMessages().last().text.toStdString();
    }
}

} // namespace
