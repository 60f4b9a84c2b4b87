// The betting line with its effective scores, the last meeting of the two teams and the final score of a
// played game.

#include "matchups/frmMatchup.h"

#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/globals.h"
#include "matchups/MatchupData.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace vtx::matchups {

namespace c = vtx::core;

namespace {

// Greys out a value together with its caption and gives both the same reason as tool tip, which Qt
// still shows on a disabled label. Neither label is enabled again by the methods here.
void notAvailable(QLabel *value, QLabel *caption, const QString &tip)
{
    value->setEnabled(false);
    value->setText(QStringLiteral("NA"));
    value->setToolTip(tip);
    caption->setEnabled(false);
    caption->setToolTip(tip);
}

} // namespace

// Turns the small label for the team names into a third large value under the line and the
// over/under. Place, size, alignment and font are taken from the over/under label, so a change to
// that one carries over. Nothing here turns the label back, so it is called on the paths that show
// no scores.
void frmMatchup::Reset_Effective_Score()
{
    QLabel *e = lblEffectiveScore[0];
    // The distance between the two values above is used again below them: 1400 - 560 = 840 twips,
    // which puts this one at about 2240.
    const int step = lblVegasOverUnder->y() - lblVegasLine->y();
    e->setGeometry(lblVegasOverUnder->x(), lblVegasOverUnder->y() + step, lblVegasOverUnder->width(),
                   lblVegasOverUnder->height());
    e->setAlignment(lblVegasOverUnder->alignment());
    e->setFont(lblVegasOverUnder->font());
    e->setEnabled(false);
    e->setText(QStringLiteral("NA"));
    lblEffectiveScoreLbl->setEnabled(false);
    lblEffectiveScore[1]->clear();
}

// Fills the line, the over/under and the effective scores in that order, since the scores need
// both of the others. Each way out before the end calls Reset_Effective_Score, so that the third
// value never stays blank.
void frmMatchup::Fill_Vegas()
{
    // Cleared before the first return, so that a game without a line leaves the empty string that
    // stands for it.
    m_Favorite.clear();
    picVegasTeamIconWinner->hide();
    if (m_Kind == Kind::HypotheticalNoDate) {
        notAvailable(lblVegasLine, lblLine, QStringLiteral("Vegas Line Not Available"));
        notAvailable(lblVegasOverUnder, lblOverUnder, QStringLiteral("No Over/Under"));
        Reset_Effective_Score();
        return;
    }
    const QDateTime lines = linesDate();
    fraLine[0]->setTitle(QLatin1String("Vegas  (") +
                         (lines.isValid() ? lines.toString(QStringLiteral("M/d/yyyy")) : QString()) +
                         QString::fromUtf8(")\xC2\xB9"));
    // Without a game row there is no date to ask for, so the query is skipped. The empty result
    // then takes the same path as a game without odds: no favourite, no line, no over/under.
    const QVariantMap odds =
        m_Game.isEmpty() ? QVariantMap()
                         : firstRow(c::g_WeeklyDatafile, QStringLiteral("MATCHUP_GET_FAVORITE_AND_ODDS"),
                                    {{QStringLiteral("dater"), m_Game.value(QStringLiteral("Date & Time (UTC)"))},
                                     {QStringLiteral("Teamer"), m_RightTeamName},
                                     {QStringLiteral("opponenter"), m_LeftTeamName}});
    const QString favorite = text(odds, "Favorite");
    // The sign is dropped because the favourite's name already tells the side: -7 and 7 both
    // become a line of 7.
    const double line = std::fabs(odds.value(QStringLiteral("line")).toDouble());
    Side favouredSide = Side::None;
    bool haveLine = true;
    // Shows one column's team as the favourite. A failed icon lookup is swallowed and leaves
    // picture 120, so the line itself still appears.
    auto favoured = [&](int col, const QString &name) {
        int icon = 120;
        try {
            icon = c::Get_Icon_Number(m_ColumnId[col]);
        } catch (const platform::db::DbError &) {
        }
        picVegasTeamIconWinner->setPixmap(c::mainImageLists().imlTeamIcons.picture(icon));
        picVegasTeamIconWinner->setToolTip(name + QLatin1String(" is Vegas' Predicted Winner"));
        picVegasTeamIconWinner->show();
        const QString spread = c::Format_Point_Spread(line, false);
        lblVegasLine->setText(spread);
        const QString tip = QLatin1String("Vegas Says ") + name + QLatin1String(" Will Win by ") + spread;
        lblVegasLine->setToolTip(tip);
        lblLine->setToolTip(tip);
    };
    // Names are compared without regard to case. The test for an empty favourite keeps it from
    // matching a team name that is empty too.
    if (!favorite.isEmpty() && favorite.compare(m_RightTeamName, Qt::CaseInsensitive) == 0) {
        favoured(1, m_RightTeamName);
        favouredSide = Side::Right;
    } else if (!favorite.isEmpty() && favorite.compare(m_LeftTeamName, Qt::CaseInsensitive) == 0) {
        favoured(0, m_LeftTeamName);
        favouredSide = Side::Left;
    } else if (favorite.compare(QLatin1String("YY"), Qt::CaseInsensitive) == 0) {
        lblVegasLine->setText(QStringLiteral("Even"));
        lblVegasLine->setToolTip(QStringLiteral("Vegas Says Game is Too Close To Call"));
        lblLine->setToolTip(QStringLiteral("Vegas Says Game is Too Close To Call"));
    } else {
        notAvailable(lblVegasLine, lblLine, QStringLiteral("Vegas Line Not Available"));
        haveLine = false;
    }
    if (haveLine)
        m_Favorite = favorite;

    const QVariant overUnder = odds.value(QStringLiteral("OverUnder"));
    // True both for a null value and for a missing column, and so for an empty odds row as well.
    if (overUnder.isNull()) {
        notAvailable(lblVegasOverUnder, lblOverUnder, QStringLiteral("No Over/Under"));
        // notAvailable has just put its tip on both labels; the caption's is taken off again and
        // the value keeps its own.
        lblOverUnder->setToolTip(QString());
        Reset_Effective_Score();
        return;
    }
    const QString ou = c::Format_Point_Spread(overUnder, false);
    lblVegasOverUnder->setText(ou);
    lblVegasOverUnder->setToolTip(QLatin1String("Vegas Says ") + ou + QLatin1String(" Total Points Will Be Scored"));
    // An over/under without a line is still shown, but the total cannot be shared out between the
    // teams.
    if (!haveLine) {
        Reset_Effective_Score();
        return;
    }
    const EffectiveScores e = Effective_Scores(favouredSide, line, overUnder.toDouble());
    lblEffectiveScore[0]->setTextFormat(Qt::PlainText);
    lblEffectiveScore[0]->setText(platform::oneLine(m_LeftTeamName) + QLatin1Char('\n') +
                                  platform::oneLine(m_RightTeamName));
    // Left over right, the same order as the names in the label beside it.
    lblEffectiveScore[1]->setText(QString::number(e.left) + QLatin1Char('\n') + QString::number(e.right));
}

// Shows the last historic meeting, or "[None]", and sets up the Historical Games button. The
// button's Tag holds the pair as "name|name||", which the click handler in buildControls passes
// on. The query is asked from the left team's side, so "Team Score" belongs to the left team.
void frmMatchup::Fill_Last_Meeting()
{
    const QVariantMap last =
        firstRow(c::g_HistoricDatafile, QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT"),
                 {{QStringLiteral("Team"), m_LeftTeamName}, {QStringLiteral("Opponent"), m_RightTeamName}});
    if (!last.isEmpty()) {
        QString head = QLatin1String("Last meeting  (") + text(last, "year") + QLatin1String("):");
        if (last.value(QStringLiteral("Postseason")).toInt() != 0)
            head += QLatin1String("\n[") + platform::oneLine(text(last, "Postseason Name")) + QLatin1Char(']');
        lblLastMeeting[0]->setText(head);
        const QString where = text(last, "Where").toUpper();
        // The code decides which team is listed first, and the scores change places along with the
        // names. With 21 for the left team and 17 for the right, an empty code lists left 21,
        // right 17, while "H" lists right 17, left 21. A code not tested here leaves both labels
        // empty.
        if (where.isEmpty() || where == QLatin1String("W") || where == QLatin1String("Z")) {
            lblLastMeeting[1]->setText(platform::oneLine(m_LeftTeamName) + QLatin1Char('\n') +
                                       platform::oneLine(m_RightTeamName));
            lblLastMeeting[2]->setText(platform::oneLine(text(last, "Team Score")) + QLatin1Char('\n') +
                                       platform::oneLine(text(last, "Opponent Score")));
        } else if (where == QLatin1String("H")) {
            lblLastMeeting[1]->setText(platform::oneLine(m_RightTeamName) + QLatin1Char('\n') +
                                       platform::oneLine(m_LeftTeamName));
            lblLastMeeting[2]->setText(platform::oneLine(text(last, "Opponent Score")) + QLatin1Char('\n') +
                                       platform::oneLine(text(last, "Team Score")));
        }
        cmdButton[1]->setEnabled(true);
        cmdButton[1]->setProperty("Tag", m_RightTeamName + QLatin1Char('|') + m_LeftTeamName + QLatin1String("||"));
        return;
    }
    lblLastMeeting[0]->setText(QStringLiteral("Last meeting:"));
    lblLastMeeting[1]->setText(QStringLiteral("[None]"));
    // With no historic meeting, a game completed this year is still enough to enable the button.
    auto played = [](const QString &team, const QString &opponent) {
        return !firstRow(c::g_WeeklyDatafile, QStringLiteral("GET_CURRENT_YEAR_COMPLETED_MATCHUPS"),
                         {{QStringLiteral("Teamer"), team}, {QStringLiteral("opponenter"), opponent}})
                    .isEmpty();
    };
    // The game may be filed under one team and not the other, so both orders are tried. In either
    // case the tag names the opponent of the query that succeeded first.
    if (played(m_LeftTeamName, m_RightTeamName)) {
        cmdButton[1]->setEnabled(true);
        cmdButton[1]->setProperty("Tag", m_RightTeamName + QLatin1Char('|') + m_LeftTeamName + QLatin1String("||"));
    } else if (played(m_RightTeamName, m_LeftTeamName)) {
        cmdButton[1]->setEnabled(true);
        cmdButton[1]->setProperty("Tag", m_LeftTeamName + QLatin1Char('|') + m_RightTeamName + QLatin1String("||"));
    } else {
        cmdButton[1]->setEnabled(false);
        cmdButton[1]->setToolTip(QStringLiteral("No Historic Games Played Prior to This Year"));
    }
}

// Prints the score in both columns and circles the winner. When there is no completed game or the
// lookup fails, it returns before touching a control, and the window stays as it was built.
void frmMatchup::Fill_Final_Score()
{
    int left = 0, right = 0, overtime = 0, winner = 0;
    try {
        if (c::Get_Completed_Game_Score(m_ColumnId[0], m_ColumnId[1], left, right, overtime, winner) == 0)
            return;
    } catch (const platform::db::DbError &) {
        return;
    }
    // Two overtimes give "2" on the left and "OT" on the right. With none, both texts are empty
    // and ScoreBox draws the points alone.
    const QString ot = overtime > 0 ? QString::number(overtime) : QString();
    pic3D[0]->setScore(QString::number(left), ot);
    pic3D[1]->setScore(QString::number(right), overtime > 0 ? QStringLiteral("OT") : QString());
    // A tied final score has no winner to circle.
    const Side won = finalScoreWinner(left, right);
    if (won == Side::None)
        return;
    const int col = won == Side::Left ? 0 : 1;
    // A red oval would not stand out against a reddish header, so green is used there, and the
    // footnote names the same colour.
    const bool red =
        isRedLike(lblHeaderBG[col]->property("Tag").toInt(), lblHeaderBG[col]->property("BackColor").toInt());
    const QColor colour = red ? QColor(0, 0x80, 0) : QColor(Qt::red);
    shpCircleWinner->setBorderColor(colour);
    // Keeps the oval's offset from the left header and applies it to the winner's. As built, that
    // is 2900 - 2780 = 120, so a winner on the right puts it at 6080 - 120 = 5960; a winner on the
    // left leaves it where it is.
    shpCircleWinner->move(lblHeaderBG[col]->x() - (lblHeaderBG[0]->x() - shpCircleWinner->x()), shpCircleWinner->y());
    shpCircleWinner->show();
    // Brings the oval above the header labels and the other controls it overlaps.
    shpCircleWinner->raise();
    QPalette p = lblWinnerFootnote->palette();
    p.setColor(QPalette::WindowText, colour);
    lblWinnerFootnote->setPalette(p);
    lblWinnerFootnote->setText(red ? QStringLiteral("Actual game winner circled in green")
                                   : QStringLiteral("Actual game winner circled in red"));
    lblWinnerFootnote->show();
}

} // namespace vtx::matchups
