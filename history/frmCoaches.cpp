/*
 * Lists coaches in one of two modes, chosen when the window is made: the head coaches with their
 * records, or one school's alumni who are coaching now. Fill_Coaches() fills the rows for both
 * modes and stores each team's ID in the row's tag, from which Fill_Coordinators() looks up the
 * panel under the list. That panel follows the list's focus: eventFilter() switches it on and off
 * through panelFocus(), and the chosen-row handler fills it. Other team windows are opened through
 * Open_Team_Window(), which passes the team in a global filter name. The alumni mode uses neither
 * the panel nor those windows.
 */
#include "history/frmCoaches.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/ListViews.h"
#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "history/CoachText.h"
#include "history/FieldTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// Stands in the panel whenever the list is without the focus; panelFocus(false) puts it back.
const QString kIdleCaption = QStringLiteral("Select team above to see current coordinators");

// The panel's caption for a team: a school name of any length is cut short with "...", the whole caption
// then in the panel's tool tip.
void setPanelCaption(QGroupBox *frame, const QString &team, const QString &tail)
{
    // Measured in the panel's own font, so the limit of 40 average characters grows and shrinks
    // with the text size.
    const QFontMetrics fm(frame->font());
    const QString line = platform::oneLine(team);
    const QString shown = fm.elidedText(line, Qt::ElideRight, 40 * fm.averageCharWidth());
    // A group box title reads "&" as a shortcut mark, so the name is escaped here. This comes
    // after the cut, so that the added characters do not count towards the width. The tool tip
    // gets the plain name.
    frame->setTitle(c::Escape_Ampersands(shown) + tail);
    frame->setToolTip(shown == line ? QString() : team + tail);
}

// The columns of a mode and record: "Overall" or "Team" names the record fields.
frames::Columns coachColumns(bool alumni, const QString &record)
{
    // Gives field names such as "Overall Coach Wins" or "Team Coach Wins". Fill_Coaches() builds
    // the same prefix for the cells, and the two must agree or a column would sort by a different
    // record than it shows.
    const QString p = record + QLatin1String(" Coach ");
    // For alumni w() turns the width of the last six columns into 0. They are kept rather than
    // left out so that the cell numbers in Fill_Coaches() hold in both modes.
    const int hidden = alumni ? 0 : -1;
    auto w = [&](int width) { return hidden == 0 ? 0 : width; };
    return {
        {"Team", 2100, L, "ASC", "Varsitex Full Name"},
        {"Coach", alumni ? 2200 : 1800, L, "ASC", "Full Name", "2000Widen"},
        {alumni ? "Position" : "Alma Mater", 2409, L, "ASC", alumni ? "All Positions" : "Alma Mater"},
        {"Class", alumni ? 1100 : 600, R, "ASC", "Grad Year"},
        {"Years", w(600), R, "DESC", p + QLatin1String("Seasons")},
        {"W", w(600), R, "DESC", p + QLatin1String("Wins")},
        {"L", w(520), R, "ASC", p + QLatin1String("Losses")},
        {"T", w(520), R, "DESC", p + QLatin1String("Ties")},
        {"%", w(700), R, "DESC", p + QLatin1String("Pctg")},
        {"Born", w(1000), R, "ASC", "DOB"},
    };
}

QString tenureText(const QVariant &seasons)
{
    // Null reads as 0 and so also gives "First season". 1 gives "1 season" and 3 gives "3
    // seasons".
    const int n = seasons.toInt();
    if (n <= 0)
        return QStringLiteral("First season");
    return QString::number(n) + QLatin1String(" season") + (n > 1 ? QLatin1String("s") : QLatin1String(""));
}

// "alma  'yy" as the panel shows a coordinator's school. The labels show text as it is, so an "&" in a
// school's name stays single.
QString almaText(platform::db::Recordset &rs)
{
    // Without a school the graduation year is not looked at. With a school but no year the text
    // ends in " - No Degree".
    if (rs.value(QStringLiteral("Alma Mater")).isNull())
        return QStringLiteral("NA");
    const QString alma = fieldText(rs, QStringLiteral("Alma Mater"));
    const QVariant grad = rs.value(QStringLiteral("Grad Year"));
    return grad.isNull() ? alma + QLatin1String(" - No Degree") : alma + QLatin1String("  ") + classYear(grad);
}

} // namespace

frmCoaches::frmCoaches() : ReferenceWindow(QStringLiteral("frmCoaches"))
{
    m_IconID = 206;
    // Copied from the global before the list is made, since the columns and the width below depend
    // on the mode.
    m_AlumniMode = c::g_CoachesAlumniMode;
    lsvMain = addList(
        QStringLiteral("lsvMain"), coachColumns(alumni(), QStringLiteral("Overall")), alumni() ? 1 : 0,
        [this] { Fill_Coaches(); }, frames::TeamIcons::Small);
    setTieBreaks(lsvMain, {{QStringLiteral("Full Name"), frames::TieBreak::Direction::Asc}});
    // The visible columns add up to 10849 twips for head coaches but only 7809 for alumni, whose
    // record columns have no width, hence the two minimum widths.
    lsvMain->setMinimumSize(platform::twipsToPixelsX(alumni() ? 9800 : 11250), platform::twipsToPixelsY(5800));
    body()->addWidget(lsvMain, 1);

    // The record options and team buttons under the list.
    auto *row = new QHBoxLayout;
    lblRecord = new QLabel(QStringLiteral("Record:"), this);
    optStatsOption[0] = new QRadioButton(QStringLiteral("&Overall"), this);
    optStatsOption[0]->setToolTip(QStringLiteral("Show Coach's Overall Record"));
    // Checked before the option handlers are connected further down, so this first setting starts
    // no refill.
    optStatsOption[0]->setChecked(true);
    optStatsOption[1] = new QRadioButton(QStringLiteral("Current &school"), this);
    optStatsOption[1]->setToolTip(QStringLiteral("Show Coach's Record at Current School"));
    cmdAssistantCoaches = new QPushButton(QStringLiteral("&Assistant Coaches..."), this);
    cmdAssistantCoaches->setToolTip(QStringLiteral("View Selected Team's Assistant Coaches"));
    cmdHistoricCoaches = new QPushButton(QStringLiteral("&Historic Head Coaches..."), this);
    cmdHistoricCoaches->setToolTip(QStringLiteral("View Selected Team's Historic Head Coaches"));
    // Both stay off until the list has had the focus and a team is chosen; the chosen-row handler
    // below turns them on.
    for (QPushButton *b : {cmdAssistantCoaches, cmdHistoricCoaches})
        b->setEnabled(false);
    row->addWidget(lblRecord);
    row->addWidget(optStatsOption[0]);
    row->addWidget(optStatsOption[1]);
    row->addStretch(1);
    row->addWidget(cmdAssistantCoaches);
    row->addWidget(cmdHistoricCoaches);
    body()->addLayout(row);

    fraCoordinators = new QGroupBox(kIdleCaption, this);
    fraCoordinators->setEnabled(false);
    auto *grid = new QGridLayout(fraCoordinators);
    lblOffensiveCoordinatorLbl = new QLabel(QStringLiteral("Offensive:"), fraCoordinators);
    lblDefensiveCoordinatorLbl = new QLabel(QStringLiteral("Defensive:"), fraCoordinators);
    // Names and schools of any length: cut short with "..." where the panel ends, whole in the tool tip.
    lblOffensiveCoordinator = new platform::PlainLabel(fraCoordinators);
    lblDefensiveCoordinator = new platform::PlainLabel(fraCoordinators);
    lblOffensiveCoordinatorTenure = new QLabel(fraCoordinators);
    lblDefensiveCoordinatorTenure = new QLabel(fraCoordinators);
    for (QLabel *l : {lblOffensiveCoordinator, lblDefensiveCoordinator}) {
        // Names come from the data, so characters such as "<" must be shown as they are and not
        // read as markup.
        l->setTextFormat(Qt::PlainText);
        // Two lines as the label draws them, their leading between: larger text has some.
        l->setMinimumHeight(l->fontMetrics().size(0, QStringLiteral("X\nX")).height());
        l->setMinimumWidth(platform::twipsToPixelsX(3400));
    }
    grid->addWidget(lblOffensiveCoordinatorLbl, 0, 0, Qt::AlignTop);
    grid->addWidget(lblOffensiveCoordinator, 0, 1, Qt::AlignTop);
    grid->addWidget(lblOffensiveCoordinatorTenure, 0, 2, Qt::AlignTop);
    grid->addWidget(lblDefensiveCoordinatorLbl, 0, 3, Qt::AlignTop);
    grid->addWidget(lblDefensiveCoordinator, 0, 4, Qt::AlignTop);
    grid->addWidget(lblDefensiveCoordinatorTenure, 0, 5, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    lblAMNote = new QLabel(QStringLiteral("Hover cursor over co-coordinators' names for their Alma Maters and "
                                          "graduation years"),
                           fraCoordinators);
    lblAMNote->setFont(lblFootnote->font());
    lblAMNote->hide();
    grid->addWidget(lblAMNote, 1, 0, 1, 6);
    body()->addWidget(fraCoordinators);
    // The coordinators' lines and the co-coordinators' note keep their room while hidden: choosing a team
    // moves nothing in the window.
    for (QLabel *l : {lblOffensiveCoordinator, lblDefensiveCoordinator, lblOffensiveCoordinatorTenure,
                      lblDefensiveCoordinatorTenure, lblAMNote})
        platform::keepRoomWhenHidden(l);
    // Starts the panel in its idle state. This has to follow the creation of all the labels,
    // because panelFocus() touches them.
    panelFocus(false);

    mnuCoachPopup = new QMenu(this);
    QAction *assistants = mnuCoachPopup->addAction(QStringLiteral("&Assistant Coaches"));
    QAction *historic = mnuCoachPopup->addAction(QStringLiteral("&Historic Head Coaches"));
    mnuCoachPopup->setDefaultAction(assistants);
    platform::connectHandler(assistants, &QAction::triggered, this,
                             [this] { Open_Team_Window(QStringLiteral("frmTeamCoachingStaff")); });
    platform::connectHandler(historic, &QAction::triggered, this,
                             [this] { Open_Team_Window(QStringLiteral("frmTeamCoaches")); });

    for (int i = 0; i < 2; ++i)
        connectOption(optStatsOption[size_t(i)], [this, i] {
            // Only the option that is now checked acts, and only once m_Ready is 1, so nothing
            // here refills the list while the window is still loading.
            if (!optStatsOption[size_t(i)]->isChecked() || m_Ready != 1)
                return;
            platform::setMousePointer(platform::MousePointer::Hourglass);
            // The other record's fields under the same columns, each keeping its direction.
            QStringList tags;
            // New columns come with the default directions of coachColumns(), so the tags are
            // saved first and put back after the exchange. A "%" column turned to ascending stays
            // ascending under the other record. Headers count from 1 and the saved list from 0,
            // hence the k - 1 below.
            for (int k = 1; k <= lsvMain->columnHeaders().count(); ++k)
                tags << lsvMain->columnHeaders().item(k).tag();
            replaceColumns(lsvMain,
                           coachColumns(alumni(), i == 0 ? QStringLiteral("Overall") : QStringLiteral("Team")));
            for (int k = 1; k <= tags.size(); ++k)
                lsvMain->columnHeaders().item(k).setTag(tags[k - 1]);
            // Runs after the exchange because it writes into the new headers. It reads the record
            // choice from the option buttons, not from i.
            Fill_Coaches();
            platform::setMousePointer(platform::MousePointer::Default);
        });
    platform::connectHandler(cmdAssistantCoaches, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9, 0);
        Open_Team_Window(QStringLiteral("frmTeamCoachingStaff"));
    });
    platform::connectHandler(cmdHistoricCoaches, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9, 0);
        // When the click takes the focus from the list, panelFocus(false) puts back the idle
        // caption. The panel is therefore enabled and named after the team again before the other
        // window opens.
        const platform::ListItem item = lsvMain->selectedItem();
        fraCoordinators->setEnabled(true);
        if (!item.isNull())
            setPanelCaption(fraCoordinators, item.text(), QStringLiteral(" coordinators"));
        Open_Team_Window(QStringLiteral("frmTeamCoaches"));
    });
    // The coordinators panel shows the chosen team's while the list has the focus; the team buttons act on
    // the chosen team once the list has had the focus, and on none when no team is chosen.
    followChosenRow(lsvMain, [this](const platform::ListItem &item) {
        // Without the focus the panel keeps its idle caption and hidden names, so a row chosen by
        // other means must not fill it.
        if (lsvMain->hasFocus())
            Fill_Coordinators();
        // m_ListFocused is used rather than hasFocus() because pressing one of these buttons can
        // itself take the focus from the list, and the button must not go grey under the click.
        for (QPushButton *b : {cmdAssistantCoaches, cmdHistoricCoaches})
            b->setEnabled(m_ListFocused && !item.isNull());
    });
    connect(lsvMain, &platform::ListView::dblClick, this, [this] {
        if (!alumni())
            Open_Team_Window(QStringLiteral("frmTeamCoachingStaff"));
    });
    connect(lsvMain, &platform::ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter,
        // so both are tested.
        if (!alumni() && (key == Qt::Key_Return || key == Qt::Key_Enter))
            Open_Team_Window(QStringLiteral("frmTeamCoachingStaff"));
    });
    connect(lsvMain, &platform::ListView::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
                if (alumni() || button != Qt::RightButton)
                    return;
                platform::ListItem item = lsvMain->hitTest(pos);
                // A right click below the last row hits no item and opens no menu.
                if (item.isNull())
                    return;
                // The menu's actions work on the selected row, so the row under the pointer is
                // selected before the menu opens.
                lsvMain->setSelectedItem(item);
                item.ensureVisible();
                // Passing the default action places the menu so that this entry lies at the
                // pointer.
                mnuCoachPopup->popup(lsvMain->viewport()->mapToGlobal(pos), mnuCoachPopup->defaultAction());
            });
    // Installed after the panel and its labels exist, since the filter reaches them through
    // panelFocus() on the first focus change.
    lsvMain->installEventFilter(this);
}

void frmCoaches::Load_Window()
{
    if (!alumni()) {
        m_Caption = QStringLiteral("NCAA Division I FBS Head Coaches");
        setFootnote(QLatin1String("Double-click any team for a listing of assistant coaches.  Records through ") +
                    c::g_PreviousSeasonLabel +
                    QLatin1String(" season.  *Interim Head Coach.  **Coaching own Alma Mater."));
    } else {
        // Fill_Coaches() adds the number of rows to this caption after the first fill.
        m_Caption = c::g_FilterTeamName + QLatin1String(" Alumni Who Are Current NCAA Division I FBS Coaches");
        // Hidden rather than never made: Fill_Coaches() reads optStatsOption[1] in both modes.
        // Left unchecked here, it gives the overall record.
        for (QWidget *w : std::initializer_list<QWidget *>{fraCoordinators, cmdAssistantCoaches, cmdHistoricCoaches,
                                                           lblRecord, optStatsOption[0], optStatsOption[1]})
            w->hide();
        // The "**" mark is not explained here because alumni rows show positions in place of the
        // school column that carries it.
        setFootnote(QStringLiteral("*Interim Head Coach."));
    }
}

void frmCoaches::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    // Stays empty if the lookup fails; the button is added all the same. Its tag carries the
    // address to ownButtonClick().
    QString url;
    try {
        url = c::Read_Datafile_Registry(QStringLiteral("AFCAURL"));
    } catch (const platform::db::DbError &) {
    }
    platform::ToolButton b =
        addToolbarButton(toolbar, QStringLiteral("www"), c::toolimage::WebLink, QStringLiteral("AFCA WebLink"));
    b.setTag(url);
}

void frmCoaches::Fill_Coaches()
{
    const bool onAlumni = alumni();
    // Must be one of the two words coachColumns() is given, as it forms the same field names.
    const QString record = optStatsOption[1]->isChecked() ? QStringLiteral("Team") : QStringLiteral("Overall");
    platform::ColumnHeaders headers = lsvMain->columnHeaders();
    // Headers count from 1 with the row text's column included, so header 3 stands over sub-item
    // 2.
    headers.item(3).setText(onAlumni ? QStringLiteral("Position") : QStringLiteral("Alma Mater"));

    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(onAlumni ? QStringLiteral("GET_ALL_COACHES_OF_ONE_SCHOOL")
                                                                     : QStringLiteral("GET_HEAD_COACHES"));
    if (onAlumni)
        q.setParameter(QStringLiteral("Alma Materer"), c::g_FilterTeamName);
    q.setParameter(QStringLiteral("LowerConfID"), 10);
    q.setParameter(QStringLiteral("UpperConfID"), 200);

    if (onAlumni) {
        // Puts the school's short name in front of "Class". If the query fails or finds nothing,
        // the plain heading stays and the list is filled as usual.
        try {
            platform::db::QueryDef a = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ABBREV_NAME_FROM_NAME"));
            a.setParameter(QStringLiteral("teamname"), c::g_FilterTeamName);
            platform::db::Recordset rs = a.openRecordset(platform::db::RecordsetType::ForwardOnly);
            if (!rs.eof())
                headers.item(4).setText(fieldText(rs, QStringLiteral("Abbreviated Name")) + QLatin1String(" Class"));
        } catch (const platform::db::DbError &) {
        }
    }

    // Read once, so that the ages in all rows are worked out for the same day.
    const QDate today = c::presentMoment().date();
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const int id = rs.value(QStringLiteral("ID")).toInt();
        // Open_Team_Window() passes this text on as the team filter, so it has to stay the bare
        // team name; marks such as "*" go to other cells.
        item.setText(fieldText(rs, QStringLiteral("Varsitex Full Name")));
        // The team ID, which Fill_Coordinators() turns back into a number for its query.
        item.setTag(QString::number(id));
        // An icon number of 0 means there is none, and the row goes without.
        if (const int icon = rowTeamIcon(rs.value(QStringLiteral("Icon ID")), id))
            item.setSmallIcon(icon);
        QString coach =
            fieldText(rs, QStringLiteral("First Name")) + QLatin1Char(' ') + fieldText(rs, QStringLiteral("Last Name"));
        if (rs.value(QStringLiteral("Interim")).toInt() != 0)
            coach += QLatin1Char('*');
        item.setSubItem(1, coach);
        c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(1));
        if (onAlumni) {
            // Empty positions are skipped along with their separator: with only the first and
            // third filled, the cell reads as those two with one " / " between them.
            QString positions = fieldText(rs, QStringLiteral("Position 1"));
            for (const char *f : {"Position 2", "Position 3"})
                if (const QString p = fieldText(rs, QLatin1String(f)); !p.isEmpty())
                    positions += QLatin1String(" / ") + p;
            item.setSubItem(2, positions);
        } else {
            QString alma = fieldText(rs, QStringLiteral("Alma Mater"));
            if (rs.value(QStringLiteral("Coaching Alma Mater")).toInt() != 0)
                alma += QLatin1String("**");
            item.setSubItem(2, alma);
        }
        const QVariant grad = rs.value(QStringLiteral("Grad Year"));
        item.setSubItem(3, grad.isNull() ? QStringLiteral("NA") : classYear(grad));
        if (grad.isNull())
            item.listSubItems().item(3).setToolTipText(QStringLiteral("No Degree"));

        const QString p = record + QLatin1String(" Coach ");
        const QVariant seasons = rs.value(p + QLatin1String("Seasons"));
        // A stored 0 is a coach in the first season and shows "1st", 4 shows "4", and Null shows
        // "NA" with its meaning in the tool tip.
        item.setSubItem(4, seasons.isNull()       ? QStringLiteral("NA")
                           : seasons.toInt() == 0 ? QStringLiteral("1st")
                                                  : seasons.toString());
        if (seasons.isNull())
            item.listSubItems().item(4).setToolTipText(QStringLiteral("Not Available"));
        // Wins, losses and ties go to sub-items 5, 6 and 7, in the order of coachColumns(). A dash
        // marks a missing figure and so differs from a real 0.
        int k = 5;
        for (const char *f : {"Wins", "Losses", "Ties"}) {
            const QVariant v = rs.value(p + QLatin1String(f));
            item.setSubItem(k++, v.isNull() ? QStringLiteral("-") : v.toString());
        }
        const QVariant pct = rs.value(p + QLatin1String("Pctg"));
        item.setSubItem(8, pct.isNull() ? QStringLiteral("-") : c::Format_Number(pct, QStringLiteral("#.000")));
        const QVariant dob = rs.value(QStringLiteral("DOB"));
        // A stored text that is no real day ("2007-02-30") is as unknown as a Null.
        if (dob.isNull() || !dob.toDateTime().date().isValid()) {
            item.setSubItem(9, QStringLiteral("NA"));
            item.listSubItems().item(9).setToolTipText(QStringLiteral("Not Available"));
        } else {
            const QDate born = dob.toDateTime().date();
            // Month and day go without leading zeros and the year is cut to two digits: 7 March
            // 1957 gives "3/7/57", and the year 2003 gives "03".
            item.setSubItem(9, QStringLiteral("%1/%2/%3")
                                   .arg(born.month())
                                   .arg(born.day())
                                   .arg(born.year() % 100, 2, 10, QLatin1Char('0')));
            // Worked out from the full date, so the age is not affected by the two-digit year in
            // the cell.
            item.listSubItems().item(9).setToolTipText(QString::number(ageOnDate(born, today)) +
                                                       QLatin1String(" Years Old"));
        }
        // Marks a row if the favorite is either the team coached or the coach's own school. 0
        // means no favorite; without that test, a Null school ID, which also reads as 0, would
        // match.
        if (c::g_FavoriteTeamID != 0 &&
            (id == c::g_FavoriteTeamID || rs.value(QStringLiteral("Alma Mater ID")).toInt() == c::g_FavoriteTeamID))
            c::Highlight_Favorite_Team(item);
    });
    // Done only before the window is ready. A later fill would otherwise add a second count, as in
    // "... (12) (12)".
    if (onAlumni && m_Ready != 1) {
        m_Caption += QLatin1String(" (") + QString::number(lsvMain->listItems().count()) + QLatin1Char(')');
        platform::setWindowTitleText(this, m_Caption);
    }
    stretchColumn(lsvMain, 3, 30);
    showSortArrow(lsvMain);
}

void frmCoaches::Fill_Coordinators()
{
    const platform::ListItem item = lsvMain->selectedItem();
    // Without a chosen team the panel is left as it is.
    if (alumni() || item.isNull())
        return;
    setPanelCaption(fraCoordinators, item.text(), QStringLiteral(" coordinators and tenures in current position"));
    bool coCoordinators = false;
    // Ties one coordinator type to the three labels it fills, so that both sides of the panel go
    // through the same loop.
    struct Kind {
        int typer;
        QLabel *caption, *name, *tenure;
    };
    for (const Kind &k :
         {Kind{1, lblOffensiveCoordinatorLbl, lblOffensiveCoordinator, lblOffensiveCoordinatorTenure},
          Kind{2, lblDefensiveCoordinatorLbl, lblDefensiveCoordinator, lblDefensiveCoordinatorTenure}}) {
        // Inside the loop, so that a failed query for one side does not keep the other from being
        // filled.
        try {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_COORDINATORS_OF_ONE_SCHOOL"));
            q.setParameter(QStringLiteral("IDer"), item.tag().toInt());
            q.setParameter(QStringLiteral("typer"), k.typer);
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
            // No coordinator of this type: the labels are greyed, and the tool tip and tenure
            // emptied, because they may still hold the texts of the team chosen before.
            if (rs.eof()) {
                k.caption->setEnabled(false);
                k.name->setEnabled(false);
                k.name->setText(QStringLiteral("NA"));
                k.name->setToolTip(QString());
                k.tenure->clear();
                continue;
            }
            // Undoes the greying that a previous team without this coordinator may have left.
            k.caption->setEnabled(true);
            k.name->setEnabled(true);
            // A name on its line and its school on the next.
            const QString firstName = platform::oneLine(fieldText(rs, QStringLiteral("First Name")) + QLatin1Char(' ') +
                                                        fieldText(rs, QStringLiteral("Last Name")));
            const QString firstAlma = platform::oneLine(almaText(rs));
            k.name->setText(firstName + QLatin1Char('\n') + QLatin1Char('(') + firstAlma + QLatin1Char(')'));
            // Clears the list of schools that a previous team with co-coordinators may have left.
            k.name->setToolTip(QString());
            k.tenure->setText(tenureText(rs.value(QStringLiteral("Team Coach Seasons"))));
            // The text for a single coordinator is already in place; it is replaced only if a
            // second record follows.
            rs.moveNext();
            if (rs.eof())
                continue;
            // A co-coordinator: both names, the schools in the tool tip, a tenure line each.
            coCoordinators = true;
            QStringList names = {firstName};
            QStringList almas = {firstAlma};
            QStringList tenures = {k.tenure->text()};
            for (; !rs.eof(); rs.moveNext()) {
                names << platform::oneLine(fieldText(rs, QStringLiteral("First Name")) + QLatin1Char(' ') +
                                           fieldText(rs, QStringLiteral("Last Name")));
                const QVariant grad = rs.value(QStringLiteral("Grad Year"));
                almas << fieldText(rs, QStringLiteral("Alma Mater")) +
                             (grad.isNull() ? QStringLiteral(" - No Degree") : QLatin1String("  ") + classYear(grad));
                tenures << tenureText(rs.value(QStringLiteral("Team Coach Seasons")));
            }
            k.name->setText(names.join(QLatin1Char('\n')));
            // The schools stand in the same order as the names, which is how a reader matches
            // them.
            k.name->setToolTip(almas.join(QLatin1String("   &   ")));
            k.tenure->setText(tenures.join(QLatin1Char('\n')));
        } catch (const platform::db::DbError &) {
        }
    }
    // Decided after both sides are done, as one side with co-coordinators is enough to show the
    // note.
    lblAMNote->setVisible(coCoordinators);
}

void frmCoaches::panelFocus(bool in)
{
    fraCoordinators->setEnabled(in);
    // Only the way out sets the caption. On the way in, Fill_Coordinators() sets it once the
    // chosen row is reported.
    if (!in) {
        fraCoordinators->setTitle(kIdleCaption);
        fraCoordinators->setToolTip(QString());
    }
    // The "Offensive:" and "Defensive:" captions are only greyed, while the names and tenures are
    // hidden, so no team's coordinators stay in view under the idle caption.
    for (QLabel *l : {lblOffensiveCoordinatorLbl, lblDefensiveCoordinatorLbl})
        l->setEnabled(in);
    for (QLabel *l : {lblOffensiveCoordinator, lblDefensiveCoordinator, lblOffensiveCoordinatorTenure,
                      lblDefensiveCoordinatorTenure})
        l->setVisible(in);
}

bool frmCoaches::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        if (watched == lsvMain && !alumni()) {
            // The frame takes the chosen row again once the panel is shown, and sets the team buttons.
            if (event->type() == QEvent::FocusIn) {
                panelFocus(true);
                // Set before the base class gets the event, because the chosen-row handler reads
                // it to enable the team buttons. Losing the focus does not clear it.
                m_ListFocused = true;
            } else if (event->type() == QEvent::FocusOut) {
                panelFocus(false);
            }
        }
        // The event is passed on in every case, so the list still handles its own focus changes.
        return ReferenceWindow::eventFilter(watched, event);
    });
}

void frmCoaches::Open_Team_Window(const QString &window)
{
    const platform::ListItem item = lsvMain->selectedItem();
    // Buttons, menu, double click and Enter all end here, so this one test covers an empty
    // selection for each of them.
    if (alumni() || item.isNull())
        return;
    // The opened window learns its team from the global filter name. That name holds the row's
    // team only during the call and then gets its old value back, so the filter set elsewhere is
    // not changed.
    const QString saved = c::g_FilterTeamName;
    c::g_FilterTeamName = item.text();
    c::Show_Window(window);
    c::g_FilterTeamName = saved;
    // Giving the focus back to the list brings the coordinators panel back through eventFilter().
    lsvMain->setFocus();
}

void frmCoaches::ownButtonClick(const QString &key)
{
    // Opens the address that Add_Window_Buttons() stored in the button's tag; other keys are
    // ignored.
    if (key == QLatin1String("www"))
        c::openInBrowser(tbrExportCopy->buttons().item(key).tag());
}

} // namespace vtx::history
