// What the User Notes take in from the clipboard or a drop on the sample datafiles: rich text and HTML
// within the limits go in with their formatting; tables spanning or nesting past them, or more cells than
// can be laid out at once, go in as plain words; text too large to lay out at once does not go in, and the
// user is told.

#include "teamproperties/UserNotesPane.h"
#include "teamproperties/UserNotesStore.h"

#include "core/globals.h"
#include "platform/rtf/Rtf.h"
#include "platform/ui/MessageBox.h"
#include "support/TeamPropertiesTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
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
    const int past = int(rtf::kMaxInsertSize) + 1;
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

} // namespace
