/*
 * Shows the series between a chosen team and one of its past opponents: this season's games in an
 * upper list, earlier ones in a lower list, and the totals below. Choosing a team runs
 * teamChanged, which refills the opponents and empties the lists; choosing an opponent runs
 * opponentChanged, which leads to Fill_Historic_Matchups. That method calls fillPass once per
 * datafile, and both passes add to the shared m_Series before the summary is written. Each row
 * keeps what a double-click needs in its cells' tags, which Show_Row_Box_Score reads back.
 */
#include "matchups/frmHistoricMatchups.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/Lookups.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "frames/TeamPicker.h"
#include "output/WebLinks.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::matchups {

namespace c = vtx::core;
namespace db = platform::db;

namespace {

using namespace frames::align;

// Both lists have these columns; header 3 and 4 name the two teams once known.
const frames::Columns kColumns = {
    {"Year", 850, L, "DESC", "Year"}, // the team icon and the year
    {"Result", 800, L, "DESC", "Result"},
    {"OPP", 700, R, "DESC", "Team Score"},
    {"OPP", 700, R, "ASC", "Opponent Score"},
    {"", 330, L, "DESC", "Year"},
    {"Site", 4000, L, "ASC", "Where"},
    {"Notes", 1900, L, "ASC", "Year"},
};

constexpr int kBoxScoreIcon = 439;
const QString kNoneFound = QStringLiteral("[None found...choose another opponent]");
const QString kSelectOpponent = QStringLiteral("[Select historic opponent above]");
// fillPass writes the game time into a row's tag in this format and Show_Row_Box_Score parses it
// with the same one. They must stay alike, or the date read back would be invalid.
const QString kTagTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Fields are counted from 1. In "A|B" field 2 is "B"; a field that is not there, as in an empty
// pair, reads as "".
QString pairField(const QString &pair, int n)
{
    return pair.section(QLatin1Char('|'), n - 1, n - 1);
}

// The labels are reused from one opponent to the next, so the normal colour has to be put back and
// not merely left alone.
void setRed(QLabel *label, bool red)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, red ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(p);
}

// A summary naming both teams: a long name is cut short with "...", whole in the tool tip.
QLabel *boldLabel(QWidget *parent)
{
    auto *l = new platform::PlainLabel(parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setTextFormat(Qt::PlainText);
    return l;
}

int toInt(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

// Only builds and connects the controls. Datafile values are read in Load_Window and Fill_Lists.
frmHistoricMatchups::frmHistoricMatchups() : ReferenceWindow(QStringLiteral("frmHistoricMatchups"))
{
    m_IconID = 214;
    m_StandardToolbar = false;
    for (int n = 0; n < 2; ++n) {
        // The handlers capture n by value, as they run long after the loop has ended.
        lsvMain[n] = addList(QStringLiteral("lsvMain(%1)").arg(n), kColumns, 0, [this, n] { sortClicked(n); });
        // All columns in view: a horizontal scroll bar would cover the upper list's only row.
        lsvMain[n]->setMinimumWidth(frames::widthForColumns(lsvMain[n]));
        connect(lsvMain[n], &platform::ListView::dblClick, this, [this, n] { Show_Row_Box_Score(n); });
    }
    // Games equal in the sorted column are listed newest first. This season's games need the full
    // time for that, since their year is the same.
    setTieBreaks(lsvMain[0], {{QStringLiteral("Date & Time (UTC)"), frames::TieBreak::Direction::Desc},
                              {QStringLiteral("Postseason Name"), frames::TieBreak::Direction::Desc}});
    setTieBreaks(lsvMain[1], {{QStringLiteral("Year"), frames::TieBreak::Direction::Desc},
                              {QStringLiteral("Postseason Name"), frames::TieBreak::Direction::Desc}});

    auto *top = new QGridLayout;
    pkrTeam = new frames::TeamPicker(1, this);
    // The first entry is the picker's own combo box, so the picker's fill() and this pointer work
    // on the same control. The second combo box belongs to this window and is filled in
    // Fill_Historic_Opponents.
    cboTeam[0] = pkrTeam->cboTeam[0];
    cboTeam[0]->setToolTip(QStringLiteral("Select Team"));
    cboTeam[1] = new QComboBox(this);
    cboTeam[1]->setObjectName(QStringLiteral("cboTeam(1)"));
    cboTeam[1]->setToolTip(QStringLiteral("Select Team's Historical Opponent"));
    cboTeam[1]->setMaxVisibleItems(20);
    for (int n = 0; n < 2; ++n) {
        picTeam[n] = new QLabel(this);
        picTeam[n]->setFixedSize(platform::twipsToPixelsX(560), platform::twipsToPixelsY(560));
        picTeam[n]->setAutoFillBackground(true);
        QPalette white = picTeam[n]->palette();
        white.setColor(QPalette::Window, Qt::white);
        picTeam[n]->setPalette(white);
        picTeam[n]->setAlignment(Qt::AlignCenter);
        lblTeamLbl[n] = new QLabel(this);
        // The buddy makes the "&" in the label text work as an access key that moves the focus to
        // the combo box.
        lblTeamLbl[n]->setBuddy(cboTeam[n]);
        cboTeam[n]->setMinimumWidth(platform::twipsToPixelsX(3000));
        // Each team starts three grid columns after the other, at 0 and 3, and its picture spans
        // both rows. Column 2 stays free for the "vs." label.
        top->addWidget(picTeam[n], 0, n * 3, 2, 1);
        top->addWidget(lblTeamLbl[n], 0, n * 3 + 1);
    }
    top->addWidget(pkrTeam, 1, 1);
    top->addWidget(cboTeam[1], 1, 4);
    auto *vs = boldLabel(this);
    vs->setText(QStringLiteral("vs."));
    QFont big = vs->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    vs->setFont(big);
    top->addWidget(vs, 0, 2, 2, 1, Qt::AlignCenter);
    top->setColumnStretch(5, 1);
    body()->addLayout(top);

    for (int n = 0; n < 2; ++n) {
        lblLSVLabel[n] = new QLabel(n == 0 ? QStringLiteral("Earlier this year:") : QStringLiteral("Previous years:"),
                                    this);
        body()->addWidget(lblLSVLabel[n]);
        body()->addWidget(lsvMain[n]);
    }

    auto *legend = new QHBoxLayout;
    picBoxScoreLegend = new QLabel(this);
    lblResultsFootnote = new QLabel(
        QStringLiteral("= Box score available (most games 1995 and later).   Double-click year to view."), this);
    legend->addWidget(picBoxScoreLegend);
    legend->addWidget(lblResultsFootnote, 1);
    body()->addLayout(legend);

    auto *sums = new QGridLayout;
    lblAllTimeRecordLbl = boldLabel(this);
    lblAllTimeRecord = boldLabel(this);
    lblAllTimeRecordPctg = boldLabel(this);
    lblAverageScoreLbl = boldLabel(this);
    lblAverageScoreLbl->setText(QStringLiteral("Average score:"));
    lblAverageScore = boldLabel(this);
    sums->addWidget(lblAllTimeRecordLbl, 0, 0);
    sums->addWidget(lblAllTimeRecord, 0, 1);
    sums->addWidget(lblAllTimeRecordPctg, 0, 2);
    sums->addWidget(lblAverageScoreLbl, 1, 0, Qt::AlignRight);
    sums->addWidget(lblAverageScore, 1, 1, 1, 2);
    sums->setColumnStretch(3, 1);
    body()->addLayout(sums);

    // A choice with the id 0 is passed over, so the window keeps the team it shows.
    connect(pkrTeam, &frames::TeamPicker::teamChosen, this, [this](int, int id) {
        if (id != 0)
            teamChanged();
    });
    connectCombo(cboTeam[1], [this] { opponentChanged(); });
}

void frmHistoricMatchups::Load_Window()
{
    for (platform::ListView *list : lsvMain)
        c::Set_ImageList(list, &c::mainImageLists().imlTeamIconsSmall, 0);
    picBoxScoreLegend->setPixmap(c::mainImageLists().imlTeamIconsSmall.picture(kBoxScoreIcon));
    // This value steers three places: zero hides the legend here and makes Show_Row_Box_Score
    // return at once, and fillPass marks the rows only when it is 1.
    m_BoxScores = c::Read_Datafile_Registry(QStringLiteral("ALLOWBOXSCORES")).toInt();
    picBoxScoreLegend->setVisible(m_BoxScores != 0);
    lblResultsFootnote->setVisible(m_BoxScores != 0);
}

void frmHistoricMatchups::Fill_Lists()
{
    // The team of the opening pair, else the main window's current team, else the first.
    pkrTeam->fill();
    int index = -1;
    // The pair is only read here and not cleared, because teamChanged still needs it to find the
    // opponent.
    const QString pairTeam = pairField(c::g_HistoricMatchupPair, 2);
    if (!pairTeam.isEmpty())
        index = cboTeam[0]->findText(pairTeam, Qt::MatchFixedString);
    if (index < 0)
        index = cboTeam[0]->findData(c::g_CurrentTeamID);
    if (index < 0 && cboTeam[0]->count() > 0)
        index = 0;
    // With no team to select there is no choice to react to, so teamChanged is called directly and
    // brings the labels and lists into their empty state.
    if (index >= 0)
        cboTeam[0]->setCurrentIndex(index);
    else
        teamChanged();
    for (platform::ListView *list : lsvMain)
        showSortArrow(list);
}

// "OPP" stands in when the query fails, finds no row or finds a Null, so a column header always
// has a text.
QString frmHistoricMatchups::abbreviation(const QString &team) const
{
    try {
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ABBREV_NAME_FROM_NAME"));
        q.setParameter(QStringLiteral("teamname"), team);
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        if (!rs.eof() && !rs.value(QStringLiteral("Abbreviated Name")).isNull())
            return rs.value(QStringLiteral("Abbreviated Name")).toString();
    } catch (const db::DbError &) {
    }
    return QStringLiteral("OPP");
}

void frmHistoricMatchups::drawIcon(int n, int teamId, const QString &name)
{
    // The old picture goes first, so a failing lookup leaves the place blank instead of showing
    // the previous team's icon beside the new name.
    picTeam[n]->clear();
    try {
        picTeam[n]->setPixmap(c::mainImageLists().imlTeamIcons.picture(c::Get_Icon_Number(teamId)));
    } catch (const db::DbError &) {
    }
    picTeam[n]->setToolTip(name);
}

// The order matters: m_Team must be set before the opponents are queried, and the lists must be
// emptied before an opponent from the opening pair fills them again.
void frmHistoricMatchups::teamChanged()
{
    m_Team = cboTeam[0]->currentText();
    m_Opponent.clear();
    m_Caption = QLatin1String("Historic Matchups for ") + m_Team;
    platform::setWindowTitleText(this, m_Caption);
    picTeam[1]->clear();
    picTeam[1]->setToolTip(QString());
    drawIcon(0, pkrTeam->teamId(0), m_Team);
    lblTeamLbl[0]->setText(QStringLiteral("&Division I FBS team:"));
    setFootnote(QString());
    Fill_Historic_Opponents();
    resetLists();

    m_Placeholder = kSelectOpponent;
    const QString pair = c::g_HistoricMatchupPair;
    // The pair is used up by the first team change. Without this, a later choice of team would
    // again look for the old opponent.
    c::g_HistoricMatchupPair.clear();
    if (!pair.isEmpty()) {
        // Either team of the pair can be the chosen one. For "A|B" with B chosen, field 2 is the
        // team itself, so the opponent is field 1; with A chosen it stays B.
        QString wanted = pairField(pair, 2);
        if (wanted.compare(m_Team, Qt::CaseInsensitive) == 0)
            wanted = pairField(pair, 1);
        const int found = cboTeam[1]->findText(wanted, Qt::MatchFixedString);
        if (found >= 0) {
            {
                // Signals are held back during the selection so that the opponent is loaded once,
                // by the direct call below.
                const QSignalBlocker quiet(cboTeam[1]);
                cboTeam[1]->setCurrentIndex(found);
            }
            opponentChanged();
        } else {
            m_Placeholder = kNoneFound;
        }
    }
    // Only when no game was listed does the lower list get a row with a hint, either to select an
    // opponent or that the wanted one was not found.
    if (lsvMain[0]->listItems().count() == 0 && lsvMain[1]->listItems().count() == 0) {
        platform::ListItem row = lsvMain[1]->listItems().add();
        row.setSubItem(2, QStringLiteral(" "));
        row.setSubItem(3, QStringLiteral(" "));
        // Sub item numbers run one behind the column headers, as the item's own text fills column
        // 1. Sub item 5 is therefore the Site column, the widest one.
        row.setSubItem(5, m_Placeholder);
    }
}

void frmHistoricMatchups::Fill_Historic_Opponents()
{
    const QString abbr = abbreviation(m_Team);
    for (platform::ListView *list : lsvMain) {
        list->columnHeaders().item(3).setText(abbr);
        list->columnHeaders().item(4).setText(QStringLiteral("OPP"));
    }
    platform::setMousePointer(platform::MousePointer::Hourglass);
    // The blocker lasts until the method returns, so clearing, filling and deselecting the combo
    // box do not run opponentChanged halfway.
    const QSignalBlocker quiet(cboTeam[1]);
    cboTeam[1]->clear();
    QList<QPair<QString, int>> opponents;
    // Names are compared exactly, including case, while the sort below ignores case.
    const auto has = [&](const QString &name) {
        for (const auto &o : opponents)
            if (o.first == name)
                return true;
        return false;
    };
    try {
        db::QueryDef q = c::g_HistoricDatafile.queryDef(QStringLiteral("GET_TEAMS_HISTORIC_OPPONENTS"));
        q.setParameter(QStringLiteral("Team"), m_Team);
        for (db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset); !rs.eof(); rs.moveNext()) {
            const QString name = rs.value(QStringLiteral("Opponent")).toString();
            // The entry "No Team" is no opponent and is left out.
            if (name != QLatin1String("No Team"))
                opponents.append({name, toInt(rs.value(QStringLiteral("Opponent ID")))});
        }
    } catch (const db::DbError &) {
    }
    // This read has its own try block, so a failure in the historic datafile still leaves this
    // season's opponents, and the other way round. The parameter and the id field have different
    // names here than in the historic query.
    try {
        // Opponents met for the first time this season.
        db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAMS_HISTORIC_OPPONENTS"));
        q.setParameter(QStringLiteral("Teamer"), m_Team);
        for (db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset); !rs.eof(); rs.moveNext()) {
            const QString name = rs.value(QStringLiteral("Opponent")).toString();
            if (!has(name))
                opponents.append({name, toInt(rs.value(QStringLiteral("ID")))});
        }
    } catch (const db::DbError &) {
    }
    // The two sources come one after the other, so the joined list has to be sorted again before
    // it is shown.
    std::sort(opponents.begin(), opponents.end(),
              [](const auto &a, const auto &b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto &o : opponents)
        cboTeam[1]->addItem(o.first, o.second);
    // Qt selects the first item added to an empty combo box. Taking the selection back leaves the
    // user to choose, and opponentChanged and sortClicked read -1 as "no opponent yet".
    cboTeam[1]->setCurrentIndex(-1);
    lblTeamLbl[1]->setText(QLatin1String("&Team's opponents  (") + QString::number(cboTeam[1]->count()) +
                           QLatin1String("):"));
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmHistoricMatchups::resetLists()
{
    for (platform::ListView *list : lsvMain)
        list->listItems().clear();
    // With no games the upper list and both captions are hidden and the lower list fills the room.
    placeLists(0);
    for (QLabel *l : {lblAllTimeRecordLbl, lblAllTimeRecord, lblAllTimeRecordPctg, lblAverageScore})
        l->clear();
    lblAverageScoreLbl->hide();
    m_Series = SeriesSummary();
}

void frmHistoricMatchups::placeLists(int thisSeasonGames)
{
    const bool upper = thisSeasonGames > 0;
    lsvMain[0]->setVisible(upper);
    lblLSVLabel[0]->setVisible(upper);
    lblLSVLabel[1]->setVisible(upper);
    // Both lists share one room, so that the window keeps its size whichever teams are chosen.
    const int room = platform::twipsToPixelsY(5230);
    if (!upper) {
        // Alone, the lower list also takes the room of the two captions and of the upper list's gaps.
        lsvMain[1]->setFixedHeight(room + lblLSVLabel[0]->sizeHint().height() + lblLSVLabel[1]->sizeHint().height() +
                                   3 * std::max(0, body()->spacing()));
        return;
    }
    // The upper list shows its header and every game of this season as far as the lower list's least room
    // allows; the lower list takes what it leaves.
    const int height =
        std::min(frames::heightForRows(lsvMain[0], thisSeasonGames), room - platform::twipsToPixelsY(1500));
    // The two heights always add up to the room. In twips the upper list can take at most 5230 -
    // 1500 = 3730; with more games than fit there it has to scroll.
    lsvMain[0]->setFixedHeight(height);
    lsvMain[1]->setFixedHeight(room - height);
}

void frmHistoricMatchups::opponentChanged()
{
    platform::setWindowTitleText(this, m_Caption);
    // Without a selection there is no opponent to show, and only the caption has been renewed.
    if (cboTeam[1]->currentIndex() < 0)
        return;
    // The name has to be stored before the fill, as fillPass takes both teams from the members and
    // not from the combo boxes.
    m_Opponent = cboTeam[1]->currentText();
    drawIcon(1, cboTeam[1]->currentData().toInt(), m_Opponent);
    const QString abbr = abbreviation(m_Opponent);
    for (platform::ListView *list : lsvMain)
        list->columnHeaders().item(4).setText(abbr);
    Fill_Historic_Matchups();
    // resetLists hid this caption, and it comes back only once there is an average to stand
    // beside.
    lblAverageScoreLbl->show();
}

void frmHistoricMatchups::sortClicked(int n)
{
    // Both lists share the sorted column and the directions of every column.
    m_ClickedList = n;
    platform::ListView *from = lsvMain[n], *to = lsvMain[1 - n];
    // The header tags are copied for every column, not just the clicked one, so a later click in
    // either list continues from the same directions.
    for (int col = 1; col <= from->columnHeaders().count(); ++col)
        to->columnHeaders().item(col).setTag(from->columnHeaders().item(col).tag());
    setSortIndex(to, sortIndex(from));
    // Sorting means reading both lists again, because the order comes from the query opened in
    // fillPass. Without an opponent there are no games to read and only the arrows are redrawn.
    if (cboTeam[1]->currentIndex() >= 0)
        Fill_Historic_Matchups();
    else
        for (platform::ListView *list : lsvMain)
            showSortArrow(list);
}

// Adds the games of one datafile to the list and to m_Series and returns their number. The last
// parameter is written only for earlier seasons, and only if there is a row, so the caller must
// set it beforehand.
int frmHistoricMatchups::fillPass(platform::ListView *list, bool thisSeason, int teamIcon, int opponentIcon,
                                  bool &completeBefore1985)
{
    int rows = 0;
    try {
        // Both datafiles have a query of this name, but their fields differ, which is why the
        // date, site and tag steps below ask for thisSeason.
        db::Database &file = thisSeason ? c::g_WeeklyDatafile : c::g_HistoricDatafile;
        db::QueryDef q = file.queryDef(QStringLiteral("GET_HISTORIC_YEAR_RESULTS_BY_OPPONENT"));
        q.setParameter(QStringLiteral("Team"), m_Team);
        q.setParameter(QStringLiteral("Opponent"), m_Opponent);
        const QLocale english(QLocale::English);
        for (db::Recordset rs = openSorted(q, list); !rs.eof(); rs.moveNext()) {
            const auto v = [&](const char *field) { return rs.value(QLatin1String(field)); };
            const int year = v("year").toInt();
            const int ours = toInt(v("Team Score")), theirs = toInt(v("Opponent Score"));
            platform::ListItem item = list->listItems().add();
            // A row is its game: the pair's meeting of its year with its score.
            item.setKey(m_Team + QLatin1Char('|') + m_Opponent + QLatin1Char('|') + QString::number(year) +
                        QLatin1Char('|') + QString::number(ours) + QLatin1Char('-') + QString::number(theirs));
            item.setText(QString::number(year) + QLatin1Char(' '));
            // The row carries the winner's icon; a tie gets none.
            if (ours > theirs) {
                item.setSubItem(1, QStringLiteral("Won"));
                item.setSmallIcon(teamIcon);
            } else if (ours < theirs) {
                item.setSubItem(1, QStringLiteral("Lost"));
                item.setSmallIcon(opponentIcon);
            } else {
                item.setSubItem(1, QStringLiteral("Tied"));
            }
            // The total grows with each row, so the caller has to reset m_Series before the first
            // pass and not between the two.
            m_Series.add(ours, theirs);
            item.setSubItem(2, QString::number(ours));
            item.setSubItem(3, QString::number(theirs));
            const bool postseason = v("Postseason").toInt() != 0;
            if (!thisSeason) {
                // The tags on the two score cells are hidden carriers: Show_Row_Box_Score later
                // passes the site code and the bracketed postseason name on to the historic box
                // score.
                platform::ListSubItems cells = item.listSubItems();
                if (!v("Where").isNull())
                    cells.item(2).setTag(v("Where").toString());
                if (postseason && !v("Postseason Name").toString().isEmpty())
                    cells.item(3).setTag(QLatin1String("  [") + v("Postseason Name").toString() + QLatin1Char(']'));
            }
            item.setSubItem(4, QString());
            if (m_BoxScores == 1) {
                platform::ListSubItem box = item.listSubItems().item(4);
                // A game has a box score when at least one of the two fields is set. Without one
                // the cell gets no tag, and that is how a double-click knows there is nothing to
                // open.
                if (v("BX1").isNull() && v("BX2").isNull()) {
                    box.setToolTipText(QStringLiteral("No Box Score Available at This Time"));
                } else {
                    const bool ourBox = !v("BX1").isNull();
                    const QDateTime date = (thisSeason ? v("Date & Time (ET)") : v("Date")).toDateTime();
                    box.setReportIcon(kBoxScoreIcon);
                    box.setToolTipText(QStringLiteral("Box Score Available (Double-Click to View)"));
                    // The team whose field is set goes first, ours if both are. A game where only
                    // BX2 is set is tagged "<opponent>|<team>|2001-11-03 15:30:00".
                    box.setTag((ourBox ? m_Team : m_Opponent) + QLatin1Char('|') + (ourBox ? m_Opponent : m_Team) +
                               QLatin1Char('|') + date.toString(kTagTime));
                }
            }
            QString site;
            if (thisSeason) {
                // The site text shows the day of the display time worked out from both stored
                // times, while the box score tag above keeps the Eastern time as stored.
                const QDateTime shown =
                    c::Get_Display_Time(v("Date & Time (UTC)").toDateTime(), v("Date & Time (ET)").toDateTime());
                site = thisSeasonSiteText(v("Where").toString(), v("site"), m_Team, m_Opponent,
                                          english.toString(shown.date(), QStringLiteral("MMMM d")));
            } else {
                site = earlierSiteText(year, v("Where"), postseason, v("Postseason Name"), m_Team, m_Opponent);
                // Every row overwrites the flag, so the last one decides. A nonzero field makes
                // the caller show the footnote about missing results before 1985.
                completeBefore1985 = v("Historic Results").toInt() != 0;
            }
            item.setSubItem(5, site);
            item.setSubItem(6, gameNotes(ours, theirs, v("ot")));
            // The tool tips repeat the texts in full for cells too narrow to show them.
            item.listSubItems().item(5).setToolTipText(site);
            item.listSubItems().item(6).setToolTipText(item.subItem(6));
            ++rows;
        }
    } catch (const db::DbError &) {
        // The pass is skipped; the other list and the summary still show.
    }
    return rows;
}

void frmHistoricMatchups::Fill_Historic_Matchups()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    // The zeros remain if a lookup fails, and the games are still listed. A first year of 0 is
    // replaced further down.
    int teamIcon = 0, opponentIcon = 0, first = 0, last = 0;
    try {
        teamIcon = c::Get_Icon_Number(c::Get_School_ID(m_Team));
        opponentIcon = c::Get_Icon_Number(c::Get_School_ID(m_Opponent));
        first = c::Get_Matchup_Year(m_Team, m_Opponent, 0);
        last = c::Get_Matchup_Year(m_Team, m_Opponent, 1);
    } catch (const db::DbError &) {
    }
    for (platform::ListView *list : lsvMain)
        list->listItems().clear();
    // Sorting comes through here as well, so without a fresh summary every click on a header would
    // count all games again.
    m_Series = SeriesSummary();

    bool flagged = false;
    const int earlier = fillPass(lsvMain[1], false, teamIcon, opponentIcon, flagged);
    const QString iterate = c::Read_Datafile_Registry(QStringLiteral("NEWYEARITERATEHISTORICMATCHUPS"));
    // An empty or zero value lists this season's games; any other number leaves them out of both
    // the list and the totals.
    const bool listThisSeason = iterate.isEmpty() || iterate.toInt() == 0;
    bool unused = false;
    const int current = listThisSeason ? fillPass(lsvMain[0], true, teamIcon, opponentIcon, unused) : 0;
    if (first == 0) {
        // A series met only this season starts in this season.
        first = c::g_SeasonYear;
    }

    // The summary is written only after both passes, as it covers the games of both lists.
    platform::setLineText(lblAllTimeRecordLbl, m_Series.recordLabel(m_Team, m_Opponent, first));
    lblAllTimeRecord->setText(m_Series.recordText());
    lblAllTimeRecordPctg->setText(m_Series.percentageText());
    setRed(lblAllTimeRecord, m_Series.belowHalf());
    setRed(lblAllTimeRecordPctg, m_Series.belowHalf());
    platform::setLineText(lblAverageScore, m_Series.averageText(m_Team, m_Opponent));
    setRed(lblAverageScore, m_Series.teamAverageLower());

    placeLists(current);
    // One game this season gives 15, three give 5, and none gives 16. The number goes to
    // stretchColumn for the Site column of the lower list.
    const int rows = current > 0 ? 20 - 5 * current : 16;
    lblLSVLabel[0]->setText(QLatin1String("Earlier this year (") + QString::number(current) +
                            (current >= 2 ? QLatin1String(" games):") : QLatin1String(" game):")));
    lblLSVLabel[1]->setText(earlier == 0 ? QStringLiteral("Previous years (No Games)")
                                         : QLatin1String("Previous years (") + QString::number(earlier) +
                                               (earlier >= 2 ? QLatin1String(" games):") : QLatin1String(" game):")));
    // With no earlier games the lower list is disabled, so its empty area takes no clicks.
    lsvMain[1]->setEnabled(earlier > 0);

    // Footnotes: incomplete early results, and site data that start in 1980.
    QString footnote;
    if (flagged) {
        // The raised 1 on the label leads to the footnote of the same mark. The other branch must
        // restore the plain label, since the flag can differ from one opponent to the next.
        lblTeamLbl[0]->setText(QStringLiteral("&Division I FBS team:") + QChar(0x00B9));
        footnote = QChar(0x00B9) + QLatin1String("Game result data prior to 1985 is currently unavailable for this "
                                                 "team.\n");
    } else {
        lblTeamLbl[0]->setText(QStringLiteral("&Division I FBS team:"));
    }
    // The star appears only for a series with games on both sides of the 1980 limit. One from 1950
    // to 2005 gets it; one from 1985 to 2005 or one that ended in 1975 does not.
    const bool spans = earlier > 0 && first <= 1979 && last >= 1980;
    lsvMain[1]->columnHeaders().item(6).setText(spans ? QStringLiteral("Site*") : QStringLiteral("Site"));
    if (spans)
        footnote += QLatin1String("*Game site data for regular season games in years prior to 1980 is currently "
                                  "unavailable for this team.");
    // The first footnote ends in a line break that separates it from the second; trimming removes
    // it when it stands alone.
    setFootnote(footnote.trimmed());

    // The lower list is stretched first and its widths are then copied, so the columns of both
    // lists line up. The other way round, the upper list would keep the old widths.
    stretchColumn(lsvMain[1], 6, rows);
    for (int col = 1; col <= lsvMain[1]->columnHeaders().count(); ++col)
        lsvMain[0]->columnHeaders().item(col).setWidth(lsvMain[1]->columnHeaders().item(col).width());
    for (platform::ListView *list : lsvMain)
        showSortArrow(list);
    platform::setMousePointer(platform::MousePointer::Default);
}

void frmHistoricMatchups::Show_Row_Box_Score(int n)
{
    if (m_BoxScores == 0)
        return;
    const platform::ListItem item = lsvMain[n]->selectedItem();
    const QString tag = item.isNull() ? QString() : item.listSubItems().item(4).tag();
    // An empty tag means a row without a box score, the hint row or no selected row, and a beep
    // tells the user that nothing opens.
    if (tag.isEmpty()) {
        QApplication::beep();
        return;
    }
    const QString first = tag.section(QLatin1Char('|'), 0, 0), second = tag.section(QLatin1Char('|'), 1, 1);
    // The time is everything after the second bar, read with the format fillPass used to write it.
    const QDateTime date = QDateTime::fromString(tag.section(QLatin1Char('|'), 2), kTagTime);
    if (n == 0) {
        try {
            // The second team serves as a substitute when the first has no id. An error returns
            // before either global is changed, so the last matchup stays as it was.
            int id = c::Get_School_ID(first);
            if (id == 0)
                id = c::Get_School_ID(second);
            c::g_MatchupTeamID = id;
        } catch (const db::DbError &) {
            return;
        }
        // Show_Box_Score takes no arguments, so the team and the game date must both be in the
        // globals before it is called.
        c::g_MatchupGameDate = QLocale(QLocale::English).toString(date, QStringLiteral("M/d/yyyy h:mm AP"));
        c::Show_Box_Score();
    } else {
        const platform::ListSubItems cells = item.listSubItems();
        // Earlier games need no globals: the teams, the date and the tags kept on the two score
        // cells are passed directly.
        output::Show_Historic_Box_Score(first, second, date, cells.item(2).tag(), cells.item(3).tag());
    }
}

} // namespace vtx::matchups
