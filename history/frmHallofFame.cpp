/*
 * Lists the members of the College Football Hall of Fame, for all schools or for one, and opens a
 * member's online profile on a double click. The scope is settled at construction, and oneTeam()
 * then decides the columns, the years note and the tooltips. Load_Window reads whether profiles
 * are allowed and the two ends of their address. Fill_Hall_Of_Fame leaves each member's ID in the
 * row's tag, and openProfile puts that ID between the two ends.
 */
#include "history/frmHallofFame.h"

#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Settings.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/FieldTexts.h"
#include "output/SafeLinks.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// In twips. It is the least width of the schools column, the room shared out when that column is
// absent, and the amount taken off again when the column is widened.
constexpr int kSchoolsWidth = 4500;

// For one school `wider` is 4500 / 2 - 60 = 2190, so the name column grows from 3021 to 5211 and
// the nickname column from 2600 to 4790. Dropping the schools column also moves the years from
// sixth place to fifth, which Fill_Hall_Of_Fame repeats in yearsColumn; change both together.
frames::Columns collegeMemberColumns(bool oneTeam)
{
    // One school's list has no schools column; the name and nickname take half its width each.
    const int wider = oneTeam ? kSchoolsWidth / 2 - 60 : 0;
    frames::Columns columns = {
        {"Player / Coach", 3021 + wider, L, "ASC", "Full Name"},
        {"Nickname", 2600 + wider, L, "ASC", "Nickname"},
        {"Position(s)", 1110, L, "ASC", "All Positions"},
        {"#", 400, R, "ASC", "#"},
    };
    if (!oneTeam)
        columns.push_back({"School(s)", kSchoolsWidth, L, "ASC", "All Schools"});
    // The star appears just for one school, where lblYearsNote is visible to explain it.
    columns.push_back({oneTeam ? "Years*" : "Years", 1220, R, "DESC", "Year Start"});
    columns.push_back({"Inducted", 820, R, "DESC", "Year Inducted", "930Widen"});
    return columns;
}

// The values are matched by position and all of them are strings, so a swapped pair would still
// compile and put the wrong text in the window.
HallOfFameWindow::Hall collegeHall()
{
    return {QStringLiteral("College Football Hall of Fame"),
            QStringLiteral("  (South Bend, Indiana)"),
            QStringLiteral(" College Football Hall of Famers"),
            QStringLiteral("HOF_REQUIREMENTS"),
            QStringLiteral("frmNFLHallofFame"),
            QStringLiteral("&Pro Football Hall of Fame..."),
            QStringLiteral("View Pro Football Hall of Fame"),
            QStringLiteral("ALLOWHALLOFFAMEEXPORT"),
            QStringLiteral("College Football Hall of Fame WebLink"),
            QStringLiteral("HALLOFFAMEPAGE")};
}

} // namespace

frmHallofFame::frmHallofFame()
    : HallOfFameWindow(QStringLiteral("frmHallofFame"), collegeHall(), c::g_HOFFromTeam == -1)
{
    // The base class is already constructed here, so oneTeam() can be asked. Fill_Hall_Of_Fame
    // relies on the list having been built with the same answer.
    const frames::Columns columns = collegeMemberColumns(oneTeam());
    lsvMain = addList(QStringLiteral("lsvMain"), columns, 0, [this] { Fill_Hall_Of_Fame(); });
    // Members who are equal in the sorted column, for instance inducted in the same year, are
    // listed by name.
    setTieBreaks(lsvMain, {{QStringLiteral("Full Name"), frames::TieBreak::Direction::Asc}});
    const int width = frames::columnsTwips(columns);
    lsvMain->setMinimumSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(6400));
    body()->addWidget(lsvMain, 1);
    lblYearsNote = new QLabel(QStringLiteral("* Years may include time spent in same position at other schools.  "
                                             "Hover your cursor over \"Years\" column to see names of all schools."),
                              this);
    lblYearsNote->setObjectName(QStringLiteral("lblFootnote1"));
    // Borrows the font of the base class's footnote, which must therefore exist by now.
    lblYearsNote->setFont(lblFootnote->font());
    lblYearsNote->setVisible(oneTeam());
    body()->addWidget(lblYearsNote);
    connect(lsvMain, &platform::ListView::dblClick, this, [this] { openProfile(); });
}

void frmHallofFame::Load_Window()
{
    HallOfFameWindow::Load_Window();
    // Any value other than 1 leaves profiles off: the address parts are not read, the hint is not
    // shown and openProfile returns at once.
    m_Profiles =
        c::settingNumber(core::Read_Datafile_Registry(QStringLiteral("ALLOWCFHOFMEMBERONLINEPROFILEACCESS"))) == 1;
    if (m_Profiles) {
        m_ProfilePrefix = core::Read_Datafile_Registry(QStringLiteral("CFHOFMEMBERONLINEPROFILEACCESSURLPREFIX"));
        m_ProfileSuffix = core::Read_Datafile_Registry(QStringLiteral("CFHOFMEMBERONLINEPROFILEACCESSURLSUFFIX"));
        setFootnote(QStringLiteral("Double click any member to get more details, a photo, and a bio at the College "
                                   "Football Hall of Fame website"));
        lblFootnote->setAlignment(Qt::AlignRight);
    }
}

// Order 1 puts the last name first; any other value puts it last. "John", "Jack", "A.", "Smith"
// with no suffix give "John (Jack) A. Smith", or in order 1 "Smith, John (Jack) A." and a trailing
// space. The suffix is joined straight to the last name, so a space between them has to come from
// the field itself.
QString frmHallofFame::memberName(const QString &formal, const QString &familiar, const QString &middle,
                                  const QString &last, const QString &suffix, int order)
{
    const QString known =
        familiar.isEmpty() ? QStringLiteral(" ") : QLatin1String(" (") + familiar + QLatin1String(") ");
    const QString mid = middle.isEmpty() ? QString() : QLatin1Char(' ') + middle + QLatin1Char(' ');
    QString name =
        order == 1 ? last + suffix + QLatin1String(", ") + formal + known + mid : formal + known + mid + last + suffix;
    // `known` ends with a space and `mid` begins with one, so a middle name would otherwise follow
    // two spaces.
    name.replace(QLatin1String("  "), QLatin1String(" "));
    return name;
}

// A slash parts two nicknames, and each gets its own quotes: "Red/Ace" inside one pair of quotes
// becomes "Red" / "Ace".
QString frmHallofFame::nicknameText(const QVariant &nickname)
{
    QString n = quotedNickname(nickname);
    n.replace(QLatin1Char('/'), QLatin1String("\" / \""));
    return n;
}

// Gives fillMembers one query for each scope and a writer for the rows. The widening, stretching
// and tooltips come afterwards because they work on the rows it has added.
void frmHallofFame::Fill_Hall_Of_Fame()
{
    const bool one = oneTeam();
    // Sub-items count from 0 with the name as the row's own text, so yearsColumn - 1 addresses the
    // years and yearsColumn the induction year.
    const int yearsColumn = one ? 5 : 6; // 1-based
    fillMembers(
        QStringLiteral("GET_HALL_OF_FAME_ALL"), QStringLiteral("GET_HALL_OF_FAME_ONE_TEAM"),
        [&](platform::db::Recordset &rs, platform::ListItem item) {
            QString familiar = fieldText(rs, QStringLiteral("First Name (Familiar)"));
            item.setText(memberName(fieldText(rs, QStringLiteral("First Name (Formal)")), familiar,
                                    fieldText(rs, QStringLiteral("Middle Name")),
                                    fieldText(rs, QStringLiteral("Last Name")), fieldText(rs, QStringLiteral("suffix")),
                                    nameOrder()));
            // openProfile reads this tag; a member whose ID is empty has no profile to open.
            item.setTag(fieldText(rs, QStringLiteral("CFHOF ID")));
            item.setSubItem(1, nicknameText(rs.value(QStringLiteral("Nickname"))));
            QString positions = fieldText(rs, QStringLiteral("Position 1"));
            if (const QString p2 = fieldText(rs, QStringLiteral("Position 2")); !p2.isEmpty())
                positions += QLatin1Char('/') + p2;
            item.setSubItem(2, positions);
            const int number = rs.value(QStringLiteral("#")).toInt();
            // A null number would read as 0, so null is tested by itself. Null and 255 both show
            // as a blank, while a stored 0 shows as "0".
            item.setSubItem(3, number == 255 || rs.value(QStringLiteral("#")).isNull() ? QStringLiteral(" ")
                                                                                       : QString::number(number));
            QStringList schools;
            bool favorite = false;
            // All eight slots are read even after an empty one, so a gap does not hide a later
            // school. A match in any slot marks the member as a favorite.
            for (int s = 1; s <= 8; ++s) {
                if (const QString school = fieldText(rs, QStringLiteral("School %1").arg(s)); !school.isEmpty())
                    schools << school;
                if (c::g_FavoriteTeamID != 0 && rs.value(QStringLiteral("ID%1").arg(s)).toInt() == c::g_FavoriteTeamID)
                    favorite = true;
            }
            if (!one)
                item.setSubItem(4, schools.join(QLatin1String(", ")));
            item.setSubItem(yearsColumn - 1, fieldText(rs, QStringLiteral("Year Start")) + QLatin1String(" - ") +
                                                 fieldText(rs, QStringLiteral("Year End")));
            const QString off = fieldText(rs, QStringLiteral("Years Off"));
            QString tip;
            // The full list has a schools column, so its tip names just the years off. For one
            // school the tip lists the schools when there are several, for example "Army, Yale
            // (Except for 1943 When off from All Schools)".
            if (!one) {
                if (!off.isEmpty())
                    tip = QLatin1String("Except ") + off;
            } else if (schools.size() > 1) {
                tip = schools.join(QLatin1String(", "));
                if (!off.isEmpty())
                    tip += QLatin1String("  (Except for ") + off + QLatin1String(" When off from All Schools)");
            } else if (!off.isEmpty()) {
                tip = QLatin1String("Except for ") + off;
            }
            item.listSubItems().item(yearsColumn - 1).setToolTipText(tip);
            item.setSubItem(yearsColumn, fieldText(rs, QStringLiteral("Year Inducted")));
            if (!one && favorite)
                c::Highlight_Favorite_Team(item);
        });
    if (!one) {
        // A member of many schools widens the schools column to show them all, and the list with it.
        const int schools = std::max(kSchoolsWidth, platform::pixelsToTwipsX(frames::columnWidthForTexts(lsvMain, 5)));
        lsvMain->columnHeaders().item(5).setWidth(schools);
        // Exchanges the standard schools width for the measured one: a measured 6000 twips makes
        // the total 1500 wider.
        const int width = frames::columnsTwips(collegeMemberColumns(false)) - kSchoolsWidth + schools;
        // The window round the list stays on the work area: past that the schools are cut short in their cell.
        int minimum = platform::twipsToPixelsX(width + 400);
        // When no work area is reported, the full computed width stands.
        if (const auto area = platform::workArea(); area && area->width() > 0)
            minimum = std::min(minimum, area->width() - 80);
        lsvMain->setMinimumWidth(minimum);
    }
    stretchColumn(lsvMain, 1, 35);
    // The years column is left out here because the row writer has already given it a tip of its
    // own.
    for (platform::ListItem item : lsvMain->listItems()) {
        c::Set_Item_ToolTip(this, lsvMain, item, 0);
        c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(1));
        if (!one)
            c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(4));
    }
    showSortArrow(lsvMain);
}

// Does nothing when profiles are off. When they are on, it beeps if no row is selected or the
// member has no ID, instead of opening an incomplete address.
void frmHallofFame::openProfile()
{
    if (!m_Profiles)
        return;
    const platform::ListItem item = lsvMain->selectedItem();
    if (item.isNull() || item.tag().isEmpty()) {
        QApplication::beep();
        return;
    }
    c::openInBrowser(output::joinLink(m_ProfilePrefix, item.tag(), m_ProfileSuffix));
}

} // namespace vtx::history
