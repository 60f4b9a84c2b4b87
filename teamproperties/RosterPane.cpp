/*
 * Shows a team's roster, averages worked out from it, its players' commonest home states and the
 * players who rank in a national statistical category. Fill_Pane sets the options and sort orders
 * and then runs the two fills; later a header click refills its own list, and the name-order box
 * refills the roster. The roster fill collects the raw values of its rows and passes them to
 * rosterProfile, so list and averages rest on one read. The ranked list comes from a single
 * statement that rankedPlayersSql builds from a table of tables. The name order and the export
 * choice are kept in the window, not in the pane.
 */
#include "teamproperties/RosterPane.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/NumberFormat.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"

#include "teamproperties/TeamDatafiles.h"
#include "teamproperties/frmTeamProperties.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace vtx::teamproperties {

using platform::ListItem;
using platform::db::DbError;
using platform::db::Recordset;
namespace c = core;

namespace {

using namespace frames::align;

// Rows are filled by position, so this order must match the order of the subs.add calls in
// Fill_Roster. Column headers count from 1: entry 2 here, the player, is header item 3. The last
// text of an entry is a field name, which need not be the caption.
const frames::Columns kRoster = {
    {"", 0, L, "ASC", "#"},
    {"#", 360, R, "ASC", "#"},
    {"Player  (First Last)", 2500, L, "ASC", "Player Full Name"},
    {"Pos", 550, L, "ASC", "Position"},
    {"Height", 750, R, "DESC", "Height"},
    {"Weight", 750, R, "DESC", "Weight"},
    {"Class", 1500, L, "DESC", "Class"},
    {"City", 1800, L, "ASC", "City"},
    {"State", 1060, L, "ASC", "State"},
    {"Previous School", 2000, L, "ASC", "Previous School"},
};

// The field names at the end are the aliases that rankedPlayersSql gives its columns, since the
// sort is applied to the result of that statement.
const frames::Columns kLeaders = {
    {"", 0, L, "ASC", "Rank"},
    {"Rank", 600, R, "ASC", "Rank"},
    {"Category", 2400, L, "ASC", "Category Label"},
    {"Player", 2600, L, "ASC", "Full Name"},
    {"Value", 800, R, "DESC", "Value"},
    {"Units", 1500, L, "ASC", "Category Suffix"},
};

const char *const kClassTexts[] = {"Freshman", "Freshman (RS)",   "Sophomore",       "Junior",
                                   "Senior",   "Senior (5th-Yr)", "Senior (6th-Yr)", "Senior (7th-Yr)"};
// Years of experience for the class code at the same position in kClassTexts. A redshirt freshman
// counts 1 year, and everyone from senior upwards counts 4, however many years he has stayed.
const int kClassYears[] = {0, 1, 2, 3, 4, 4, 4, 4};

// Gives -1 for null, for text that is no number and for codes outside 0 to 7, so a result of 0 or
// more can index both class tables. Null is tested separately because 0 is a real code, the
// freshman's.
int classCode(const QVariant &code)
{
    bool ok = false;
    const int n = code.toInt(&ok);
    return !code.isNull() && ok && n >= 0 && n <= 7 ? n : -1;
}

QString cell(const Recordset &rs, const char *field)
{
    return rs.value(QLatin1String(field)).toString();
}

QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new platform::PlainLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Heights are stored as feet, a point and two digits of inches, not as decimal feet: 6.02 is 6' 2"
// and 5.11 is 5' 11", or 71 inches. The inches argument may be null, and it is left untouched when
// the height is unknown.
std::optional<QString> heightText(const QVariant &stored, int *inches)
{
    bool ok = false;
    const double value = stored.toDouble(&ok);
    if (stored.isNull() || !ok || value < 1 || std::abs(value - 0.01) < 1e-6)
        return std::nullopt;
    // Two fixed decimals are needed because a stored 6.1 means 6' 10": it becomes "6.10", from
    // which the last two characters give 10. Feet are read from the first character alone, so they
    // must be a single digit.
    const QString text = QString::number(value, 'f', 2);
    const int feet = text.left(1).toInt();
    const int in = text.right(2).toInt();
    if (inches)
        *inches = feet * 12 + in;
    return QStringLiteral("%1' %2\"").arg(feet).arg(in);
}

QString classText(const QVariant &code)
{
    const int n = classCode(code);
    return n < 0 ? QString() : QString::fromLatin1(kClassTexts[n]);
}

RosterProfile rosterProfile(const std::vector<RosterPlayer> &players, const QString &inStateAbbrev)
{
    const int rows = int(players.size());
    // Each figure has its own divisor. It starts at the full roster and drops by one for each
    // player whose value is unknown, so a missing weight does not affect the average height.
    int heightCount = rows, weightCount = rows, classCount = rows, stateCount = rows;
    long inches = 0, pounds = 0;
    int years = 0, seniors = 0, inState = 0;
    for (const RosterPlayer &p : players) {
        int in = 0;
        if (heightText(p.height, &in))
            inches += in;
        else
            --heightCount;
        bool ok = false;
        const int w = p.weight.toInt(&ok);
        // A weight of 1 stands for unknown, as it does in the list. Adding it in would pull the
        // average down.
        if (p.weight.isNull() || !ok || w == 1)
            --weightCount;
        else
            pounds += w;
        const int code = classCode(p.classCode);
        if (code < 0) {
            --classCount;
        } else {
            years += kClassYears[code];
            // Codes 4 to 7 are the seniors, those in a fifth, sixth or seventh year included.
            if (code >= 4)
                ++seniors;
        }
        // Players with no known state leave the divisor altogether, so they count neither as
        // in-state nor as out-of-state.
        if (p.state.isEmpty() || p.state.compare(QLatin1String("ZZ"), Qt::CaseInsensitive) == 0)
            --stateCount;
        else if (p.state.compare(inStateAbbrev, Qt::CaseInsensitive) == 0)
            ++inState;
    }
    const QString na = QStringLiteral("NA");
    RosterProfile out;
    if (heightCount >= 1) {
        // Whole-number division drops the fraction: 6' 1" and 6' 4" are 73 and 76 inches, 149 / 2
        // is 74, shown as 6' 2". The test above keeps the divisor from being 0.
        const long average = inches / heightCount;
        out.height = QStringLiteral("%1' %2\"").arg(average / 12).arg(average % 12);
    } else {
        out.height = na;
    }
    out.weight = weightCount >= 1 ? QString::number(pounds / weightCount) + QStringLiteral(" lbs") : na;
    // A freshman, a sophomore and a senior have codes 0, 2 and 4 and 0, 2 and 3 or 4 years by
    // kClassYears; the sum is divided as a real number, so the two decimals are kept.
    out.experience =
        classCount >= 1 ? c::Format_Number(double(years) / classCount, QStringLiteral("0.00")) + QStringLiteral(" yrs")
                        : na;
    // The percent format multiplies by 100: 5 seniors among 20 players of known class are 0.25,
    // shown as 25%.
    out.seniors = classCount >= 1 ? c::Format_Number(double(seniors) / classCount, QStringLiteral("0%")) : na;
    out.inState = stateCount >= 1 ? c::Format_Number(double(inState) / stateCount, QStringLiteral("0%")) : na;
    return out;
}

// Builds one statement that finds a team's ranked players in all categories. The driving table
// names, row by row, a statistics table and the field that holds its value; each usable row adds
// one SELECT, and a UNION joins them. Names cannot be bound as parameters, so they are checked
// against the schema and quoted, while the team's ID is left as a "?".
QString rankedPlayersSql(const platform::db::Database &weekly, int *parameterCount)
{
    const QString driving = QStringLiteral("Player Statistics Tables & Queries");
    const QString d = platform::db::quoteIdentifier(driving);
    // The schema's own spelling of a field of a table (a name the schema holds), or "" when it has none;
    // each table's fields are read once.
    QHash<QString, QStringList> fieldsOf;
    auto schemaField = [&weekly, &fieldsOf](const QString &table, const QString &field) {
        auto known = fieldsOf.constFind(table);
        if (known == fieldsOf.constEnd()) {
            // LIMIT 0 returns no rows but still the column names, which are all that is wanted
            // here.
            const Recordset rs =
                weekly.openSql(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(platform::db::quoteIdentifier(table)));
            QStringList names;
            for (int i = 0; i < rs.fieldCount(); ++i)
                names << rs.fieldName(i);
            // Reached only after a read that worked: a table that cannot be opened throws before
            // this and is not remembered.
            known = fieldsOf.insert(table, names);
        }
        for (const QString &name : *known)
            if (name.compare(field, Qt::CaseInsensitive) == 0)
                return name;
        return QString();
    };
    QStringList selects;
    // The driving rows read-only in their table's order. A named table is read as named, in any case as
    // the engine's names are: reading its fields proves it is one of the schema's tables; a table the
    // datafile lacks fails in the engine, which the window's frame says, and the other categories are
    // still shown.
    Recordset rows =
        weekly.openSql(QStringLiteral("SELECT \"Table Name\", \"Value Field Name\" FROM %1 ORDER BY \"ID\"").arg(d), {},
                       platform::db::RecordsetType::ForwardOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const QString table = rows.value(QStringLiteral("Table Name")).toString();
        // A row that names the driving table itself is passed over, as it is not a statistics
        // table.
        if (table.compare(driving, Qt::CaseInsensitive) == 0)
            continue;
        QString value;
        bool complete = false;
        // The flag stays false until the value field has been found, so a table that throws on its
        // first read is skipped like one that lacks a field. The five names in the loop are those
        // the SELECT below relies on.
        try {
            value = schemaField(table, rows.value(QStringLiteral("Value Field Name")).toString());
            complete = !value.isEmpty();
            for (const char *f : {"Rank", "First", "Last", "Table ID", "ID"})
                complete = complete && !schemaField(table, QString::fromLatin1(f)).isEmpty();
        } catch (const platform::db::DbError &) {
        }
        if (!complete)
            continue;
        const QString t = platform::db::quoteIdentifier(table);
        // "Full Name" is built last name first, so sorting by it orders by surname although the
        // list shows the first name first. The three texts go in through one arg call, so a
        // percent sign within a table's name is not taken for a placeholder.
        selects << QStringLiteral("SELECT %1.\"Rank\" AS \"Rank\", %1.\"First\" AS \"First\", %1.\"Last\" AS \"Last\", "
                                  "%1.\"Last\" || ' ' || %1.\"First\" AS \"Full Name\", %1.%2 AS \"Value\", "
                                  "%3.\"Category Label\" AS \"Category Label\", "
                                  "%3.\"Category Suffix\" AS \"Category Suffix\" "
                                  "FROM %1 INNER JOIN %3 ON %3.\"ID\" = %1.\"Table ID\" WHERE %1.\"ID\" = ?")
                       .arg(t, platform::db::quoteIdentifier(value), d);
    }
    // There is one "?" in each SELECT, so this is also the number of values the caller must bind.
    // At 0 the returned text is empty and must not be run.
    if (parameterCount)
        *parameterCount = int(selects.size());
    return selects.join(QStringLiteral(" UNION "));
}

RosterPane::RosterPane(frmTeamProperties *window, QWidget *host)
    : ListPane(window, host, QStringLiteral("picPane2")), m_Window(window)
{
    // Turns a fill method into the callback that a list runs after a header click. The hourglass
    // is left out while the window is not ready, but the pointer is set back to the default either
    // way.
    auto refill = [this](void (RosterPane::*fill)()) {
        return [this, fill] {
            if (ready())
                platform::setMousePointer(platform::MousePointer::Hourglass);
            (this->*fill)();
            platform::setMousePointer(platform::MousePointer::Default);
        };
    };
    lsvRoster = addList(QStringLiteral("lsvRoster"), kRoster, 2, refill(&RosterPane::Fill_Roster),
                        frames::TeamIcons::None, QStringLiteral("Landscape"));
    setTieBreaks(lsvRoster, {{QStringLiteral("State"), frames::TieBreak::Direction::Asc, 7},
                             {QStringLiteral("City"), frames::TieBreak::Direction::Asc, 8},
                             {QStringLiteral("Player Full Name"), frames::TieBreak::Direction::Asc}});
    lsvLeaders = addList(QStringLiteral("lsvLeaders"), kLeaders, 1, refill(&RosterPane::Fill_Leaders));
    setTieBreaks(lsvLeaders, {{QStringLiteral("Rank"), frames::TieBreak::Direction::Asc}});

    lblLeaders = valueLabel(QStringLiteral("lblLeaders"), this);
    // The buddy makes the letter after the ampersand in the label's text an access key that moves
    // the focus to the list.
    lblLeaders->setBuddy(lsvLeaders);
    chkNameOrder = new QCheckBox(QStringLiteral("&Show last name first  (e.g., Harwick, Lonnie)"), this);
    chkNameOrder->setObjectName(QStringLiteral("chkNameOrder"));

    auto *fraTools = new QGroupBox(QStringLiteral("Tools"), this);
    fraTools->setObjectName(QStringLiteral("fra3D5"));
    optDataType[0] = new QRadioButton(QStringLiteral("&Roster"), fraTools);
    optDataType[1] = new QRadioButton(QStringLiteral("Ra&nked players"), fraTools);
    for (int i = 0; i < 2; ++i)
        optDataType[size_t(i)]->setObjectName(QStringLiteral("optDataType%1").arg(i));
    tbrExportCopy = addStandardToolbar();
    tbrExportCopy->setObjectName(QStringLiteral("tbrExportCopy"));
    auto *tools = new QVBoxLayout(fraTools);
    tools->addWidget(new platform::PlainLabel(QStringLiteral("NOTE:  Choose tools type below"), fraTools));
    tools->addWidget(optDataType[0]);
    tools->addWidget(optDataType[1]);
    tools->addWidget(tbrExportCopy);

    fraProfile = new QGroupBox(QStringLiteral("Roster profile"), this);
    fraProfile->setObjectName(QStringLiteral("fra3D26"));
    auto *profile = new QFormLayout(fraProfile);
    // Takes the member pointer by reference, so one call makes the value label and stores it.
    // Captions are collected as well, because Fill_Roster greys them when there is no roster.
    auto row = [&](const char *caption, QLabel *&value, const char *name) {
        value = valueLabel(QString::fromLatin1(name), fraProfile);
        auto *label = new platform::PlainLabel(QString::fromLatin1(caption), fraProfile);
        m_ProfileCaptions.push_back(label);
        profile->addRow(label, value);
    };
    row("Average height:", lblHeight, "lblHeight");
    row("Average weight:", lblWeight, "lblWeight");
    row("Average experience:", lblClass, "lblClass");
    row("% Seniors (including 5th years):", lblSenior, "lblSenior");
    row("% In-state:", lblInState, "lblInState");
    lblModal[0] = valueLabel(QStringLiteral("lblModal0"), fraProfile);
    lblModal[1] = valueLabel(QStringLiteral("lblModal1"), fraProfile);
    // The three home states most players come from, one a line, from the fill. A state's name from the datafile
    // asks no more room than the longest state's name, and is cut short there.
    for (QLabel *l : lblModal)
        platform::keepLines(l, 3);
    lblModal[1]->setMaximumWidth(lblModal[1]->fontMetrics().horizontalAdvance(QStringLiteral("District of Columbia")));
    auto *states = new QHBoxLayout;
    states->addWidget(lblModal[0]);
    states->addWidget(lblModal[1], 1);
    auto *topStates = new platform::PlainLabel(QStringLiteral("Top states*:"), fraProfile);
    m_ProfileCaptions.push_back(topStates);
    profile->addRow(topStates, states);
    lblUniverse = valueLabel(QStringLiteral("lblUniverse"), fraProfile);
    profile->addRow(lblUniverse);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lsvRoster, 3);
    auto *middle = new QHBoxLayout;
    auto *leaders = new QVBoxLayout;
    leaders->addWidget(chkNameOrder);
    leaders->addWidget(lblLeaders);
    leaders->addWidget(lsvLeaders, 1);
    middle->addLayout(leaders, 1);
    middle->addWidget(fraTools);
    middle->addWidget(fraProfile);
    layout->addLayout(middle, 2);

    platform::connectHandler(chkNameOrder, &QCheckBox::toggled, this, [this](bool on) {
        // Fill_Pane also triggers this handler when it sets the box from the stored option. The
        // sound is therefore tied to a filled tab, and the refill further down to m_Filled, or
        // opening the tab would click and read the roster twice.
        if (m_Window->TabFilled[2] == -1)
            c::Play_Sound(6);
        m_Window->m_RosterLastFirst = on ? 1 : 0;
        if (!m_Filled)
            return;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        // Only the roster is filled again, as the ranked list keeps first name first. Its rows can
        // be found again afterwards because their keys do not depend on the name order.
        refillKeepingRows([this] { Fill_Roster(); });
        platform::setMousePointer(platform::MousePointer::Default);
    });
    for (int i = 0; i < 2; ++i)
        platform::connectHandler(optDataType[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // One choice toggles both buttons, one off and one on; only the one switched on is
            // acted upon.
            if (on)
                optDataType_Click(i);
        });
}

bool RosterPane::ready() const
{
    return m_Window->TabsReady == 1;
}

// Records which list the tools work on and words their tool tips to match. It runs on a click and
// also directly from Fill_Pane.
void RosterPane::optDataType_Click(int index)
{
    if (m_Window->TabFilled[2] == -1)
        c::Play_Sound(5);
    m_Window->m_DataToolsTypeRoster = index;
    const QString what = index == 0 ? QStringLiteral("  (Roster)") : QStringLiteral("  (Ranked Players)");
    const std::pair<const char *, const char *> tips[] = {
        {"export", "Export"}, {"copy", "Copy"}, {"print", "Print"}, {"printpreview", "Print Preview"}};
    for (const auto &[key, tip] : tips) {
        platform::ToolButton button = tbrExportCopy->buttons().item(QString::fromLatin1(key));
        // A standard toolbar without one of these keys gives a null button, which is skipped.
        if (!button.isNull())
            button.setToolTipText(QString::fromLatin1(tip) + what);
    }
}

// The radio button is the one source for this choice: documentTitle and rawTitle test it too, so
// the list and its title stay in step.
QWidget *RosterPane::exportTarget(platform::ToolBar *) const
{
    return optDataType[1]->isChecked() ? lsvLeaders : lsvRoster;
}

QString RosterPane::documentTitle() const
{
    if (!optDataType[1]->isChecked())
        return m_Window->TeamFullName + QStringLiteral(" Roster for ") + c::g_SeasonLabel + QStringLiteral(" Season");
    return m_Window->TeamFullName + QStringLiteral(" Players Ranked Among the Top ") +
           c::Read_Datafile_Registry(QStringLiteral("STATSMONSTERINDIVIDUALPLAYERSRANKED")) +
           QStringLiteral("\nwithin an NCAA Statistical Category");
}

int RosterPane::rawTitle() const
{
    return optDataType[1]->isChecked() ? 0 : -1;
}

void RosterPane::fillColumnWidths()
{
    // The last column, number 10, is fitted first, since the widths compared below must be the
    // final ones.
    c::Column_Width_Fill(this, lsvRoster, 10, 23, kRoster.back().width);
    std::array<int, 3> widths{};
    // Items 8, 9 and 10 are City, State and Previous School, the columns whose text may be cut
    // off. Their tool tips are set again just when one of these widths has changed or Fill_Roster
    // has reset the stored ones.
    for (int k = 0; k < 3; ++k)
        widths[size_t(k)] = lsvRoster->columnHeaders().item(8 + k).width();
    // Tool tips show only over a shown list: a pane filled hidden has them measured at its first show,
    // on the widths it is shown with.
    if (widths != m_TipWidths && isVisible()) {
        for (int column : {8, 9, 10})
            c::Set_Column_ToolTips(this, lsvRoster, column);
        m_TipWidths = widths;
    }
    // The "[None]" row keeps the columns' own widths.
    if (m_LeadersShown)
        c::Column_Width_Fill(this, lsvLeaders, 4, 10, kLeaders[3].width);
}

void RosterPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_Filled)
        fillColumnWidths();
}

void RosterPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A pane filled while hidden gets its tool tips here, as fillColumnWidths passes over them
    // until the pane is visible.
    if (m_Filled)
        fillColumnWidths();
}

// The order matters: options and sort columns are set before the fills that read them, and
// m_Filled comes last, so that setting the check box does not start a roster fill of its own.
void RosterPane::Fill_Pane()
{
    chkNameOrder->setChecked(m_Window->m_RosterLastFirst == 1);
    resetSort(lsvRoster, 2);
    resetSort(lsvLeaders, 1);
    optDataType[m_Window->m_DataToolsTypeRoster != 0 ? 1 : 0]->setChecked(true);
    // Called directly because a button that is already checked sends no toggle, and the tool tips
    // would then be left without their suffix.
    optDataType_Click(m_Window->m_DataToolsTypeRoster != 0 ? 1 : 0);
    Fill_Roster();
    Fill_Leaders();
    m_Filled = true;
}

void RosterPane::Fill_Roster()
{
    const bool lastFirst = m_Window->m_RosterLastFirst == 1;
    lsvRoster->listItems().clear();
    // New rows need their tool tips measured even when the columns have kept their widths, so the
    // remembered widths are forgotten.
    m_TipWidths = {};
    lsvRoster->columnHeaders().item(3).setText(lastFirst ? QStringLiteral("Player  (Last, First)")
                                                         : QStringLiteral("Player  (First Last)"));
    std::vector<RosterPlayer> players;
    QString inState;
    try {
        platform::db::QueryDef q = rosterDatafile().queryDef(QStringLiteral("GET_ROSTER"));
        q.setParameter(QStringLiteral("ID"), m_Window->TeamID);
        Recordset rs = openSorted(q, lsvRoster);
        // The team's own state is taken from the first row before the loop moves on, and
        // rosterProfile compares each player's state with it.
        if (!rs.eof())
            inState = cell(rs, "InStateAbbrev");
        const QString blank = QStringLiteral(" ");
        // "ZZ" in a text field stands for unknown. It becomes a blank cell with a tool tip that
        // says so; other text passes through without a tip.
        auto unknownText = [&](const QString &value, const char *tip) -> std::pair<QString, QString> {
            if (value.compare(QLatin1String("ZZ"), Qt::CaseInsensitive) == 0)
                return {blank, QString::fromLatin1(tip)};
            return {value, QString()};
        };
        for (; !rs.eof(); rs.moveNext()) {
            // The values are kept as read, nulls included, because rosterProfile decides for
            // itself which of them count.
            RosterPlayer p{rs.value(QStringLiteral("Height")), rs.value(QStringLiteral("Weight")),
                           rs.value(QStringLiteral("class")), cell(rs, "State")};
            players.push_back(p);
            ListItem item = lsvRoster->listItems().add(QString(), blank);
            // A row is its player, whichever way round it shows his name.
            item.setKey(QLatin1Char('#') + rs.value(QStringLiteral("#")).toString() + QLatin1Char(' ') +
                        cell(rs, "Player Full Name"));
            auto subs = item.listSubItems();
            // A missing number reads as 0 here, so null is tested on its own; 255 is the stored
            // mark for a number not known.
            const int number = rs.value(QStringLiteral("#")).toInt();
            if (rs.isNull(QStringLiteral("#")) || number == 255)
                subs.add(blank, QString(), 0, QStringLiteral("Jersey Number N/A at Press Time"));
            else
                subs.add(QString::number(number));
            subs.add(lastFirst ? cell(rs, "Last") + QStringLiteral(", ") + cell(rs, "First")
                               : cell(rs, "First") + QLatin1Char(' ') + cell(rs, "Last"));
            const auto pos = unknownText(cell(rs, "position"), "Position N/A at Press Time");
            subs.add(pos.second.isEmpty() ? pos.first + blank : pos.first, QString(), 0, pos.second);
            if (const auto h = heightText(p.height))
                subs.add(*h);
            else
                subs.add(blank, QString(), 0, QStringLiteral("Height N/A at Press Time"));
            const int weight = p.weight.toInt();
            if (p.weight.isNull() || weight == 1)
                subs.add(blank, QString(), 0, QStringLiteral("Weight N/A at Press Time"));
            else
                subs.add(QString::number(weight));
            // An unknown class leaves a blank cell and, unlike the other columns, no tool tip.
            const QString cls = classText(p.classCode);
            subs.add(cls.isEmpty() ? blank : cls);
            const auto city = unknownText(cell(rs, "City"), "City N/A at Press Time");
            subs.add(city.first, QString(), 0, city.second);
            const auto state = unknownText(p.state, "State (or Country) N/A at Press Time");
            // A state or country of more than 10 characters gets its full text as the tool tip,
            // since the column may cut it off. "California" has exactly 10 and gets none; an
            // unknown state keeps its own tip.
            subs.add(state.first, QString(), 0,
                     state.second.isEmpty() && state.first.size() > 10 ? state.first : state.second);
            const auto school = unknownText(cell(rs, "Previous School"), "Previous School N/A at Press Time");
            subs.add(school.first, QString(), 0, school.second);
        }
    } catch (const DbError &) {
        // A roster that cannot be read shows as an empty one.
    }
    const bool any = !players.empty();
    fraProfile->setEnabled(any);
    for (QLabel *caption : m_ProfileCaptions)
        caption->setEnabled(any);
    if (!any) {
        lsvRoster->listItems().clear();
        ListItem item = lsvRoster->listItems().add(QString(), QStringLiteral(" "));
        auto subs = item.listSubItems();
        // The placeholder row has one cell for each column, with the message under Player, column
        // 2 counting from 0.
        for (int k = 1; k < int(kRoster.size()); ++k)
            subs.add(k == 2 ? QStringLiteral("[Roster Currently NA]") : QStringLiteral(" "));
        // The labels are emptied as well, or the figures of an earlier fill would stay beside an
        // empty roster.
        for (QLabel *l : {lblHeight, lblWeight, lblClass, lblSenior, lblInState, lblModal[0], lblModal[1], lblUniverse})
            l->clear();
    } else {
        lblUniverse->setText(QStringLiteral("* Out of %1 players").arg(players.size()));
        const RosterProfile profile = rosterProfile(players, inState);
        lblHeight->setText(profile.height);
        lblWeight->setText(profile.weight);
        lblClass->setText(profile.experience);
        lblSenior->setText(profile.seniors);
        lblInState->setText(profile.inState);
        Fill_Top_States();
    }
    fillColumnWidths();
    showSortArrow(lsvRoster);
}

// Fills two labels side by side, counts in one and state names in the other. They match line by
// line, so the two lists must grow together.
void RosterPane::Fill_Top_States()
{
    QStringList counts, states;
    try {
        platform::db::QueryDef q = rosterDatafile().queryDef(QStringLiteral("GET_MODAL_PLAYER_HOME_STATE"));
        q.setParameter(QStringLiteral("ID"), m_Window->TeamID);
        Recordset sorted = q.openRecordset();
        // The order is set on the first recordset and takes effect in the second one opened from
        // it, which is the one read below.
        sorted.setSort(QStringLiteral("[Players] DESC"));
        Recordset rs = sorted.openRecordset();
        // When unknown is the commonest answer, "NA" is shown alone and no state is listed.
        if (!rs.eof() && rs.value(0).toString().compare(QLatin1String("ZZ"), Qt::CaseInsensitive) == 0) {
            counts << QStringLiteral("NA");
        } else {
            // The limit counts the states kept, so an unknown or empty entry further down is
            // passed over without using up one of the three places.
            for (; !rs.eof() && states.size() < 3; rs.moveNext()) {
                const QString state = rs.value(0).toString();
                if (state.isEmpty() || state.compare(QLatin1String("ZZ"), Qt::CaseInsensitive) == 0)
                    continue;
                // Each state on its line, beside its count, whatever breaks its name holds.
                states << platform::oneLine(state);
                counts << rs.value(1).toString();
            }
        }
    } catch (const DbError &) {
    }
    lblModal[0]->setText(counts.join(QLatin1Char('\n')));
    lblModal[1]->setText(states.join(QLatin1Char('\n')));
}

void RosterPane::Fill_Leaders()
{
    lblLeaders->setText(QStringLiteral("&Players ranked among Top ") +
                        c::Read_Datafile_Registry(QStringLiteral("STATSMONSTERINDIVIDUALPLAYERSRANKED")) +
                        QStringLiteral(" within an NCAA statistical category:"));
    lsvLeaders->listItems().clear();
    // Cleared before the read, so that fillColumnWidths leaves this list alone until it has real
    // rows.
    m_LeadersShown = false;
    int rows = 0;
    try {
        int parts = 0;
        const QString sql = rankedPlayersSql(c::g_WeeklyDatafile, &parts);
        // With no usable category there is no statement to run, and the list falls through to its
        // "[None]" row.
        if (parts > 0) {
            // The same ID is bound once for each SELECT: 12 categories need it 12 times.
            Recordset all = c::g_WeeklyDatafile.openSql(sql, QVariantList(parts, m_Window->TeamID));
            const int sortIndex = this->sortIndex(lsvLeaders);
            // The sort index counts from 0 as kLeaders does, while headers count from 1, hence the
            // added 1. The header's tag holds the direction.
            const QString direction = c::checkedSortDirection(lsvLeaders->columnHeaders().item(sortIndex + 1).tag());
            all.setSort(frames::sortClause(kLeaders, sortIndex, direction,
                                           {{QStringLiteral("Rank"), frames::TieBreak::Direction::Asc}}));
            Recordset rs = all.openRecordset();
            for (; !rs.eof(); rs.moveNext(), ++rows) {
                ListItem item = lsvLeaders->listItems().add(QString(), QStringLiteral(" "));
                auto subs = item.listSubItems();
                subs.add(cell(rs, "Rank"));
                subs.add(cell(rs, "Category Label"));
                subs.add(cell(rs, "First") + QLatin1Char(' ') + cell(rs, "Last"));
                subs.add(c::Format_Number(rs.value(QStringLiteral("Value")), QStringLiteral("0.00")));
                subs.add(cell(rs, "Category Suffix"));
            }
        }
    } catch (const DbError &) {
        // Rows added before the failure are thrown away, so a list that broke off part way shows
        // as "[None]" and not as if it were complete.
        lsvLeaders->listItems().clear();
        rows = 0;
    }
    if (rows == 0) {
        ListItem item = lsvLeaders->listItems().add(QString(), QStringLiteral(" "));
        auto subs = item.listSubItems();
        for (int k = 1; k < int(kLeaders.size()); ++k)
            subs.add(k == 2 ? QStringLiteral("[None]") : QStringLiteral(" "));
        return;
    }
    // Must be set before the widths are fitted, because fillColumnWidths skips this list while it
    // is false.
    m_LeadersShown = true;
    fillColumnWidths();
    showSortArrow(lsvLeaders);
}

} // namespace vtx::teamproperties
