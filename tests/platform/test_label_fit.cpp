// Hand-placed labels given too little height for their font: they grow to what their text needs, stay
// inside their parent, and a label tall enough keeps its place. A label of set lines keeps its font's line
// whatever face draws a letter of it.
#include "platform/ui/LabelFit.h"

#include "platform/ui/ElidedLabel.h"
#include "platform/ui/PlainLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using vtx::platform::fitLabelHeight;

TEST(LabelFit, AShortLabelGrowsToItsTextAndStaysInsideItsParent)
{
    struct Case {
        const char *what;
        bool wrap;
        int top, height, parentHeight;
        bool grows, rises;
    } cases[] = {
        {"one line, a pixel short", false, 10, 5, 200, true, false},
        {"wrapped, lines short", true, 10, 5, 200, true, false},
        {"wrapped, near the bottom", true, 180, 5, 200, true, true},
        {"tall enough", true, 10, 150, 200, false, false},
    };
    for (const Case &c : cases) {
        QWidget parent;
        parent.resize(300, c.parentHeight);
        QLabel label(QStringLiteral("Historic Favorite and Underdog records are straight up (no spread)."), &parent);
        label.setWordWrap(c.wrap);
        label.setGeometry(0, c.top, 120, c.height);
        const int needs = c.wrap ? label.heightForWidth(120) : label.fontMetrics().height();
        fitLabelHeight(&label);
        EXPECT_EQ(label.height() > c.height, c.grows) << c.what;
        if (c.grows) {
            EXPECT_GE(label.height(), needs) << c.what;
        }
        EXPECT_LE(label.geometry().bottom(), parent.height() - 1) << c.what;
        EXPECT_EQ(label.y() < c.top, c.rises) << c.what;
        EXPECT_EQ(label.width(), 120) << c.what;
    }
}

// Notes near the bottom of a window under a row of parts (the last meeting over a matchup's notes): the
// notes rise only into the free room above them and never over the row; what they still need passes the
// parent's bottom, for the window to make room.
TEST(LabelFit, ALabelNearTheBottomNeverRisesOverThePartsAboveIt)
{
    QWidget parent;
    parent.resize(300, 200);
    QLabel above(QStringLiteral("Last meeting  (2006):"), &parent);
    above.setGeometry(0, 150, 300, 26);
    QLabel notes(QStringLiteral("Historic Favorite and Underdog records are straight up (no spread)."), &parent);
    notes.setWordWrap(true);
    notes.setGeometry(0, 180, 120, 5);
    const int needs = notes.heightForWidth(120);
    ASSERT_GT(needs, 24) << "the notes take more than the room under the row";
    fitLabelHeight(&notes);
    EXPECT_GE(notes.height(), needs);
    EXPECT_EQ(notes.y(), above.geometry().bottom() + 1) << "risen into the free room, and no further";
    EXPECT_FALSE(notes.geometry().intersects(above.geometry()));
}

// A label placed for a smaller line than the face it is given later: it holds that face's line, growing
// from the edge its text is aligned to, so the text stays where it was drawn.
TEST(LabelFit, AHandPlacedLabelHoldsTheLineOfEachFontItIsGiven)
{
    struct Case {
        const char *what;
        Qt::Alignment align;
        int top;
        int parentHeight;
        const char *stays; // "top", "middle", "bottom" or "inside"
    } cases[] = {
        {"top-aligned text grows downward", Qt::AlignLeft | Qt::AlignTop, 40, 200, "top"},
        {"centred text grows both ways", Qt::AlignCenter, 40, 200, "middle"},
        {"bottom-aligned text grows upward", Qt::AlignRight | Qt::AlignBottom, 40, 200, "bottom"},
        {"near its parent's bottom it rises", Qt::AlignLeft | Qt::AlignTop, 190, 200, "inside"},
        {"at its parent's top it stays in", Qt::AlignRight | Qt::AlignBottom, 0, 200, "inside"},
    };
    for (const Case &c : cases) {
        QWidget parent;
        parent.resize(300, c.parentHeight);
        QLabel label(QStringLiteral("7 - 3"), &parent);
        label.setAlignment(c.align);
        QFont small = label.font();
        small.setPixelSize(8);
        label.setFont(small);
        // A line as the label lays its text out.
        const auto line = [](const QFont &font) {
            return QFontMetrics(font)
                .boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("7 - 3"))
                .height();
        };
        const int height = line(small);
        label.setGeometry(10, c.top, 120, height);
        vtx::platform::holdFontLine(&label);
        EXPECT_EQ(label.geometry(), QRect(10, c.top, 120, height)) << c.what << ": a label that holds its line stays";

        const QRect before = label.geometry();
        QFont large = small;
        large.setPixelSize(20);
        label.setFont(large);
        EXPECT_GE(label.height(), line(large)) << c.what;
        EXPECT_EQ(label.x(), 10) << c.what;
        EXPECT_EQ(label.width(), 120) << c.what;
        const QString stays = QLatin1String(c.stays);
        if (stays == QLatin1String("top")) {
            EXPECT_EQ(label.y(), before.y()) << c.what;
        } else if (stays == QLatin1String("bottom")) {
            EXPECT_EQ(label.geometry().bottom(), before.bottom()) << c.what;
        } else if (stays == QLatin1String("middle")) {
            EXPECT_LE(std::abs(label.geometry().center().y() - before.center().y()), 1) << c.what;
        }
        EXPECT_GE(label.y(), 0) << c.what;
        EXPECT_LE(label.geometry().bottom(), parent.height() - 1) << c.what;
    }
}

// A letter the label's face lacks is drawn from another face (Chinese from a fallback font, a chess piece
// from DejaVu under Liberation Sans), whose line may be taller than the label's own. A label of one line,
// or of a few set lines, keeps its own font's line: choosing a row with such a letter moves nothing.
TEST(LabelFit, ALabelOfSetLinesKeepsItsFontsLineWhateverFaceDrawsALetterOfIt)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(40);
    const QString plain = QStringLiteral("Tokyo");
    const QString mixed = QStringLiteral("Tokyo \u6771\u4eac\u5927\u5b66 \u2654");
    if (QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, mixed).height() <=
        QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, plain).height())
        GTEST_SKIP() << "no face here draws those letters in a line taller than the label's font's";

    struct Case {
        const char *what;
        std::function<int(const QString &text)> height;
    } cases[] = {
        {"a plain label's size",
         [&](const QString &text) {
             vtx::platform::PlainLabel label(text);
             label.setFont(font);
             return label.sizeHint().height();
         }},
        {"a plain label's least size",
         [&](const QString &text) {
             vtx::platform::PlainLabel label(text);
             label.setFont(font);
             return label.minimumSizeHint().height();
         }},
        {"a plain label of two lines",
         [&](const QString &text) {
             vtx::platform::PlainLabel label(QStringLiteral("Line\n") + text);
             label.setFont(font);
             return label.sizeHint().height();
         }},
        {"a one-line label's size",
         [&](const QString &text) {
             vtx::platform::ElidedLabel label;
             label.setFont(font);
             label.setFullText(text);
             return label.sizeHint().height();
         }},
        {"a hand-placed label fitted to its text",
         [&](const QString &text) {
             QWidget parent;
             parent.resize(600, 400);
             QLabel label(text, &parent);
             label.setFont(font);
             label.setGeometry(0, 10, 500, 1);
             vtx::platform::fitLabelHeight(&label);
             return label.height();
         }},
        {"a hand-placed label holding its font's line",
         [&](const QString &text) {
             QWidget parent;
             parent.resize(600, 400);
             QLabel label(text, &parent);
             label.setFont(font);
             label.setGeometry(0, 10, 500, 1);
             vtx::platform::holdFontLine(&label);
             return label.height();
         }},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.height(mixed), c.height(plain)) << c.what;
}
