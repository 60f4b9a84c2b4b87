// Labels showing a text of 10,000 characters from a datafile, one letter repeated (no blank to break at)
// or many words: in a window, none makes the window wider or taller than the screen's work area; each
// shows what fits, ending in "...", and its tool tip, as the user gets it by resting the pointer on the
// label, holds the whole text to its last character. A short text is shown whole without a tool tip.
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/ElidedText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/WrappedLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace vtx::platform;

namespace {

QString toolTipShownFor(QWidget *widget)
{
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

struct LabelKind {
    const char *what;
    std::function<QLabel *(QWidget *, const QString &)> make;
    // What the label draws cut short, or nothing when it draws its text whole.
    std::function<bool(const QLabel *)> cutShort;
};

const LabelKind kKinds[] = {
    {"a one-line label", [](QWidget *parent, const QString &text) { return new PlainLabel(text, parent); },
     [](const QLabel *l) { return static_cast<const PlainLabel *>(l)->isElided(); }},
    {"a name and a school on two lines",
     [](QWidget *parent, const QString &text) {
         return new PlainLabel(QStringLiteral("Coach ") + text + QStringLiteral("\n(") + text + QLatin1Char(')'),
                               parent);
     },
     [](const QLabel *l) { return static_cast<const PlainLabel *>(l)->isElided(); }},
    {"a wrapped note",
     [](QWidget *parent, const QString &text) {
         auto *l = new WrappedLabel(parent);
         l->setText(text);
         return l;
     },
     [](const QLabel *l) { return static_cast<const WrappedLabel *>(l)->isElided(); }},
    {"an elided line",
     [](QWidget *parent, const QString &text) {
         auto *l = new ElidedLabel(parent);
         l->setFullText(text);
         return l;
     },
     [](const QLabel *l) { return l->text().endsWith(QChar(0x2026)); }},
};

} // namespace

TEST(LongTextLabels, KeepTheWindowOnTheScreenAndHoldTheWholeTextInTheirToolTip)
{
    const QRect area = *workArea();
    QStringList words;
    for (int i = 0; words.join(QLatin1Char(' ')).size() < 10000; ++i)
        words << QStringLiteral("namesake%1").arg(i);
    const QString texts[] = {QString(10000, QLatin1Char('W')), words.join(QLatin1Char(' ')).left(10000)};
    for (const LabelKind &kind : kKinds) {
        for (const QString &text : texts) {
            SCOPED_TRACE(testing::Message() << kind.what << ", " << text.left(12).toStdString());
            // Two such labels side by side, under a caption, as a panel holds them.
            QWidget window;
            auto *column = new QVBoxLayout(&window);
            auto *row = new QHBoxLayout;
            QLabel *first = kind.make(&window, text);
            QLabel *second = kind.make(&window, text);
            row->addWidget(first, 1);
            row->addWidget(second, 1);
            column->addWidget(new QLabel(QStringLiteral("Offensive:"), &window));
            column->addLayout(row);
            window.show();
            QApplication::processEvents();
            window.resize(window.size().boundedTo(area.size()));
            QApplication::processEvents();
            EXPECT_LE(window.minimumSizeHint().width(), area.width());
            EXPECT_LE(window.height(), area.height());
            EXPECT_LE(window.width(), area.width());
            for (QLabel *label : {first, second}) {
                EXPECT_TRUE(kind.cutShort(label));
                const QString tip = toolTipShownFor(label);
                EXPECT_TRUE(tip.contains(text.right(20))) << "the tool tip ends " << tip.right(20).toStdString();
                EXPECT_GE(tip.size(), text.size());
            }
        }
    }
}

TEST(LongTextLabels, AShortTextShowsWholeWithoutAToolTip)
{
    for (const LabelKind &kind : kKinds) {
        SCOPED_TRACE(kind.what);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QLabel *label = kind.make(&window, QStringLiteral("West Virginia"));
        column->addWidget(label);
        window.show();
        QApplication::processEvents();
        EXPECT_FALSE(kind.cutShort(label));
        EXPECT_TRUE(toolTipShownFor(label).isEmpty());
    }
}

TEST(LongTextLabels, ALineCutShortFromItsStartReadsAsTheWholeLineCutShort)
{
    const QFontMetrics metrics(QApplication::font());
    const QString accents = QString(400, QChar(0x0301)); // marks that take no room of their own
    const struct {
        const char *what;
        QString line;
        int room;
    } cases[] = {
        {"a short line", QStringLiteral("West Virginia"), 200},
        {"a line just too wide", QStringLiteral("West Virginia Mountaineers"), 60},
        {"a long name", QString(10000, QLatin1Char('W')), 120},
        {"a long name of narrow letters", QString(10000, QLatin1Char('i')), 300},
        {"no room", QString(10000, QLatin1Char('W')), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vtx::platform::elidedLine(metrics, c.line, c.room),
                  metrics.elidedText(c.line, Qt::ElideRight, c.room))
            << c.what;
    // Marks without room of their own fit whole where the whole text would not: still cut short.
    const QString marked = QStringLiteral("e") + accents + QString(1000, QLatin1Char('W'));
    const QString shown = vtx::platform::elidedLine(metrics, marked, 80);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(shown), 80);
}
