#include "polls/PollColumns.h"

namespace vtx::polls {

using namespace frames::align;

QString votersTag(int button, int year)
{
    static const char *const tags[] = {"View List of XXXX Associated Press Poll Voters",
                                       "View List of XXXX USA Today / ESPN Poll Voters",
                                       "View List of XXXX Harris Interactive Poll Voters"};
    return QString::fromLatin1(tags[button]).replace(QStringLiteral("XXXX"), QString::number(year));
}

QString usaTodayName(int year)
{
    if (year >= 2006)
        return QStringLiteral("USA Today");
    if (year >= 1997)
        return QStringLiteral("USA Today / ESPN");
    return QStringLiteral("USA Today / CNN");
}

bool bcsEnabled(int year)
{
    return year >= 1998;
}

bool harrisVotersEnabled(int year)
{
    return year > 2004;
}

frames::Columns pollColumns(bool withVotes, int teamWidth)
{
    frames::Columns columns = {
        {"", 0, L, "ASC", "Ranking"},
        {"#", 400, R, "ASC", "Ranking"},
        {"Team", teamWidth, L, "ASC", "Team"},
    };
    if (withVotes) {
        columns.push_back({"1st", 400, R, "DESC", "First Place Votes"});
        columns.push_back({"Points", 670, R, "DESC", "Points"});
    }
    return columns;
}

} // namespace vtx::polls
