// The program's style keeps each standard icon once loaded: asked again it gives the very same icon, and
// every icon it gives draws as the desktop style's own, for either text direction.
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ReadableToolTip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

using vtx::platform::ProgramStyle;

namespace {

// Brings an icon to one size and one pixel format, since images of different formats can compare
// unequal even when they look the same.
QImage drawn(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(ProgramStyle, KeepsEachStandardIconAndDrawsItAsTheDesktopStyle)
{
    const QString name = QApplication::style()->name();
    // Two separate instances of the same desktop style: one wrapped by the program's style, the
    // other left alone to compare with.
    ProgramStyle style(QStyleFactory::create(name));
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_ArrowBack,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << "icon " << int(icon) << " direction " << int(direction));
            QStyleOption option;
            option.direction = direction;
            const QIcon first = style.standardIcon(icon, &option);
            // Copies of one icon share a cache key, while an icon loaded anew gets its own; equal
            // keys therefore show that the icon was kept, which equal pixels would not.
            EXPECT_EQ(style.standardIcon(icon, &option).cacheKey(), first.cacheKey());
            EXPECT_EQ(drawn(first), drawn(plain->standardIcon(icon, &option)));
        }
    }
    // The back arrow turns with the text.
    QStyleOption leftToRight, rightToLeft;
    // The other option stays as constructed, since a style option's direction starts as left to
    // right.
    rightToLeft.direction = Qt::RightToLeft;
    // By now both directions have been asked for, left to right first. A store that went by the
    // icon alone would answer with the left-to-right arrow here.
    EXPECT_EQ(drawn(style.standardIcon(QStyle::SP_ArrowBack, &rightToLeft)),
              drawn(plain->standardIcon(QStyle::SP_ArrowBack, &rightToLeft)));
    EXPECT_EQ(drawn(style.standardIcon(QStyle::SP_ArrowBack, &leftToRight)),
              drawn(plain->standardIcon(QStyle::SP_ArrowBack, &leftToRight)));
}

TEST(ProgramStyle, ToolbarsShareTheirOverflowButtonsIcon)
{
    // The name is noted before the change, because the application deletes its old style when
    // given a new one.
    const QString name = QApplication::style()->name();
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(name)));
    {
        // The toolbars live in a block of their own, so they are gone before the style they were
        // made under is replaced.
        QToolBar one, two;
        const auto overflow = [](QToolBar &bar) {
            // Qt gives a toolbar's overflow button this object name; there is no public method
            // that returns the button.
            QToolButton *button = bar.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            return button ? button->icon() : QIcon();
        };
        // Without this check the test could pass on nothing: two missing buttons give two null
        // icons, whose keys are equal.
        ASSERT_FALSE(overflow(one).isNull());
        EXPECT_EQ(overflow(one).cacheKey(), overflow(two).cacheKey());
    }
    QApplication::setStyle(name);
}

namespace {

// The tool tip shown when the pointer rests on the frame's caption, or on its contents; empty when none is
// shown.
QString toolTipOf(QGroupBox *box, bool onCaption)
{
    // Clears a tip left by an earlier case, which would otherwise be read as this one's.
    QToolTip::hideText();
    // A group box keeps its contents below the caption, so half the contents' top falls within the
    // caption. The other point is the middle of the box, at y = 50 for the 100-pixel boxes used
    // below.
    const QPoint at(box->width() / 2, onCaption ? box->contentsRect().top() / 2 : box->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &help);
    // The text counts only while a tip is visible, so a case that expects no tip compares with an
    // empty string.
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

} // namespace

TEST(ProgramStyle, AFrameCaptionCutShortReadsWholeInTheToolTip)
{
    const QString longName = QString(300, QLatin1Char('W')) + QStringLiteral(" and Sons");
    // Rows that leave out the last field have the pointer on the caption. A cut caption is
    // expected in front of the frame's own tip, parted by a line break, and in the form it is
    // drawn: access-key mark dropped, "&&" as one ampersand.
    const struct {
        const char *what;
        QString title;
        QString ownTip;
        QString shownTip;
        bool onCaption = true;
    } cases[] = {
        {"a caption that fits", QStringLiteral("Coach"), QString(), QString()},
        {"a fitting caption keeps the frame's own tip", QStringLiteral("Coach"), QStringLiteral("Head coach"),
         QStringLiteral("Head coach")},
        {"a long caption", longName, QString(), longName},
        {"a long caption, the pointer on the frame's contents", longName, QString(), QString(), false},
        {"a long caption above the frame's own tip", longName, QStringLiteral("Head coach"),
         longName + QStringLiteral("\nHead coach")},
        {"a mnemonic and an escaped ampersand",
         QStringLiteral("&Records of ") + QString(300, QLatin1Char('W')) + QStringLiteral(" && Co."), QString(),
         QStringLiteral("Records of ") + QString(300, QLatin1Char('W')) + QStringLiteral(" & Co.")},
    };
    // A fixed base style keeps the caption's place independent of the desktop. Declared outside
    // the loop, the style outlives every box that uses it, as a widget does not own the style set
    // on it.
    ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto &c : cases) {
        QGroupBox box;
        box.setStyle(&style);
        box.setTitle(c.title);
        box.setToolTip(c.ownTip);
        box.resize(200, 100);
        box.show();
        EXPECT_EQ(toolTipOf(&box, c.onCaption), c.shownTip) << c.what;
        box.setStyle(nullptr);
    }
}

TEST(ProgramStyle, EveryToolTipWrapsAtAReadableWidthOnTheScreen)
{
    const QString word = QString(600, QLatin1Char('W'));
    // 23 characters repeated 20 times, less the trailing blank, make 459: too long for one line
    // but with many blanks to break at, unlike the single word above.
    const QString words = QStringLiteral("Head coach of the year ").repeated(20).trimmed();
    // wraps tells whether breaks may be added; where it is false, the text must come through
    // unchanged.
    const struct {
        const char *what;
        QString tip;
        bool wraps;
    } cases[] = {
        {"a short tip, as it is", QStringLiteral("Close Window"), false},
        {"a long word without blanks", word, true},
        {"a long text of words", words, true},
        {"a 10,000-character word", QString(10000, QLatin1Char('X')) + QStringLiteral(" end"), true},
        // A datafile text is shown as typed, never as markup.
        {"a name with markup", QStringLiteral("<b>bold</b> Texas A&M"), false},
        {"a long text starting with markup", QStringLiteral("<b>bold</b> ") + words, true},
        {"a text of one tag", QStringLiteral("<br>"), false},
    };
    const QString name = QApplication::style()->name();
    // Set on the application rather than on the label, since the tip is a separate window that Qt
    // creates itself.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto &c : cases) {
        QLabel label(QStringLiteral("Coach"));
        label.setToolTip(c.tip);
        label.move(screen.center());
        label.show();
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&label, &help);
        ASSERT_TRUE(QToolTip::isVisible()) << c.what;
        QWidget *tip = nullptr;
        // Qt offers no access to the tip's widget, so it is found among the top-level windows by
        // the object name Qt gives it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("qtooltip_label"))
                tip = w;
        ASSERT_NE(tip, nullptr) << c.what;
        // The breaks added for wrapping are taken out before comparing, which shows that wrapping
        // neither lost nor changed any of the text.
        EXPECT_EQ(vtx::platform::withoutBreaks(QToolTip::text()), c.tip) << c.what;
        const auto *tipLabel = qobject_cast<QLabel *>(tip);
        ASSERT_NE(tipLabel, nullptr) << c.what;
        // Two states draw the text as typed: the plain format, or the automatic one with a text Qt
        // does not recognise as markup. "<b>bold</b>" under the automatic format would fail.
        EXPECT_TRUE(tipLabel->textFormat() == Qt::PlainText ||
                    (tipLabel->textFormat() == Qt::AutoText && !Qt::mightBeRichText(tipLabel->text())))
            << c.what << " is drawn as markup";
        EXPECT_GE(tip->x(), screen.left()) << c.what;
        EXPECT_LE(tip->geometry().right(), screen.right()) << c.what;
        // A tip as tall as the screen is exempt from the width limit, because a very long text may
        // need more width to fit.
        if (c.wraps && tip->height() < screen.height()) {
            EXPECT_LE(tip->width(), tip->fontMetrics().averageCharWidth() * 85) << c.what;
        }
        if (!c.wraps) {
            // Stricter than the comparison above: a tip that needs no wrapping must not have
            // gained a single break.
            EXPECT_EQ(QToolTip::text(), c.tip) << c.what;
        }
        QToolTip::hideText();
    }
    QApplication::setStyle(name);
}

// The height of the dark ink drawn in a part of a picture: a line of text draws no taller than its font's height.
int inkHeight(const QImage &picture, const QRect &part)
{
    // The start values lie just outside the part, each on the wrong side, so the first dark pixel
    // replaces both.
    int top = part.bottom() + 1, bottom = part.top() - 1;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // With no ink the difference is negative and becomes 0: for rows 0 to 19, -1 - 20 + 1 = -20.
    // Ink on rows 5 to 14 gives 10.
    return std::max(0, bottom - top + 1);
}

// A name with line breaks and tabs in a drop-down takes one line: in the box, and in its list, where a tab
// would set the rest of the name apart as a menu's shortcut is.
TEST(ProgramStyle, ADropDownShowsEachItemOnOneLine)
{
    // Holds line feeds, a CRLF pair and a tab; the second item has a tab alone, to test the list's
    // columns apart from line breaks.
    const QString breaks = QStringLiteral("Touchdown\nfield goal\r\nor\tsafety\nsignalled\nby\nthe\nreferee");
    const QString tab = QStringLiteral("Touchdown\tsafety");
    const QString name = QApplication::style()->name();
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    {
        QComboBox combo;
        combo.addItem(breaks);
        combo.addItem(tab);
        combo.resize(300, combo.sizeHint().height());
        combo.show();
        QApplication::processEvents();
        QImage box(combo.size(), QImage::Format_ARGB32);
        // A new image's pixels are undefined, so it is filled with white before drawing; leftover
        // values could count as ink.
        box.fill(Qt::white);
        combo.render(&box);
        // Measures from x = 4 to just past the middle, which leaves out the frame's left edge and
        // the drop-down arrow at the right end.
        EXPECT_LE(inkHeight(box, QRect(4, 0, combo.width() / 2, combo.height())), combo.fontMetrics().height())
            << "the box draws the item in more than a line";
        combo.showPopup();
        QApplication::processEvents();
        QAbstractItemView *list = combo.view();
        QImage rows(list->viewport()->size(), QImage::Format_ARGB32);
        rows.fill(Qt::white);
        list->viewport()->render(&rows);
        // Clipped to the picture, because the ink is measured pixel by pixel and a row reaching
        // beyond the viewport would be read outside the image.
        const QRect row = list->visualRect(list->model()->index(1, 0)) & rows.rect();
        // The last third of the row has to be blank: the short name ends well before it, unless
        // the words after the tab are moved to the right edge.
        EXPECT_EQ(inkHeight(rows, QRect(row.left() + row.width() * 2 / 3, row.top(), row.width() / 3, row.height())), 0)
            << "the list draws the words after the tab apart, at the row's end";
        // Row 0 has several line breaks and row 1 has none, so equal heights mean the breaks add
        // no lines.
        EXPECT_EQ(list->sizeHintForRow(0), list->sizeHintForRow(1)) << "an item takes more than a row";
        combo.hidePopup();
    }
    QApplication::setStyle(name);
}

namespace {

// The middle of the part of a drawn scroll bar's track that stands out toward the text's colour (as a thumb
// stands out from its groove), from 0 (the start) to 1 (the end); -1 when no part does.
double markedPlace(const QImage &bar, Qt::Orientation orientation, int trackStart, int trackEnd, QRgb text)
{
    const bool across = orientation == Qt::Horizontal;
    // Samples a single pixel on the bar's centre line, at a distance along its length.
    const auto shade = [&](int at) {
        return qGray(across ? bar.pixel(at, bar.height() / 2) : bar.pixel(bar.width() / 2, at));
    };
    // The groove's shade is the one most of the track farthest from the text shows.
    int lightest = -1, darkest = 256;
    for (int at = trackStart; at < trackEnd; ++at) {
        lightest = std::max(lightest, shade(at));
        darkest = std::min(darkest, shade(at));
    }
    // For dark text the groove is the lightest shade and marked pixels are darker by more than 12:
    // with a groove of 230, a shade of 200 counts and 220 does not. For light text both
    // comparisons turn round.
    const bool darkText = qGray(text) < 128;
    const int groove = darkText ? lightest : darkest;
    long sum = 0, count = 0;
    for (int at = trackStart; at < trackEnd; ++at)
        if (darkText ? shade(at) < groove - 12 : shade(at) > groove + 12) {
            sum += at;
            ++count;
        }
    // Fewer marked pixels than a quarter of the track are taken for lines or edges, not a thumb.
    // Otherwise the answer is their average place: on a track from 0 to 400 with 200 to 399
    // marked, (299.5 - 0) / 400 is about 0.75.
    return count < (trackEnd - trackStart) / 4 ? -1 : (double(sum) / count - trackStart) / (trackEnd - trackStart);
}

} // namespace

// The thumb reads as the thumb: it stands out from its groove toward the text's colour, where its value puts
// it. A thumb lighter than its groove reads as the groove: at the end of its bar, the bar reads backwards.
TEST(ProgramStyle, AScrollBarsThumbStandsOutFromItsGrooveWhereItsValuePutsIt)
{
    ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (int value : {0, 100}) {
            SCOPED_TRACE(testing::Message() << (orientation == Qt::Horizontal ? "across" : "down") << " at " << value);
            QScrollBar bar(orientation);
            bar.setStyle(&style);
            bar.resize(orientation == Qt::Horizontal ? QSize(400, 16) : QSize(16, 400));
            // The range comes before the value, since a slider limits its value to the current
            // range and the default one ends at 99.
            bar.setRange(0, 100);
            // A thumb's length is the page step's share of range plus page step: 50 of 150, a
            // third of the track. That exceeds the quarter markedPlace asks for and puts the
            // thumb's middle near 1/6 at value 0 and near 5/6 at value 100.
            bar.setPageStep(50);
            bar.setValue(value);
            const QImage drawn = bar.grab().toImage();
            // Filled in by hand because the scroll bar's own method for it is protected. The
            // numbers have to match those set on the bar above, or the groove found would not be
            // that of the picture.
            QStyleOptionSlider option;
            option.initFrom(&bar);
            option.orientation = orientation;
            option.minimum = 0;
            option.maximum = 100;
            option.pageStep = 50;
            option.sliderPosition = option.sliderValue = value;
            if (orientation == Qt::Horizontal)
                option.state |= QStyle::State_Horizontal;
            // Only the groove is searched; the arrows on the buttons at the bar's ends also stand
            // out toward the text and would shift the average.
            const QRect groove = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
            const bool across = orientation == Qt::Horizontal;
            // QRect's right() and bottom() are the last pixels inside, whereas the track's end is
            // the first one outside, hence the added 1.
            const double place = markedPlace(drawn, orientation, across ? groove.left() : groove.top(),
                                             across ? groove.right() + 1 : groove.bottom() + 1,
                                             bar.palette().color(QPalette::WindowText).rgb());
            // Has to come before the comparisons: the -1 for "no thumb seen" would pass as less
            // than 0.5.
            ASSERT_GE(place, 0) << "no part of the track stands out from the rest toward the text";
            if (value == 0)
                EXPECT_LT(place, 0.5) << "the thumb reads at the far end of the bar";
            else
                EXPECT_GT(place, 0.5) << "the thumb reads at the near end of the bar";
            bar.setStyle(nullptr);
        }
    }
}
