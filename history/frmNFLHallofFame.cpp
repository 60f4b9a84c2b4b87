/*
 * Lists the members of the Pro Football Hall of Fame, either all of them or those of one school,
 * with a panel below for the chosen member's teams. The constructor picks the columns by
 * oneTeam(), and Fill_NFL_Hall_Of_Fame writes the cells by the same choice, so the two must agree.
 * While a record is being read, its teams are composed into the row's tag, and showCareer later
 * displays that tag without another query. The panel is live only while the list has the focus.
 */
#include "history/frmNFLHallofFame.h"

#include "frames/ListFit.h"
#include "history/FieldTexts.h"
#include "history/FranchiseLink.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/Colors.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// Shown in the career panel at the start, and again whenever the list loses the focus or has no
// row selected.
const QString kCareerPrompt =
    QStringLiteral("[Click any Pro Football Hall of Fame member above to view details on his NFL\u00AE Career]");

// The college column is left out for one school, giving five columns instead of six and moving the
// last two one place left. Fill_NFL_Hall_Of_Fame allows for this through careerColumn. The widths
// add up to 11720 twips with the column and 7820 without it.
frames::Columns proMemberColumns(bool oneTeam)
{
    frames::Columns columns = {
        {"Member", 2000, L, "ASC", "Full Name"},
        {"Nickname", 1200, L, "ASC", "Nickname"},
        {"Position(s)", 2500, L, "ASC", "Positions"},
    };
    if (!oneTeam)
        columns.push_back({"College(s)", 3900, L, "ASC", "All Schools"});
    columns.push_back({"Pro Career*", 1300, R, "DESC", "Year Start"});
    columns.push_back({"Inducted", 820, R, "DESC", "Year Inducted"});
    return columns;
}

// These values are matched to Hall's fields by position alone. Each is a string, so the compiler
// would not notice two of them being swapped.
HallOfFameWindow::Hall proHall()
{
    return {QStringLiteral("Pro Football Hall of Fame"),
            QStringLiteral("  (Canton, Ohio)"),
            QStringLiteral(" Pro Football Hall of Famers"),
            QStringLiteral("NFL_HOF_REQUIREMENTS"),
            QStringLiteral("frmHallofFame"),
            QStringLiteral("College &Hall of Fame..."),
            QStringLiteral("View College Football Hall of Fame"),
            QStringLiteral("ALLOWNFLHALLOFFAMEEXPORT"),
            QStringLiteral("Pro Football Hall of Fame WebLink"),
            QStringLiteral("NFLHALLOFFAMEPAGE")};
}

} // namespace

frmNFLHallofFame::frmNFLHallofFame()
    : HallOfFameWindow(QStringLiteral("frmNFLHallofFame"), proHall(), c::g_NFLHOFFromTeam == -1)
{
    const frames::Columns columns = proMemberColumns(oneTeam());
    lsvMain = addList(QStringLiteral("lsvMain"), columns, 0, [this] { Fill_NFL_Hall_Of_Fame(); });
    // Rows that are equal in the sorted column, such as members inducted in the same year, fall
    // back to order by full name.
    setTieBreaks(lsvMain, {{QStringLiteral("Full Name"), frames::TieBreak::Direction::Asc}});
    const int width = frames::columnsTwips(columns);
    // The minimum is never based on less than 7000 twips, and 400 more are added on top of the
    // columns' width.
    lsvMain->setMinimumSize(platform::twipsToPixelsX(std::max(width, 7000) + 400), platform::twipsToPixelsY(5600));
    body()->addWidget(lsvMain, 1);

    fraNFLCareer = new QGroupBox(QStringLiteral("NFL\u00AE career details**"), this);
    // Starts disabled, the same state showCareer(false) returns it to.
    fraNFLCareer->setEnabled(false);
    auto *careerRow = new QHBoxLayout(fraNFLCareer);
    tbrNFL = new platform::ToolBar(fraNFLCareer);
    tbrNFL->setObjectName(QStringLiteral("tbrNFL"));
    // A member's teams wrap within the panel's width and keep its room of two lines: a long text is cut short
    // with "...", whole in the tool tip, and no row changes the window's size.
    auto *career = new platform::WrappedLabel(fraNFLCareer);
    career->setMostLines(2);
    // Ignored makes the layout disregard the label's own width hint, so a long list of teams can't
    // widen the window. The vertical policy is kept as it was.
    career->setSizePolicy(QSizePolicy::Ignored, career->sizePolicy().verticalPolicy());
    career->setText(kCareerPrompt);
    platform::keepLines(career, 2);
    lblNFLCareer = career;
    lblNFLCareer->setObjectName(QStringLiteral("lblNFLCareer"));
    careerRow->addWidget(tbrNFL);
    careerRow->addWidget(lblNFLCareer, 1);
    body()->addWidget(fraNFLCareer);

    auto *row = new QHBoxLayout;
    // The second text is only the "**" marker; the FranchiseLink placed right after it in the row
    // supplies the note itself and takes the array's third slot.
    for (int i = 0; i < 2; ++i) {
        lblFootnotes[size_t(i)] = new QLabel(i == 0 ? QStringLiteral("* Pro career span may include years spent in "
                                                                     "professional football outside the NFL\u00AE")
                                                    : QStringLiteral("**"),
                                             this);
        lblFootnotes[size_t(i)]->setObjectName(QStringLiteral("lblFootnote") + QString::number(i));
        lblFootnotes[size_t(i)]->setTextFormat(Qt::PlainText);
        lblFootnotes[size_t(i)]->setFont(lblFootnote->font());
        row->addWidget(lblFootnotes[size_t(i)]);
    }
    lblFootnotes[2] = new FranchiseLink(this);
    row->addWidget(lblFootnotes[2]);
    row->addStretch(1);
    body()->addLayout(row);

    // The career panel shows the chosen member's teams while the list has the focus.
    followChosenRow(lsvMain, [this](const platform::ListItem &) { showCareer(lsvMain->hasFocus()); });
    // The address to open is the button's tag, which Load_Window reads from the datafile.
    connect(tbrNFL, &platform::ToolBar::buttonClick, this,
            [](platform::ToolButton b) { c::openInBrowser(b.tag()); });
    lsvMain->installEventFilter(this);
}

void frmNFLHallofFame::Load_Window()
{
    c::Set_ImageList(tbrNFL, &c::mainImageLists().imlMisc, 0);
    // Added before the base class's Load_Window runs, because showCareer reaches this button as
    // item 1 and it must exist before a row can be chosen.
    platform::ToolButton b = tbrNFL->buttons().add(QStringLiteral("nfl"), QString(), platform::ButtonStyle::Default, 10);
    b.setToolTipText(QStringLiteral("NFL\u00AE WebLink"));
    b.setEnabled(false);
    // If the address can't be read, the button simply keeps no tag and the window still loads.
    try {
        b.setTag(c::Read_Datafile_Registry(QStringLiteral("NFLHOMEPAGE")));
    } catch (const platform::db::DbError &) {
    }
    HallOfFameWindow::Load_Window();
}

// Joins up to five teams with their tenures, as in "Team A  (1920-1925),   Team B  (1926)". Team 1
// is written without a test, so it is expected to be filled. Teams 2 to 5 are skipped when empty,
// so a gap leaves no stray separator.
QString frmNFLHallofFame::careerText(platform::db::Recordset &rs)
{
    QString text = fieldText(rs, QStringLiteral("Team 1")) + QLatin1String("  (") +
                   fieldText(rs, QStringLiteral("Tenure 1")) + QLatin1Char(')');
    for (int t = 2; t <= 5; ++t)
        if (const QString team = fieldText(rs, QStringLiteral("Team %1").arg(t)); !team.isEmpty())
            text += QLatin1String(",   ") + team + QLatin1String("  (") +
                    fieldText(rs, QStringLiteral("Tenure %1").arg(t)) + QLatin1Char(')');
    return text;
}

void frmNFLHallofFame::Fill_NFL_Hall_Of_Fame()
{
    const bool one = oneTeam();
    // Sub-item 0 is the row's own text, so nickname and positions are 1 and 2. With colleges in 3
    // the career goes in 4; without them it moves to 3, and the induction year follows it.
    const int careerColumn = one ? 3 : 4; // sub-item index
    fillMembers(QStringLiteral("GET_NFL_HALL_OF_FAME_ALL"), QStringLiteral("GET_NFL_HALL_OF_FAME_ONE_TEAM"),
                [&](platform::db::Recordset &rs, platform::ListItem item) {
                    const QString first = fieldText(rs, QStringLiteral("First Name"));
                    const QString last = fieldText(rs, QStringLiteral("Last Name"));
                    item.setText(nameOrder() == 1 ? last + QLatin1String(", ") + first + QLatin1Char(' ')
                                                  : first + QLatin1Char(' ') + last);
                    item.setTag(careerText(rs));
                    item.setSubItem(1, quotedNickname(rs.value(QStringLiteral("Nickname"))));
                    const QString positions = fieldText(rs, QStringLiteral("Positions"));
                    item.setSubItem(2, positions);
                    // The tool tip carries the whole text for rows where the column is too narrow
                    // to show it; the colleges get the same below.
                    item.listSubItems().item(2).setToolTipText(positions);
                    if (!one) {
                        const QString schools = fieldText(rs, QStringLiteral("All Schools"));
                        item.setSubItem(3, schools);
                        item.listSubItems().item(3).setToolTipText(schools);
                    }
                    const QVariant end = rs.value(QStringLiteral("Year End"));
                    // When all members are listed, a missing end year is replaced by eight spaces.
                    // The column is right-aligned, so this padding keeps the start year from
                    // sliding to the right edge, where the end years of other rows stand.
                    item.setSubItem(careerColumn,
                                    fieldText(rs, QStringLiteral("Year Start")) + QLatin1String(" - ") +
                                        (end.isNull() && !one ? QString(8, QLatin1Char(' '))
                                                              : fieldText(rs, QStringLiteral("Year End"))));
                    item.setSubItem(careerColumn + 1, fieldText(rs, QStringLiteral("Year Inducted")));
                    const int favorite = c::g_FavoriteTeamID;
                    // Zero means no favourite is set. The test is needed because an empty ID also
                    // converts to 0 and would otherwise match. A one-school list is not
                    // highlighted, as the school would be the same on every row.
                    if (!one && favorite != 0 &&
                        (rs.value(QStringLiteral("ID1")).toInt() == favorite ||
                         rs.value(QStringLiteral("ID2")).toInt() == favorite))
                        c::Highlight_Favorite_Team(item);
                });
    stretchColumn(lsvMain, 1, 30);
    showSortArrow(lsvMain);
}

// The focus state is passed in so that the focus-out handler can force the panel off whatever row
// is selected. With the focus but no selected row, the panel is enabled and still shows the
// prompt.
void frmNFLHallofFame::showCareer(bool focused)
{
    fraNFLCareer->setEnabled(focused);
    lblNFLCareer->setEnabled(focused);
    tbrNFL->buttons().item(1).setEnabled(focused);
    const platform::ListItem selected = lsvMain->selectedItem();
    lblNFLCareer->setText(focused && !selected.isNull() ? QLatin1String("Teams:   ") + selected.tag() : kCareerPrompt);
}

bool frmNFLHallofFame::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // Only watches the event: it still goes on to the base class, so the list's own handling
        // of losing the focus is not cut off.
        if (watched == lsvMain && event->type() == QEvent::FocusOut)
            showCareer(false);
        return HallOfFameWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::history
