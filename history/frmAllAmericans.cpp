#include "history/frmAllAmericans.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/ListViews.h"
#include "core/Settings.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/FieldTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

const frames::Columns kConsensus = {
    {"", 0, L, "DESC", "Year"},
    {"Year", 640, R, "DESC", "Year"},
    {"Player", 900, L, "ASC", "FullName"},
    {"O / D", 600, L, "ASC", "O/D"},
    {"Position*", 820, L, "ASC", "Position"},
    {"Team", 1960, L, "ASC", "Team"},
    {"Height", 700, R, "DESC", "Height"},
    {"Weight", 690, R, "DESC", "Weight", "800Widen"},
    {"Class", 600, L, "DESC", "Class"},
    {"City", 1600, L, "ASC", "City"},
    {"State", 600, L, "ASC", "State"},
    {"Notes**", 1130, L, "ASC", "Unanimous"},
};

const frames::Columns kAcademic = {
    {"", 0, L, "DESC", "Year"},        {"Year", 640, R, "DESC", "Year"},  {"Player", 1800, L, "ASC", "FullName"},
    {"Position", 800, L, "ASC", "Position"}, {"Team", 2200, L, "ASC", "Team"}, {"Notes*", 2500, L, "ASC", "LastColumnSort"},
};

// What the name column needs beyond its nominal width: the longest names of the datafile fit whole.
constexpr int kNameRoom[2] = {1900, 900};

const char *const kKindName[2] = {"Consensus", "Academic"};

const char *const kNotes[2] = {
    "NOTES:  Separate Offensive and Defensive teams (O / D) were selected beginning in 1965.  Height, weight and "
    "hometown data are available for 1924 to present only.  Athletic class data (So., Jr., etc.) are available for "
    "1996 to present only.  High School data (hover your cursor over a player's hometown to view) is available for "
    "1998 to present only.  For the years of 1889-1897, 1909-1912, 1921 and 1922 there was only one selector of "
    "All-American teams, making the term 'consensus' a misnomer for those years.",
    "Selections are made annually by the College Sports Information Directors of America (CoSIDA) from a list of "
    "student-athletes nominated by their SIDs.  To be eligible to be nominated, a player must (1) be a starter or "
    "important reserve, (2) carry a minimum cumulative GPA of 3.2 (on a 4.0 scale), and (3) have at least sophomore "
    "athletic and academic standing.  Prior to 1970, only 1st-Team members are shown."};

const char *const kKey[2] = {
    "* (t) = Player tied with one or more other players for a slot at this position.   ** Designation of unanimous "
    "selections began in 1924.",
    "* H.O.F. =  Academic All-America Hall of Fame.  Selection year shown in brackets"};

bool isTrue(platform::db::Recordset &rs, const char *name)
{
    const QVariant v = rs.value(QLatin1String(name));
    return !v.isNull() && v.toInt() != 0;
}

// A hometown part, blank when unknown ("ZZ").
QString hometown(platform::db::Recordset &rs, const char *name)
{
    const QString s = fieldText(rs, name);
    return s == QLatin1String("ZZ") ? QString() : s;
}

} // namespace

QString allAmericanHeight(const QVariant &height)
{
    if (height.isNull())
        return QString();
    const QString written = QString::number(height.toDouble(), 'f', 2);
    const int feet = written.left(1).toInt();
    const int inches = written.right(2).toInt();
    return QString::number(feet) + QLatin1String("' ") + QString::number(inches) + c::g_Quote;
}

QString allAmericanName(const QVariant &first, const QVariant &middle, const QVariant &last, bool lastFirst)
{
    const QString f = first.toString();
    const QString l = last.toString();
    if (lastFirst)
        return l + QLatin1String(", ") + f + (middle.isNull() ? QString() : QLatin1Char(' ') + middle.toString());
    return f + QLatin1Char(' ') + (middle.isNull() ? QString() : middle.toString() + QLatin1Char(' ')) + l;
}

frmAllAmericans::frmAllAmericans() : ReferenceWindow(QStringLiteral("frmAllAmericans"))
{
    m_IconID = 206;
    optYearsOption[0] = new QRadioButton(QStringLiteral("&One year:"), this);
    optYearsOption[0]->setToolTip(QStringLiteral("Show Players Selected in One Year Only"));
    optYearsOption[1] = new QRadioButton(QStringLiteral("&All years"), this);
    optYearsOption[1]->setToolTip(QStringLiteral("Show Players Selected in All Years"));
    for (int i = 0; i < 2; ++i) {
        optYearsOption[size_t(i)]->setObjectName(QStringLiteral("optYearsOption") + QString::number(i));
        connectOption(optYearsOption[size_t(i)], [this, i] {
            enablePicker();
            if (m_Ready != 1)
                return;
            if (i == 0 && m_Kind == 0)
                setSortIndex(list(), 1);
            Fill_All_Americans();
        });
    }
    chkNameOrder = new QCheckBox(this);
    chkNameOrder->setObjectName(QStringLiteral("chkNameOrder"));
    chkNameOrder->setToolTip(QStringLiteral("Show Player Names with Last Name First"));
    chkIAOnly = new QCheckBox(QStringLiteral("&Show FBS only"), this);
    chkIAOnly->setObjectName(QStringLiteral("chkIAOnly"));
    chkIAOnly->setToolTip(
        QStringLiteral("Filter to Show Only Players from Schools Currently in NCAA Division I FBS"));
    auto refill = [this] {
        m_NameOrder = chkNameOrder->isChecked() ? 1 : 0;
        m_IAOnly = chkIAOnly->isChecked() ? 1 : 0;
        if (m_Ready != 1)
            return;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        Fill_All_Americans();
        platform::setMousePointer(platform::MousePointer::Default);
    };
    connectCheck(chkNameOrder, refill);
    connectCheck(chkIAOnly, refill);
    lblKey = new QLabel(this);
    lblKey->setObjectName(QStringLiteral("lblFootnote1"));
    lblKey->setWordWrap(true);
    QFont small = lblKey->font();
    small.setPointSizeF(7);
    lblKey->setFont(small);
}

void frmAllAmericans::Load_Window()
{
    m_Kind = c::g_AllAmericansType == 1 ? 1 : 0;
    m_TeamMode = !c::g_FilterTeamName.isEmpty();
    m_Caption = QLatin1String(kKindName[m_Kind]) + QLatin1String(" All-Americans");
    m_AccessAllowed = core::Read_Datafile_Registry(QStringLiteral("ALLOWACCESSTOALLAMERICANDATA")) != QLatin1String("0");

    frames::Columns columns = m_Kind == 0 ? kConsensus : kAcademic;
    // A school's own list has no school column.
    if (m_TeamMode)
        for (auto &column : columns)
            if (column.caption == QLatin1String("Team"))
                column.width = 0;
    platform::ListView *lsv = addList(QStringLiteral("lsvMain") + QString::number(m_Kind), columns, 2,
                                      [this] { Fill_All_Americans(); });
    lsvMain[size_t(m_Kind)] = lsv;
    // A row is its player of its year.
    setRowKeyFields(lsv, {QStringLiteral("year"), QStringLiteral("First"), QStringLiteral("Last")});
    if (m_Kind == 0)
        setTieBreaks(lsv, {{QStringLiteral("Year"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("O/D"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("Position"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("Tie"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("FullName"), frames::TieBreak::Direction::Asc}});
    else
        setTieBreaks(lsv, {{QStringLiteral("Year"), frames::TieBreak::Direction::Asc},
                           {QStringLiteral("FullName"), frames::TieBreak::Direction::Asc}});
    const int width = kNameRoom[m_Kind] + frames::columnsTwips(columns);
    lsv->setMinimumSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(6600));

    chkNameOrder->setText(m_Kind == 0 ? QStringLiteral("&Show last name first  (e.g., Keswick, Amos)")
                                      : QStringLiteral("&Show last name first  (e.g., Pruett, Dalton)"));
    setFootnote(QLatin1String(kNotes[m_Kind]));
    lblKey->setText(QLatin1String(kKey[m_Kind]));

    const QString earliestKey = m_Kind == 0 ? QStringLiteral("ALLAMERICANCONSENSUSEARLIESTYEAR")
                                            : QStringLiteral("ALLAMERICANACADEMICEARLIESTYEAR");
    setupYearPicker({frames::YearRangeRule::Latest::SeasonOrPrevious, QStringLiteral("NEWYEARITERATEALLAMERICANS"),
                     1800, earliestKey},
                    9999);

    const bool all = c::Read_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansAllYears")) ==
                     QLatin1String("1");
    optYearsOption[all ? 1 : 0]->setChecked(true);
    enablePicker();
    setSortIndex(lsv, m_Kind == 0 && !all ? 1 : 2);
    chkNameOrder->setChecked(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansLastFirst")) ==
                             QLatin1String("1"));
    chkIAOnly->setChecked(c::Read_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansIAOnly")) ==
                          QLatin1String("1"));

    auto *choices = new QHBoxLayout;
    choices->addWidget(chkNameOrder);
    choices->addStretch(1);
    choices->addWidget(chkIAOnly);
    body()->addWidget(lsv, 1);
    body()->addWidget(lblKey);
    body()->addLayout(choices);
    topRow()->addWidget(optYearsOption[0]);
    topRow()->addWidget(lblYear);
    topRow()->addWidget(picCont);
    topRow()->addWidget(optYearsOption[1]);

    if (m_TeamMode) {
        // One school of every season: no year controls, no FBS filter, no school column, newest first.
        setSortIndex(lsv, 1);
        for (QWidget *w : {static_cast<QWidget *>(optYearsOption[0]), static_cast<QWidget *>(optYearsOption[1]),
                           static_cast<QWidget *>(lblYear), picCont, static_cast<QWidget *>(chkIAOnly)})
            w->hide();
    }
}

void frmAllAmericans::enablePicker()
{
    const bool one = optYearsOption[0]->isChecked();
    if (picCont)
        picCont->setEnabled(one);
    if (txtYear)
        txtYear->setEnabled(one);
}

void frmAllAmericans::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    if (m_Kind == 1) {
        addToolbarSeparator(toolbar);
        platform::ToolButton b = addToolbarButton(toolbar, QStringLiteral("www"), c::toolimage::WebLink,
                                                  QStringLiteral("Academic All-Americans WebLink"));
        b.setTag(core::Read_Datafile_Registry(QStringLiteral("ACADEMICALLAMERICANURL")));
    }
    if (!m_AccessAllowed) {
        // Only the web link is left when the datafile withholds the lists.
        for (int i = 1; i <= toolbar->buttons().count(); ++i)
            if (toolbar->buttons().item(i).key() != QLatin1String("www"))
                toolbar->buttons().item(i).setVisible(false);
    }
}

void frmAllAmericans::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("www"))
        c::openInBrowser(tbrExportCopy->buttons().item(key).tag());
}

QWidget *frmAllAmericans::exportTarget(platform::ToolBar *toolbar) const
{
    Q_UNUSED(toolbar);
    return list();
}

QString frmAllAmericans::documentTitle() const
{
    return QString(m_Caption).remove(QLatin1Char('*'));
}

void frmAllAmericans::Save_Settings()
{
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansLastFirst"), m_NameOrder);
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansIAOnly"), m_IAOnly);
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("AllAmericansAllYears"),
                     optYearsOption[1]->isChecked() ? 1 : 0);
}

void frmAllAmericans::addRow(platform::db::Recordset &rs, platform::ListItem item)
{
    item.setText(QStringLiteral(" "));
    item.setSubItem(1, fieldText(rs, "year"));
    item.setSubItem(2, allAmericanName(rs.value(QStringLiteral("First")), rs.value(QStringLiteral("middle")),
                                       rs.value(QStringLiteral("Last")), m_NameOrder == 1));
    if (m_Kind == 1) {
        item.setSubItem(3, fieldText(rs, "position"));
        item.setSubItem(4, fieldText(rs, "Team"));
        QString notes;
        if (isTrue(rs, "Hall of Fame"))
            notes = (isTrue(rs, "Honorary") ? QStringLiteral("H.O.F.  (Honorary)") : QStringLiteral("H.O.F.")) +
                    QLatin1String("  [") + fieldText(rs, "HOF Selection Year") + QLatin1Char(']');
        item.setSubItem(5, notes);
        return;
    }
    const QVariant od = rs.value(QStringLiteral("O/D"));
    static const char *const kSides[3][2] = {
        {"Both", "Both Offense and Defense"}, {"Off.", "Offense"}, {"Def.", "Defense"}};
    if (!od.isNull() && od.toInt() >= 0 && od.toInt() <= 2) {
        item.setSubItem(3, QLatin1String(kSides[od.toInt()][0]));
        item.listSubItems().item(3).setToolTipText(QLatin1String(kSides[od.toInt()][1]));
    }
    item.setSubItem(4, fieldText(rs, "position") + (isTrue(rs, "Tie") ? QStringLiteral(" (t)") : QString()));
    item.setSubItem(5, fieldText(rs, "Team"));
    const QVariant height = rs.value(QStringLiteral("Height"));
    if (!height.isNull())
        item.setSubItem(6, allAmericanHeight(height));
    else if (rs.value(QStringLiteral("year")).toInt() >= 1924)
        item.setSubItem(6, QStringLiteral("NA"));
    item.setSubItem(7, fieldText(rs, "Weight"));
    static const char *const kClasses[4] = {"Fr.", "So.", "Jr.", "Sr."};
    const QVariant cls = rs.value(QStringLiteral("class"));
    if (!cls.isNull())
        item.setSubItem(8, cls.toInt() >= 1 && cls.toInt() <= 4 ? QLatin1String(kClasses[cls.toInt() - 1])
                                                                : cls.toString());
    const QString city = hometown(rs, "City");
    item.setSubItem(9, city);
    if (!city.isEmpty() && !rs.value(QStringLiteral("High School")).isNull())
        item.listSubItems().item(9).setToolTipText(fieldText(rs, "High School"));
    const QString state = hometown(rs, "State");
    item.setSubItem(10, state);
    if (state.size() > 5)
        item.listSubItems().item(10).setToolTipText(state);
    item.setSubItem(11, isTrue(rs, "Unanimous") ? QStringLiteral("Unanimous") : QString());
}

void frmAllAmericans::Fill_All_Americans()
{
    platform::ListView *lsv = list();
    if (!lsv)
        return;
    const bool oneYear = !m_TeamMode && optYearsOption[0]->isChecked();
    const QString kind = QLatin1String(m_Kind == 0 ? "CONSENSUS" : "ACADEMIC");
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QLatin1String("GET_ALL-AMERICANS_") + kind +
                                                            (m_TeamMode ? QLatin1String("_BY_TEAM")
                                                                        : QLatin1String("_BY_YEAR")));
    if (m_TeamMode) {
        q.setParameter(QStringLiteral("WhichTeam"), c::g_FilterTeamName);
    } else {
        q.setParameter(QStringLiteral("TopYear"), oneYear ? m_Year : c::g_SeasonYear);
        q.setParameter(QStringLiteral("BottomYear"), oneYear ? m_Year : 1800);
    }
    lsv->listItems().clear();
    int records = 0;
    int shown = 0;
    try {
        platform::db::Recordset rs = openSorted(q, lsv);
        for (; !rs.eof(); rs.moveNext()) {
            ++records;
            // The FBS filter is hidden in a school's window and holds only outside it.
            if (!m_TeamMode && m_IAOnly == 1 && rs.value(QStringLiteral("ID")).isNull())
                continue;
            platform::ListItem item = lsv->listItems().add();
            item.setKey(recordKey(lsv, rs));
            addRow(rs, item);
            ++shown;
            if (!m_TeamMode && c::g_FavoriteTeamID != 0 &&
                rs.value(QStringLiteral("ID")).toInt() == c::g_FavoriteTeamID)
                c::Highlight_Favorite_Team(item);
        }
    } catch (const platform::db::DbError &) {
    }
    const QString yearText = txtYear ? txtYear->text() : QString::number(m_Year);
    if (records == 0) {
        // Only a one-year list names the year it waits for.
        platform::ListItem none = lsv->listItems().add(QString(), QStringLiteral(" "));
        none.setSubItem(2, oneYear ? QLatin1Char('[') + yearText + QLatin1String(" Data to Come]")
                                   : QStringLiteral("[Data to Come]"));
    }
    if (txtYear && !m_TeamMode)
        c::Select_All_Text(txtYear);
    stretchColumn(lsv, 3, 30);
    showSortArrow(lsv);

    const QString kindName = QLatin1String(kKindName[m_Kind]);
    if (m_TeamMode)
        m_Caption = c::g_FilterTeamName + QLatin1Char(' ') + kindName + QLatin1String(" All-Americans  (All Years) (") +
                    QString::number(shown) + QLatin1Char(')');
    else if (oneYear)
        m_Caption = kindName + QLatin1String(" All-Americans  (") + yearText + QLatin1Char(')');
    else
        m_Caption = kindName + QLatin1String(" All-Americans  (All Years)");
    platform::setWindowTitleText(this, m_Caption);
}

} // namespace vtx::history
