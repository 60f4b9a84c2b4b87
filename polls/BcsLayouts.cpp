/*
 * Builds the column list for a key and the label groups that lie over it. bcsLayout() starts from
 * the leading columns and appends those of the season's branch; keys 1998 to 2003 take one
 * structure and return early, the others share the second. The groups point at columns by 1-based
 * position, so adding, removing or moving a column means that the group numbers must be checked as
 * well.
 */
#include "polls/BcsLayouts.h"

namespace vtx::polls {

namespace {

using namespace frames::align;

// Makes a right-aligned column; a caller wanting another alignment changes it afterwards. With no
// sortField the column sorts by the field it shows, so one is given only where the two differ.
BcsColumn col(const char *caption, int width, const char *field, const char *format = "", bool desc = false,
              const char *key = "", const char *sortField = nullptr, const char *nullText = "")
{
    const QString f = QString::fromLatin1(field);
    return {frames::ListColumn(QString::fromLatin1(caption), width, R,
                               desc ? QStringLiteral("DESC") : QStringLiteral("ASC"),
                               sortField ? QString::fromLatin1(sortField) : f, QString::fromLatin1(key)),
            f, QString::fromLatin1(format), QString::fromLatin1(nullText)};
}

// A computer ranking shown as stored.
BcsColumn computer(const char *caption, const char *field, int width = 450, const char *key = "", bool desc = false)
{
    // The argument order differs from col(): here field comes before width and key before desc.
    return col(caption, width, field, "", desc, key);
}

// The hidden column and "#" both read Rank. These three columns take positions 1 to 3, which is
// why the poll group starts at 4 in each layout.
std::vector<BcsColumn> leading()
{
    BcsColumn hidden = col("", 0, "Rank");
    hidden.column.alignment = L;
    BcsColumn team = col("Team", 1520, "Team");
    team.column.alignment = L;
    return {hidden, col("#", 370, "Rank"), team};
}

std::vector<BcsColumn> earlyPolls()
{
    return {col("AP", 470, "AP"), col("USA", 470, "USA Today / ESPN"), col("P Avg", 660, "Poll Average", "0.0")};
}

} // namespace

BcsLayout bcsLayout(int key, const QString &qwCaption, const QString &qwFormat)
{
    BcsLayout l;
    l.columns = leading();
    // Appends at the end, so the order of the add() calls is the order of the columns in the list.
    auto add = [&](std::initializer_list<BcsColumn> cols) { l.columns.insert(l.columns.end(), cols); };
    const QString polls = QStringLiteral("Polls  (2)");
    auto computers = [](int n) { return QStringLiteral("Computer Rankings  (") + QString::number(n) + QLatin1Char(')'); };

    if (key >= 1998 && key <= 2003) {
        add({earlyPolls()[0], earlyPolls()[1], earlyPolls()[2]});
        // n has to equal the number of computer() columns added in the chosen branch. It gives the
        // number in the group's label and shifts each position worked out from compLast.
        int n = 0;
        if (key == 1998) {
            add({computer("FR", "Fenwick & Ramsdell"), computer("NYT", "New York Times", 460, "500Widen"),
                 computer("Mrw", "Glen Morrow")});
            n = 3;
        } else if (key <= 2000) {
            add({computer("FR", "Fenwick & Ramsdell"), computer("Qby", "Norman Quillby"),
                 computer("Ktr", "Ketter Index", 450, "490Widen"), computer("Trw", "Lowell Treadway", 460),
                 computer("Hls", "Hollins"), computer("NYT", "New York Times", 460, "500Widen"),
                 computer("Agv", "Simon Ashgrove"), computer("Mrw", "Glen Morrow")});
            n = 8;
        } else if (key == 2001) {
            add({computer("FR", "Fenwick & Ramsdell"), computer("Qby", "Norman Quillby"),
                 computer("Prn", "Dale Prentiss"), computer("Trw", "Lowell Treadway", 460),
                 computer("Hls", "Hollins"), computer("Agv", "Simon Ashgrove"), computer("Mrw", "Glen Morrow"),
                 computer("Elw", "Curtis Elwood")});
            n = 8;
        } else {
            add({computer("FR", "Fenwick & Ramsdell"), computer("Qby", "Norman Quillby"),
                 computer("Prn", "Dale Prentiss"), computer("Trw", "Lowell Treadway", 460),
                 computer("NYT", "New York Times", 460, "500Widen"), computer("Mrw", "Glen Morrow"),
                 computer("Elw", "Curtis Elwood")});
            n = 7;
        }
        const bool qualityWins = key >= 2001;
        add({col("C Avg", 660, "Computer Average", "0.00"), col("Sch", 470, "Schedule Strength"),
             col("Q-Rank", 660, "Schedule Q-Rank", "0.00", false, qualityWins ? "760Widen" : "800Widen"),
             col("Losses", 660, "losses", "", false, qualityWins ? "705Widen" : "700Widen", "Losses")});
        if (qualityWins) {
            add({col("Subtotal", 710, "Subtotal", "0.00", false, "820Widen")});
            // Sorts by ABSQW, not by the points it shows, and a Null reads as a single space.
            // Caption and format come from the caller as QString, so they are set after col(),
            // which takes plain character strings.
            BcsColumn qw = col("", 710, "Quality Win Points", "", true, "750Widen", "ABSQW", " ");
            qw.column.caption = qwCaption;
            qw.format = qwFormat;
            add({qw});
        }
        add({col("TOTAL", 800, "total", "0.00", false, "", "Total")});

        // Three leading and three poll columns put the first ranking at 7. With n = 8 the rankings
        // fill 7 to 14 and C Avg is 15, Sch 16, Q-Rank 17 and Losses 18, which is compLast + 3.
        const int compFirst = 7, compLast = 7 + n; // the rankings and C Avg
        const int losses = compLast + 3;
        // Read after the last add(), so it is the position of TOTAL. In 2001 that is 21, and total
        // - 1 = 20 is the quality-win column. Before 2001 no such column exists; the group keeps
        // its slot with an empty label, so its numbers show nothing.
        const int total = int(l.columns.size());
        l.groups = {{polls, 4, 6},
                    {computers(n), compFirst, compLast},
                    {QStringLiteral("Schedule"), compLast + 1, compLast + 2},
                    {qualityWins ? QStringLiteral("Q Wins") : QString(), total - 1, total - 1},
                    {QStringLiteral("Total"), total, total},
                    {QStringLiteral("Losses"), losses, losses}};
        return l;
    }

    // Each of the three branches must add exactly six poll columns, because the groups at the end
    // count on the computer rankings starting at 10. The branches differ in the first poll, in the
    // field names and in which rank columns show "-" for a Null.
    if (key == 2004) {
        add({col("AP", 470, "AP"), col("AP Pts", 720, "AP Points", "#,##0", true, "800Widen"),
             col("AP %", 720, "AP %", "#.0000", true), col("USA", 550, "USA Today / ESPN"),
             col("USA Pts", 720, "USA Today / ESPN Points", "#,##0", true, "801Widen"),
             col("USA %", 720, "USA Today / ESPN %", "#.0000", true)});
    } else if (key == 2005 || key == 2006) {
        add({col("HI", 470, "Harris"), col("HI Pts", 720, "Harris Points", "#,##0", true, "800Widen"),
             col("HI %", 720, "Harris %", "#.0000", true),
             col("USA", 550, "USA Today / ESPN", "", false, "", nullptr, "-"),
             col("USA Pts", 720, "USA Today / ESPN Points", "#,##0", true, "801Widen"),
             col("USA %", 720, "USA Today / ESPN %", "#.0000", true)});
    } else {
        add({col("HI", 470, "Harris", "", false, "", nullptr, "-"),
             col("HI Pts", 720, "Harris Points", "#,##0", true, "800Widen"),
             col("HI %", 720, "Harris %", "#.0000", true), col("USA", 550, "USA Today", "", false, "", nullptr, "-"),
             col("USA Pts", 720, "USA Today Points", "#,##0", true, "801Widen"),
             col("USA %", 720, "USA Today %", "#.0000", true)});
    }
    // These rankings sort descending first, while the computer columns of 1998 to 2003 start
    // ascending.
    add({computer("FR", "Fenwick & Ramsdell", 650, "", true), computer("Qby", "Norman Quillby", 650, "", true),
         computer("Prn", "Dale Prentiss", 650, "", true), computer("Trw", "Lowell Treadway", 650, "", true),
         computer("Mrw", "Glen Morrow", 650, "", true), computer("Elw", "Curtis Elwood", 650, "", true)});
    // The last two columns keep their captions in both cases but read other fields: 2004 to 2006
    // use Computer Average and total, any other key that gets here uses Computer % and Average.
    if (key >= 2004 && key <= 2006)
        add({col("Comp %", 800, "Computer Average", "#.000", true, "860Widen"),
             col("TOTAL", 800, "total", "#.0000", true, "", "Total")});
    else
        add({col("Comp %", 800, "Computer %", "#.000", true, "860Widen"),
             col("TOTAL", 800, "Average", "#.0000", true)});
    // Polls fill 4 to 9, the six rankings 10 to 15, Comp % is 16 and TOTAL 17. The empty groups
    // hold their slots, so the total stays in the fifth one as in the earlier layouts.
    l.groups = {{polls, 4, 9},        {computers(6), 10, 16}, {QString(), 0, 0},
                {QString(), 0, 0},    {QStringLiteral("Average"), 17, 17}, {QString(), 0, 0}};
    return l;
}

} // namespace vtx::polls
