// The wrapped label: lines break where the text layout breaks them within the width asked, a word too
// wide keeps a line of its own, "\r\n" starts a new line, a changed text is measured again, and the
// height a layout is given shows every line when painted.
#include "platform/ui/ProgramFont.h"
#include "platform/ui/WrappedLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using vtx::platform::WrappedLabel;

namespace {

QStringList linesOf(const WrappedLabel &label, int room)
{
    QStringList out;
    const QStringList paragraphs = label.text().split(QStringLiteral("\r\n"));
    for (const auto &line : label.linesAt(room))
        out << paragraphs.at(line.paragraph).mid(line.start, line.length);
    return out;
}

} // namespace

TEST(WrappedLabel, BreaksAtSpacesWithinTheRoomAndKeepsEveryWord)
{
    WrappedLabel label;
    const QString text = QStringLiteral("HI = Harris Interactive Poll Rank\r\n\r\nQ-Rank = Schedule Quartile Value "
                                        "of the season  Supercalifragilisticexpialidocious end");
    label.setText(text);
    const QFontMetricsF fm(label.font());
    for (int room : {30, 80, 150, 400, 5000}) {
        SCOPED_TRACE(room);
        const QStringList lines = linesOf(label, room);
        QString kept;
        for (const QString &line : lines) {
            // A line is over the room only when it is one word too wide for any line.
            if (line.contains(QLatin1Char(' '))) {
                EXPECT_LE(fm.horizontalAdvance(line), room + 1.0) << line.toStdString();
            }
            EXPECT_FALSE(line.startsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char(' ')));
            kept += line;
        }
        // Every character of every word, in order (a line may also break after a hyphen).
        EXPECT_EQ(kept.remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')).remove(QStringLiteral("\r\n")));
        EXPECT_EQ(lines.count(QString()), 1); // the empty paragraph keeps its line
        // As tall as the text layout sets those lines.
        EXPECT_EQ(label.heightForWidth(room),
                  QFontMetrics(label.font())
                      .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, lines.join(QLatin1Char('\n')))
                      .height());
    }
    EXPECT_EQ(linesOf(label, 5000).size(), 3);
    EXPECT_TRUE(linesOf(label, 30).contains(QStringLiteral("Supercalifragilisticexpialidocious")));

    label.setText(QStringLiteral("one"));
    EXPECT_EQ(linesOf(label, 5000), QStringList{QStringLiteral("one")});
}

TEST(WrappedLabel, PaintsEveryLineInsideTheHeightItAsksFor)
{
    WrappedLabel label;
    label.setText(QStringLiteral("first words of a long note\r\nthe last line"));
    const int width = 90;
    label.resize(width, label.heightForWidth(width));
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    // Ink in the band of the last line: nothing was cut at the bottom.
    const int lineHeight = int(QFontMetricsF(label.font()).height());
    bool ink = false;
    for (int y = image.height() - lineHeight; y < image.height() && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(ink);
    EXPECT_GT(label.heightForWidth(width), 2 * lineHeight);
}

TEST(WrappedLabel, AParagraphsLeadingBlanksIndentEachOfItsLines)
{
    WrappedLabel label;
    const QString indent(8, QLatin1Char(' '));
    label.setText(QStringLiteral("KEY\r\n") + indent + QStringLiteral("HI = Harris Interactive Poll Rank"));
    const qreal blanks = QFontMetricsF(label.font()).horizontalAdvance(indent);
    const int room = int(blanks + QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("HI = Harris")) + 2);
    const auto lines = label.linesAt(room);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].indent, 0);
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_DOUBLE_EQ(lines[i].indent, blanks) << i;
        // The indent counts against the room: no line runs past it.
        const QString text = label.text().section(QStringLiteral("\r\n"), 1).mid(lines[i].start, lines[i].length);
        if (text.contains(QLatin1Char(' '))) {
            EXPECT_LE(lines[i].indent + QFontMetricsF(label.font()).horizontalAdvance(text), room + 1.0);
        }
    }
}

// Lines broken as the text layout breaks whole shaped lines and set as far apart as it sets them (the
// font's leading between them): a note as tall as a QLabel's text would be, never shorter, where a key
// note in a small font with a leading once asked for a pixel less a line than a QLabel shows.
TEST(WrappedLabel, AsksForAsManyLinesAsTheTextLayoutBreaks)
{
    const QString pad(8, QLatin1Char(' '));
    const QStringList entries = {
        QStringLiteral("HI = Harris Interactive Poll Rank"),
        QStringLiteral("HI Pts = HI Poll Voting Points  (1st = 25 pts . . . 25th = 1 pt)"),
        QStringLiteral("USA = USA Today Coaches' Poll Rank  (with ESPN, 1998-2004)"),
        QStringLiteral("USA % = USA Today Poll Voting Points % of Total Possible Points"),
        QStringLiteral("AP = Associated Press Writers' Poll Rank"),
        QStringLiteral("Q-Rank = Schedule Quartile Value of the season, a long line of many small words"),
    };
    QStringList indented;
    for (const QString &entry : entries)
        indented << pad + entry;
    struct Case {
        const char *what;
        QString text;
        bool indent; // lines after a paragraph's first are set in, so only at least as many lines
    };
    const Case cases[] = {
        {"plain entries", entries.join(QStringLiteral("\r\n")), false},
        {"one long paragraph", entries.join(QLatin1Char(' ')), false},
        {"key entries set in", QStringLiteral("POLLS\r\n") + indented.join(QStringLiteral("\r\n")), true},
    };
    QFont small = vtx::platform::programFont();
    small.setPointSizeF(6.75);
    for (const QFont &font : {QFont(), vtx::platform::programFont(), small}) {
        for (const Case &c : cases) {
            for (int room : {120, 200, 286, 347, 512}) {
                SCOPED_TRACE(testing::Message() << c.what << " at " << room << " in " << font.family().toStdString());
                WrappedLabel label;
                label.setFont(font);
                label.setText(c.text);
                const QFontMetrics fm(font);
                const int qtHeight =
                    fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, c.text)
                        .height();
                if (c.indent) {
                    EXPECT_GE(label.heightForWidth(room), qtHeight);
                } else {
                    EXPECT_EQ(label.heightForWidth(room), qtHeight);
                }
                // Each line as drawn, shaped whole, lies within the room.
                const QStringList paragraphs = c.text.split(QStringLiteral("\r\n"));
                for (const auto &line : label.linesAt(room)) {
                    const QString drawn = paragraphs.at(line.paragraph).mid(line.start, line.length);
                    if (drawn.contains(QLatin1Char(' '))) {
                        EXPECT_LE(line.indent + QFontMetricsF(font).horizontalAdvance(drawn), room) << drawn.toStdString();
                    }
                }
            }
        }
    }
}


// Labels of one text in one font share their measuring; a label in another font, or whose text changes,
// is measured for its own.
TEST(WrappedLabel, LabelsOfOneTextShareTheirLinesAndOthersKeepTheirOwn)
{
    const QString note = QStringLiteral("Q-Rank = Schedule Quartile Value of the season, a long line of many words");
    QFont large = vtx::platform::programFont();
    large.setPointSizeF(14);
    WrappedLabel first, second, other;
    first.setText(note);
    second.setText(note);
    other.setText(note);
    other.setFont(large);
    const int room = 150;
    ASSERT_EQ(&first.linesAt(room), &second.linesAt(room));
    EXPECT_GT(other.linesAt(room).size(), first.linesAt(room).size());
    EXPECT_GT(other.heightForWidth(room), first.heightForWidth(room));

    second.setText(QStringLiteral("one"));
    EXPECT_EQ(second.linesAt(room).size(), 1u);
    EXPECT_GT(first.linesAt(room).size(), 1u);
    other.setFont(first.font());
    EXPECT_EQ(other.heightForWidth(room), first.heightForWidth(room));
}

TEST(WrappedLabel, DrawsItsTextWhereItsAlignmentPutsIt)
{
    // The ink's box in a label much larger than its one short line, for each alignment a note is given.
    struct Case {
        Qt::Alignment align;
        bool left, right, top, bottom; // ink near that edge
    };
    const Case cases[] = {
        {Qt::AlignLeft | Qt::AlignTop, true, false, true, false},
        {Qt::AlignRight, false, true, true, false},
        {Qt::AlignHCenter, false, false, true, false},
        {Qt::AlignLeft | Qt::AlignVCenter, true, false, false, false},
        {Qt::AlignRight | Qt::AlignBottom, false, true, false, true},
    };
    for (const Case &c : cases) {
        WrappedLabel label;
        label.setText(QStringLiteral("note"));
        label.setAlignment(c.align);
        label.resize(300, 120);
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        label.render(&image);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        const int near = 24;
        EXPECT_EQ(ink.left() < near, c.left) << int(c.align);
        EXPECT_EQ(ink.right() > image.width() - near, c.right) << int(c.align);
        EXPECT_EQ(ink.top() < near, c.top) << int(c.align);
        EXPECT_EQ(ink.bottom() > image.height() - near, c.bottom) << int(c.align);
        if (c.align & Qt::AlignHCenter) {
            EXPECT_NEAR(ink.center().x(), image.width() / 2, 6);
        }
        if (c.align & Qt::AlignVCenter) {
            EXPECT_NEAR(ink.center().y(), image.height() / 2, 6);
        }
    }
}

// A text from a datafile may run to 10,000 characters: the label lays out only as much of it as its lines
// can show at the widest a label can be (the work area), so a layout asking at many widths does not shape
// the whole text each time. What it draws is what it drew before: the same lines, cut short with "...".
TEST(WrappedLabel, LaysOutOnlyWhatItsLinesCanShowOfALongText)
{
    const QString word(10000, QLatin1Char('W'));
    QStringList words;
    for (int i = 0; words.join(QLatin1Char(' ')).size() < 10000; ++i)
        words << QStringLiteral("namesake%1").arg(i);
    const QString prose = words.join(QLatin1Char(' '));
    QStringList manyLines;
    for (int i = 0; i < 400; ++i)
        manyLines << QStringLiteral("line %1").arg(i);
    const struct {
        const char *what;
        QString text;
        QString shorter; // the same text without a tail that never shows
    } cases[] = {
        {"one long word", word, word.left(3000)},
        {"a person's block", QStringList(6, word + QLatin1Char(' ') + word).join(QStringLiteral("\r\n")),
         QStringList(6, word.left(3000) + QLatin1Char(' ') + word.left(3000)).join(QStringLiteral("\r\n"))},
        {"many words", prose, prose.left(6000)},
        {"many lines", manyLines.join(QStringLiteral("\r\n")), manyLines.mid(0, 100).join(QStringLiteral("\r\n"))},
    };
    const int widest = vtx::platform::workArea() ? vtx::platform::workArea()->width() : 1024;
    for (const auto &c : cases) {
        for (int room : {150, 400}) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << room);
            WrappedLabel label, shorter;
            label.setMostLines(6);
            shorter.setMostLines(6);
            label.setText(c.text);
            shorter.setText(c.shorter);
            // No line holds more characters than the work area's width could show at a pixel each, and
            // there are not many more lines than can show.
            const auto &lines = label.linesAt(room);
            EXPECT_LE(lines.size(), 3u * 6);
            for (const auto &line : lines)
                EXPECT_LE(line.length, widest + 2);
            EXPECT_TRUE(label.isElided() || (label.resize(room, 100), label.isElided()));
            // Drawn as the same text without its unseen tail.
            EXPECT_EQ(label.heightForWidth(room), shorter.heightForWidth(room));
            label.resize(room, label.heightForWidth(room));
            shorter.resize(label.size());
            QImage drawn(label.size(), QImage::Format_ARGB32), expected(label.size(), QImage::Format_ARGB32);
            drawn.fill(Qt::white);
            expected.fill(Qt::white);
            label.render(&drawn);
            shorter.render(&expected);
            EXPECT_EQ(drawn, expected);
        }
    }
}

// A label given a room of so many pixels shows as many whole lines as fit there: the height it asks for with
// that many lines is within the room, and one line more is not.
TEST(WrappedLabel, CountsTheWholeLinesARoomHolds)
{
    WrappedLabel label;
    QFont small = label.font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label.setFont(small);
    label.setMargin(2);
    const auto height = [&](int lines) {
        label.setText(QStringList(lines, QStringLiteral("X")).join(QLatin1Char('\n')));
        return label.heightForWidth(200);
    };
    for (int lines = 1; lines <= 6; ++lines) {
        const int room = height(lines);
        label.setText(QString());
        EXPECT_EQ(label.linesWithin(room), lines) << lines << " lines in " << room << " pixels";
        EXPECT_EQ(label.linesWithin(room + 1), lines) << lines;
        EXPECT_EQ(label.linesWithin(height(lines + 1) - 1), lines) << lines;
    }
    EXPECT_EQ(label.linesWithin(1), 1) << "one line at the least";
}
