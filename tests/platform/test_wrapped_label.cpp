// The wrapped label: lines break at spaces within the width asked, a word too wide keeps a line of its
// own, "\r\n" starts a new line, a changed text is measured again, and the height a layout is given
// shows every line when painted.
#include "platform/ui/WrappedLabel.h"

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
        QStringList words;
        for (const QString &line : lines) {
            // A line is over the room only when it is one word too wide for any line.
            if (line.contains(QLatin1Char(' '))) {
                EXPECT_LE(fm.horizontalAdvance(line), room + 1.0) << line.toStdString();
            }
            EXPECT_FALSE(line.startsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char(' ')));
            words += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        QStringList expected;
        for (const QString &para : text.split(QStringLiteral("\r\n")))
            expected += para.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(words, expected);
        EXPECT_EQ(lines.count(QString()), 1); // the empty paragraph keeps its line
        EXPECT_EQ(label.heightForWidth(room), int(lines.size()) * QFontMetrics(label.font()).height());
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
