// The plain label gives the sizes a QLabel with the same text and settings gives (preferred, minimum and
// height for a width, wrapped or not, with margins, indent, a frame, a buddy's mnemonic, several lines),
// measures again when the text or font changes, and draws the same pixels.
#include "platform/ui/PlainLabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using vtx::platform::PlainLabel;

namespace {

// A label's text and settings. setUp takes a QLabel pointer, so one callback configures both the
// PlainLabel under test and the QLabel it is measured against.
struct LabelCase {
    const char *what;
    QString text;
    std::function<void(QLabel *)> setUp;
};

// Takes both labels as QLabel, so the virtual size methods are reached the way a layout reaches
// them. The trace names the case in each failure.
void expectSameSizes(QLabel &plain, QLabel &reference, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(plain.sizeHint(), reference.sizeHint());
    EXPECT_EQ(plain.minimumSizeHint(), reference.minimumSizeHint());
    // The widths run from nothing, where no word fits, to 2000.
    for (int width : {0, 1, 40, 90, 160, 333, 2000})
        EXPECT_EQ(plain.heightForWidth(width), reference.heightForWidth(width)) << width;
}

} // namespace

TEST(PlainLabel, GivesTheSizesOfAQLabelWithTheSameTextAndSettings)
{
    // The three blanks after "season." are deliberate test data: wrapping has to treat a run of
    // blanks as QLabel does.
    const QString longText = QStringLiteral("* Records through 2006 season.   Hover cursor over coordinators for "
                                            "Alma Mater info, and a little more text to wrap over lines.");
    const std::vector<LabelCase> cases = {
        {"one line", QStringLiteral("Average defensive rank:"), [](QLabel *) {}},
        {"lines of their own", QStringLiteral("2006 avg.:\n\n5-yr. avg.:"), [](QLabel *) {}},
        {"wrapped", longText, [](QLabel *l) { l->setWordWrap(true); }},
        {"wrapped, right and bottom", longText,
         [](QLabel *l) {
             l->setWordWrap(true);
             l->setAlignment(Qt::AlignRight | Qt::AlignBottom);
         }},
        {"centred with a margin and an indent", QStringLiteral("[ No Bowl ]"),
         [](QLabel *l) {
             l->setAlignment(Qt::AlignCenter);
             l->setMargin(3);
             l->setIndent(7);
         }},
        {"framed, so indented by the font", QStringLiteral("West Virginia"),
         [](QLabel *l) { l->setFrameShape(QFrame::Box); }},
        {"contents margins and a minimum width", QStringLiteral("6' 2\""),
         [](QLabel *l) {
             l->setContentsMargins(2, 3, 4, 5);
             l->setMinimumWidth(120);
         }},
        {"ampersand without a buddy", QStringLiteral("Tom & Jerry"), [](QLabel *) {}},
        {"a bigger bold font", QStringLiteral("Mountaineers"),
         [](QLabel *l) {
             // The font is copied, changed and set back, because font() gives no way to change the
             // label's font in place.
             QFont f = l->font();
             f.setPointSize(f.pointSize() + 6);
             f.setBold(true);
             l->setFont(f);
         }},
    };
    for (const LabelCase &c : cases) {
        PlainLabel plain;
        QLabel reference;
        // A QLabel left at its default format guesses whether a text is markup; fixed to plain
        // text, it is a steady yardstick.
        reference.setTextFormat(Qt::PlainText);
        // The cast gives both list elements one type, without which the loop's braced list would
        // not compile.
        for (QLabel *l : {static_cast<QLabel *>(&plain), &reference}) {
            // Settings come before the text, so the label has to apply them to a text it receives
            // later.
            c.setUp(l);
            l->setText(c.text);
        }
        expectSameSizes(plain, reference, c.what);
    }
}

// One pair of labels goes through four states and is measured in each, so a size kept from an
// earlier state shows up as a difference.
TEST(PlainLabel, MeasuresAgainWhenTheTextOrFontChangesAndShowsABuddysMnemonicAsQLabelDoes)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    // Both labels are declared after their parent window and so are destroyed before it. Declared
    // the other way round, the window would try to delete objects on the stack.
    PlainLabel plain(&window);
    QLabel reference(&window);
    for (QLabel *l : {static_cast<QLabel *>(&plain), &reference}) {
        // With a buddy, "&P" marks the access key and the ampersand takes no width; without one,
        // as in "Tom & Jerry" above, it is ordinary text. The buddy is set after the text, so the
        // meaning of the ampersand changes late.
        l->setText(QStringLiteral("&Players ranked among Top 100"));
        l->setBuddy(edit);
    }
    expectSameSizes(plain, reference, "with a buddy");

    for (QLabel *l : {static_cast<QLabel *>(&plain), &reference})
        l->setText(QStringLiteral("A much longer text than the first one was, to be measured again"));
    expectSameSizes(plain, reference, "new text");

    for (QLabel *l : {static_cast<QLabel *>(&plain), &reference}) {
        QFont f = l->font();
        // Doubling needs a font sized in points: pointSize() is -1 for a font sized in pixels.
        f.setPointSize(f.pointSize() * 2);
        l->setFont(f);
    }
    expectSameSizes(plain, reference, "new font");

    for (QLabel *l : {static_cast<QLabel *>(&plain), &reference})
        l->clear();
    expectSameSizes(plain, reference, "cleared");
}

TEST(PlainLabel, DrawsWhatAQLabelDraws)
{
    PlainLabel plain;
    QLabel reference;
    reference.setTextFormat(Qt::PlainText);
    for (QLabel *l : {static_cast<QLabel *>(&plain), &reference}) {
        l->setWordWrap(true);
        l->setText(QStringLiteral("Natural Grass  (Prescription Athletic Turf) on campus, since 1980"));
        // Each label takes its own height for 140 pixels. If the heights differed, the pictures
        // would differ in size and the comparison below would fail too.
        l->resize(140, l->heightForWidth(140));
    }
    // grab() draws a widget without showing it, so no window is needed here.
    EXPECT_EQ(plain.grab().toImage(), reference.grab().toImage());
}

// A label naming its list (a buddy's access key) cut short reads whole in its tool tip as the label shows it:
// its ampersand once, its access-key mark left out.
TEST(PlainLabel, ABuddysLabelCutShortReadsInItsToolTipAsItShows)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *plain = new PlainLabel(&window);
    // "&&" stands for one drawn ampersand; the single "&" put in front of the name below makes the
    // first W the access key.
    const QString name = QString(200, QLatin1Char('W')) + QStringLiteral(" Texas A&&M Bowl:");
    plain->setText(QStringLiteral("&") + name);
    plain->setBuddy(edit);
    plain->setGeometry(0, 0, 120, plain->sizeHint().height());
    window.show();
    // Checked first, since the tip is expected only for a text that is cut: 200 letters in 120
    // pixels.
    ASSERT_TRUE(plain->isElided());
    QToolTip::hideText();
    // The event is sent directly, in place of a pointer resting on the label, with the same point
    // in label and screen coordinates.
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), plain->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(plain, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    EXPECT_EQ(tip, QString(200, QLatin1Char('W')) + QStringLiteral(" Texas A&M Bowl:"));
}
