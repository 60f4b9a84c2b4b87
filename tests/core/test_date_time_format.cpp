// The date and time formats of the notes editor's date menu, written as the table keeps them.
#include "core/DateTimeFormat.h"

#include <gtest/gtest.h>

using vtx::core::formatDateTimeCode;

// "mm" is the month in a date but the minutes after an hour, so "yyyy-mm-dd hh:mm:ss" gives both
// 11 and 05; "nn" is minutes too. Quoted text and characters after a backslash are copied as they
// stand.
TEST(DateTimeFormat, WritesEveryKindOfCodeOfTheFormatTable)
{
    // Day, minute and second have one digit, so padding shows: "d" gives 3, "dd" gives 03.
    const QDateTime evening(QDate(2007, 11, 3), QTime(19, 5, 9));
    // Twelve-hour edges: 12:00 is 12 PM, and 0:30 is written 12:30 AM, not 0:30.
    const QDateTime noon(QDate(2008, 1, 7), QTime(12, 0, 0));
    const QDateTime midnight(QDate(2008, 1, 7), QTime(0, 30, 0));
    const struct {
        QDateTime at;
        const char *code;
        const char *text;
    } cases[] = {
        {evening, "m/d/yyyy", "11/3/2007"},
        {evening, "mm/dd/yy", "11/03/07"},
        {evening, "yyyy-mm-dd", "2007-11-03"},
        {evening, "d-mmm-yy", "3-Nov-07"},
        {evening, "dddd, mmmm d, yyyy", "Saturday, November 3, 2007"},
        {evening, "ddd, mmm d, yyyy", "Sat, Nov 3, 2007"},
        {evening, "h:mm AM/PM", "7:05 PM"},
        {evening, "h:mm:ss am/pm", "7:05:09 pm"},
        {evening, "hh:mm", "19:05"},
        {evening, "hh:mm:ss", "19:05:09"},
        {evening, "yyyy-mm-dd hh:mm:ss", "2007-11-03 19:05:09"},
        {evening, "h:nn A/P", "7:05 P"},
        {evening, "\"Week of\" mmmm d, yyyy", "Week of November 3, 2007"},
        {evening, "\\d\\a\\y d", "day 3"},
        {noon, "h:mm AM/PM", "12:00 PM"},
        {midnight, "h:mm AM/PM", "12:30 AM"},
        {midnight, "mmmm yyyy", "January 2008"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatDateTimeCode(c.at, QLatin1String(c.code)), QLatin1String(c.text)) << c.code;
}
