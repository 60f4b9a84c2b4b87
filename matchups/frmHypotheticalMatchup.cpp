/*
 * Pairs two teams at a site, looks the pairing up in the schedule and hands it to the matchup
 * window. Team picks and site changes both end in teamChanged, which queries with both names and
 * the site letter, then fills the label, the footnote and the two stored times. View_Matchup reads
 * those stored times, so the lookup has to run before it. The pair, date and site travel to
 * frmMatchup in globals, and the hypothetical flag is raised just around that call. BracketLines
 * takes its geometry from where the two lists stand at the moment of painting.
 */
#include "matchups/frmHypotheticalMatchup.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/TeamPicker.h"
#include "platform/db/Database.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::matchups {

namespace c = vtx::core;
namespace db = platform::db;

namespace {

// Indexed by cboWhere's row, so the order must match the items added in Load_Window: 0 hosting is
// H, 1 at is A, 2 neutral is N, all seen from the first team.
const char *const kOperators[] = {"H", "A", "N"};

} // namespace

BracketLines::BracketLines(const std::array<QComboBox *, 2> &teams, QWidget *parent) : QWidget(parent), m_teams(teams)
{
    setObjectName(QStringLiteral("linLine"));
    setFixedWidth(platform::twipsToPixelsX(360));
    // Clicks pass through to whatever lies under the bracket.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::array<QLine, 4> BracketLines::lines() const
{
    // The lists' middles, as they stand beside the bracket.
    const auto middle = [this](const QComboBox *list) {
        // A list and the bracket each measure from their own origin, so the list's centre goes
        // through screen coordinates before its y can be used here.
        return mapFromGlobal(list->mapToGlobal(list->rect().center())).y();
    };
    const int y0 = middle(m_teams[0]);
    const int y1 = middle(m_teams[1]);
    const int mid = width() / 2;
    // With a width of 24 and list middles at 20 and 120, mid is 12 and join is 70: the arms run
    // from x 0 to 12 at y 20 and 120, the upright stands at x 12, and the last line runs from 12
    // to 23 at y 70.
    const int join = (y0 + y1) / 2;
    return {QLine(0, y0, mid, y0), QLine(0, y1, mid, y1), QLine(mid, y0, mid, y1), QLine(mid, join, width() - 1, join)};
}

void BracketLines::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Worked out anew on each paint, so the lines follow the lists after a layout change.
    for (const QLine &line : lines())
        painter.drawLine(line);
}

frmHypotheticalMatchup::frmHypotheticalMatchup() : ReferenceWindow(QStringLiteral("frmHypotheticalMatchup"))
{
    m_IconID = 213;
    m_StandardToolbar = false;
    pkrTeams = new frames::TeamPicker(2, this);
    pkrTeams->hide();
    pkrTeams->setUniqueTeamMessage(
        QStringLiteral("Please pick a unique team for each opponent in the Hypothetical Head-to-Head Matchup."));
    cboWhere = new QComboBox(this);
    cboWhere->setObjectName(QStringLiteral("cboWhere"));
    cboWhere->setToolTip(QStringLiteral("Select Game Site"));

    auto *grid = new QGridLayout;
    for (int n = 0; n < 2; ++n) {
        cboTeam[n] = pkrTeams->cboTeam[n];
        // The picker stays hidden and keeps its own logic, while its lists move into this window's
        // grid. They have to leave the picker's layout first, or two layouts would manage the same
        // widget.
        pkrTeams->layout()->removeWidget(cboTeam[n]);
        cboTeam[n]->setMinimumWidth(platform::twipsToPixelsX(3200));
        lblTeam[n] = new QLabel(this);
        lblTeam[n]->setBuddy(cboTeam[n]);
        picTeam[n] = new QLabel(this);
        picTeam[n]->setFixedSize(platform::twipsToPixelsX(560), platform::twipsToPixelsY(560));
        picTeam[n]->setAutoFillBackground(true);
        picTeam[n]->setAlignment(Qt::AlignCenter);
        QPalette white = picTeam[n]->palette();
        white.setColor(QPalette::Window, Qt::white);
        picTeam[n]->setPalette(white);
        // Team 0 takes rows 0 and 1, the site list row 2, team 1 rows 3 and 4. The bracket and the
        // schedule label therefore span five rows, with the button below in row 5.
        const int row = n == 0 ? 0 : 3;
        grid->addWidget(lblTeam[n], row, 0);
        grid->addWidget(cboTeam[n], row + 1, 0);
        grid->addWidget(picTeam[n], row, 1, 2, 1);
    }
    grid->addWidget(cboWhere, 2, 0, Qt::AlignLeft);
    lblScheduled = new QLabel(this);
    lblScheduled->setTextFormat(Qt::PlainText);
    lblScheduled->setAlignment(Qt::AlignCenter);
    lblScheduled->setMinimumWidth(platform::twipsToPixelsX(2600));
    QFont bold = lblScheduled->font();
    bold.setBold(true);
    lblScheduled->setFont(bold);
    QPalette highlight = lblScheduled->palette();
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
    lblScheduled->setPalette(highlight);
    linLine = new BracketLines(cboTeam, this);
    grid->addWidget(linLine, 0, 2, 5, 1);
    grid->addWidget(lblScheduled, 0, 3, 5, 1);
    cmdHeadtoHead = new QPushButton(QStringLiteral("View &Matchup..."), this);
    cmdHeadtoHead->setEnabled(false);
    grid->addWidget(cmdHeadtoHead, 5, 0, 1, 4, Qt::AlignRight);
    body()->addLayout(grid);

    connect(pkrTeams, &frames::TeamPicker::teamChosen, this, [this](int n, int) { teamChanged(n); });
    // The site belongs to neither team; passing 0 just redraws the first icon and repeats the
    // lookup with the new site letter.
    connectCombo(cboWhere, [this] { teamChanged(0); });
    platform::connectHandler(cboWhere, &QComboBox::currentIndexChanged, this, [this] { Label_Matchup_Sides(); });
    platform::connectHandler(cmdHeadtoHead, &QPushButton::clicked, this, [this] { View_Matchup(); });
}

void frmHypotheticalMatchup::Load_Window()
{
    cmdHeadtoHead->setIcon(c::mainImageLists().imlToolbarIcons.icon(36));
    cboWhere->addItems({QStringLiteral("    hosting"), QStringLiteral("        at"), QStringLiteral("vs. (neutral)")});
    bool ok = false;
    const int site =
        c::Read_Setting(QStringLiteral("Options"), QStringLiteral("ViewHypotheticalMatchupSite")).toInt(&ok);
    // A setting that is missing, not a number or outside 0 to 2 falls back to 1, "at"; a stored 3,
    // for example, opens as 1.
    cboWhere->setCurrentIndex(ok && site >= 0 && site <= 2 ? site : 1);
    pkrTeams->fill({QStringLiteral("Pacific")});
    if (!pkrTeams->setTeamId(0, c::g_CurrentTeamID) && cboTeam[0]->count() > 0)
        cboTeam[0]->setCurrentIndex(0);
    Label_Matchup_Sides();
}

void frmHypotheticalMatchup::Label_Matchup_Sides()
{
    const int site = cboWhere->currentIndex();
    for (int n = 0; n < 2; ++n) {
        if (site == 2) {
            lblTeam[n]->setText(QStringLiteral("Team &%1:").arg(n + 1));
            cboTeam[n]->setToolTip(QStringLiteral("Select Team %1").arg(n + 1));
        } else {
            // True when both tests agree: hosting (0) makes list 0 the home side, and "at" (1)
            // makes list 1 the home side, since both comparisons are then false.
            const bool home = (site == 0) == (n == 0);
            const QString side = home ? QStringLiteral("Home Team:") : QStringLiteral("Visiting Team:");
            lblTeam[n]->setText(QLatin1Char('&') + side);
            cboTeam[n]->setToolTip(QLatin1String("Select ") + side.chopped(1));
        }
        // Drops the colon and then the access-key mark, so "&Home Team:" gives the tip "Home
        // Team".
        picTeam[n]->setToolTip(c::Strip_Ampersand(lblTeam[n]->text().chopped(1)));
    }
}

void frmHypotheticalMatchup::teamChanged(int n)
{
    picTeam[n]->clear();
    lblScheduled->clear();
    if (cboTeam[n]->currentIndex() >= 0) {
        try {
            // A failed icon lookup leaves the picture cleared above, and the schedule lookup still
            // goes ahead.
            picTeam[n]->setPixmap(
                c::mainImageLists().imlTeamIcons.picture(c::Get_Icon_Number(cboTeam[n]->currentData().toInt())));
        } catch (const db::DbError &) {
        }
        m_ScheduledTime.clear();
        m_ScheduledET.clear();
        // Keeps the index inside kOperators even when the list has no selection (-1 becomes 0).
        const int site = std::clamp(cboWhere->currentIndex(), 0, 2);
        QStringList dates;
        try {
            db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("IS_MATCHUP_SCHEDULED"));
            q.setParameter(QStringLiteral("team1"), cboTeam[0]->currentText());
            q.setParameter(QStringLiteral("team2"), cboTeam[1]->currentText());
            q.setParameter(QStringLiteral("operator"), QLatin1String(kOperators[site]));
            const QLocale english(QLocale::English);
            // Every row adds its date to the label, while the two stored times are overwritten and
            // so keep the last row's game.
            for (db::Recordset rs = q.openRecordset(db::RecordsetType::Dynaset); !rs.eof(); rs.moveNext()) {
                const QDateTime et = rs.value(QStringLiteral("Date & Time (ET)")).toDateTime();
                const QDateTime shown = c::Get_Display_Time(rs.value(QStringLiteral("Date & Time (UTC)")).toDateTime(), et);
                // The English locale fixes the AM/PM wording and the month names whatever the
                // system language is.
                m_ScheduledTime = english.toString(shown, QStringLiteral("M/d/yyyy h:mm AP"));
                m_ScheduledET = english.toString(et, QStringLiteral("M/d/yyyy h:mm AP"));
                dates << english.toString(shown.date(), QStringLiteral("MMMM d, yyyy"));
            }
        } catch (const db::DbError &) {
        }
        if (dates.isEmpty()) {
            lblScheduled->clear();
            setFootnote(QString());
            cmdHeadtoHead->setToolTip(QStringLiteral("View Hypothetical Head-to-Head Matchup"));
        } else {
            const bool many = dates.size() > 1;
            const QString verb = many ? QStringLiteral("are") : QStringLiteral("is");
            lblScheduled->setText(QLatin1String("Actual scheduled game") + (many ? QLatin1String("s") : QString()) +
                                  QLatin1String(":\n") + dates.join(QLatin1String(", ")));
            setFootnote(QLatin1String("Game date") + (many ? QLatin1String("s") : QString()) + QLatin1Char(' ') + verb +
                        QLatin1String(" expressed in ") + c::Get_Time_Zone_Name(-1, -1, 0) + QLatin1String(" and ") +
                        verb + QLatin1String(" subject to change"));
            cmdHeadtoHead->setToolTip(QStringLiteral("View Actual Game Head-to-Head Matchup"));
        }
    }
    cmdHeadtoHead->setEnabled(pkrTeams->bothChosen());
}

void frmHypotheticalMatchup::View_Matchup()
{
    if (!pkrTeams->bothChosen())
        return;
    c::Play_Sound(9);
    const int site = cboWhere->currentIndex();
    // The matchup window takes the visitors (or team 1) first and the hosts (or team 2) second.
    const int first = site == 0 ? 1 : 0;
    // With site 0 the first list hosts, so first is 1: list 1's team goes in as the visitor and
    // list 0's (1 - 1) as the host. With sites 1 and 2 the lists go in as they stand.
    c::g_MatchupTeamID = pkrTeams->teamId(first);
    c::g_MatchupOpponentID = pkrTeams->teamId(1 - first);
    // The Eastern text is passed, not the displayed one, because frmMatchup finds the game row by
    // its Eastern date. An empty date tells it there is no real game.
    c::g_MatchupGameDate = m_ScheduledTime.isEmpty() ? QString() : m_ScheduledET;
    c::g_HypotheticalSite = site;
    // The matchup is a hypothetical one only while it is shown from here: a matchup another window opens
    // later is its own.
    c::g_HypotheticalMatchup = 1;
    c::Show_Matchup();
    // frmMatchup::Load_Window reads the flag to settle its kind, so it has to be 1 until that has
    // run.
    c::g_HypotheticalMatchup = 0;
}

void frmHypotheticalMatchup::Save_Settings()
{
    c::g_HypotheticalMatchup = 0;
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("ViewHypotheticalMatchupSite"),
                     QString::number(cboWhere->currentIndex()));
}

void frmHypotheticalMatchup::Clear_Module_Variables()
{
    c::g_HypotheticalMatchup = 0;
}

} // namespace vtx::matchups
