// Text dragged into the User Notes by a real drag on an X screen: a source of this test program offers its
// text to copy or move, preferring a move, as another program's editor does. Whatever the notes answer, the
// source keeps its text: a drop from elsewhere goes in as a copy, and text the notes would refuse is refused
// while it is dragged over them. A piece of the notes dragged within them still moves.

#include "teamproperties/UserNotesPane.h"

#include "platform/rtf/TextLimits.h"
#include "platform/ui/MessageBox.h"
#include "support/TeamPropertiesTest.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

using vtx::platform::MessageBox;
using vtx::teamproperties::UserNotesPane;

namespace {

// The pointer taken along `path` (global points) over `window` from inside a drag's own loop, which runs
// until the button is let go: each step a timer of its own, so that the step that starts a drag does not
// hold back the ones after it. The button is let go at the path's end.
void movePointerLater(QWindow *window, const std::vector<QPoint> &path)
{
    int at = 0;
    for (const QPoint &point : path)
        QTimer::singleShot(at += 30, window,
                           [window, point] { QTest::mouseMove(window, window->mapFromGlobal(point)); });
    QTimer::singleShot(at + 30, window, [window, end = path.back()] {
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(end));
    });
}

// A text box of another program as far as a drag is concerned: it offers its text to copy or to move,
// prefers a move, and deletes its text when the target says it moved.
class DragSource : public QWidget {
public:
    QString text;
    std::vector<Qt::DropAction> answers; // what the target said as the drag went over it
    Qt::DropAction result = Qt::IgnoreAction;

    // The pointer's events go to `window`: the notes' window is modal, and another program's source
    // would not be held by it.
    void drag(QMimeData *data, const std::vector<QPoint> &path, QWindow *window)
    {
        answers.clear();
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction a) { answers.push_back(a); });
        movePointerLater(window, path);
        result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        if (result == Qt::MoveAction)
            text.clear();
    }
};

// A few points across the middle of the part of a widget in sight, in global coordinates.
std::vector<QPoint> pathOver(QWidget *widget)
{
    const QRect r = widget->visibleRegion().boundingRect();
    std::vector<QPoint> path;
    for (int i = 1; i <= 6; ++i)
        path.push_back(widget->mapToGlobal(QPoint(r.left() + r.width() * i / 8, r.center().y())));
    return path;
}

class UserNotesDragTest : public vtx::test::TeamPropertiesTest<> {};

TEST_F(UserNotesDragTest, TextDraggedInFromElsewhereIsCopiedOrRefusedAndTheSourceKeepsIt)
{
    QString missing;
    if (!vtx::test::onXScreenOfSize(QSize(1024, 768), 96, &missing)) {
        if (!missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        return;
    }
    auto *pane = openTab<UserNotesPane>(9);
    ASSERT_NE(pane, nullptr);
    window->move(0, 0);
    window->show();
    QTextEdit *box = pane->rtfNotes;
    DragSource source;
    source.resize(200, 100);
    source.move(700, 600);
    source.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));
    // The drag starts where the pointer is: over the source, away from the notes.
    QCursor::setPos(source.mapToGlobal(source.rect().center()));

    const QString large = QString(5000000, QLatin1Char('x'));
    ASSERT_GT(large.size(), vtx::platform::rtf::kMaxInputSize);
    const QString small = QStringLiteral("Dragged in zqxwv ") + QString(183, QLatin1Char('y'));
    const struct Case {
        const char *what;
        QString text;
        bool html;
        bool goesIn;
    } cases[] = {
        {"plain text past the limit", large, false, false},
        {"HTML past the limit", large, true, false},
        {"plain text within it", small, false, true},
        {"HTML within it", small, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        box->setPlainText(QStringLiteral("Kept notes"));
        MessageBox::clearShownMessages();
        source.text = c.text;
        auto *data = new QMimeData;
        if (c.html)
            data->setHtml(QStringLiteral("<p>") + c.text + QStringLiteral("</p>"));
        else
            data->setText(c.text);
        source.drag(data, pathOver(box->viewport()), window->windowHandle());

        EXPECT_EQ(source.text, c.text) << "the source lost its text";
        EXPECT_NE(source.result, Qt::MoveAction);
        for (Qt::DropAction answer : source.answers)
            EXPECT_NE(answer, Qt::MoveAction) << "the notes told the source its text moved";
        const QString notes = box->toPlainText();
        EXPECT_TRUE(notes.contains(QLatin1String("Kept notes"))) << notes.left(80).toStdString();
        if (c.goesIn) {
            EXPECT_EQ(source.result, Qt::CopyAction);
            EXPECT_EQ(notes.count(QLatin1String("zqxwv")), 1) << notes.left(300).toStdString();
        } else {
            EXPECT_EQ(source.result, Qt::IgnoreAction);
            EXPECT_EQ(notes, QStringLiteral("Kept notes"));
            for (Qt::DropAction answer : source.answers)
                EXPECT_EQ(answer, Qt::IgnoreAction) << "the notes took the text while it was dragged over them";
            EXPECT_TRUE(MessageBox::shownMessages().isEmpty()) << "refused as it came, not once dropped";
        }
    }

    // A word of the notes dragged further along them moves there.
    box->setPlainText(QStringLiteral("alpha beta gamma"));
    QTextCursor word(box->document());
    word.setPosition(5, QTextCursor::KeepAnchor);
    box->setTextCursor(word);
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    QWindow *notesWindow = window->windowHandle();
    const QPoint from =
        box->viewport()->mapToGlobal(box->cursorRect(QTextCursor(box->document())).center() +
                                     QPoint(box->fontMetrics().horizontalAdvance(QLatin1String("al")), 0));
    const QPoint to = box->viewport()->mapToGlobal(box->cursorRect(end).center() + QPoint(4, 0));
    QTest::mousePress(notesWindow, Qt::LeftButton, Qt::NoModifier, notesWindow->mapFromGlobal(from));
    bool released = false;
    movePointerLater(notesWindow, {from + QPoint(QApplication::startDragDistance() + 4, 0), to - QPoint(8, 0), to});
    QTimer::singleShot(500, box, [&] { released = true; });
    EXPECT_TRUE(vtx::test::waitUntil([&] { return released; }));
    EXPECT_EQ(box->toPlainText(), QStringLiteral(" beta gammaalpha"));
}

} // namespace
