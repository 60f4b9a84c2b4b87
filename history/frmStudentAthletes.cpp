/*
 * Lists schools with their graduation rates, academic figures and HWD index, and opens a school's
 * graduation report in the browser. Load_Window reads the national averages and the link settings
 * first, because the fill compares cells with the averages and puts a matching one in brackets.
 * Choosing a row makes selectRow look up the report's address and keep it in m_Link, which the web
 * link toolbar and the double-click then share. The notes pane and the list trade height through
 * the check box, and a strip of captions above the list is laid out from its column widths.
 */
#include "history/frmStudentAthletes.h"

#include "core/Datafiles.h"
#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "frames/RichTextPane.h"
#include "history/FieldTexts.h"
#include "output/SafeLinks.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The order is relied on elsewhere: the fill writes sub-items 1 to 11 in it, studentAthleteCell
// knows columns 5 to 8 by number, and placeGroups spans columns 2 to 12. Moving a column means
// changing all three.
const frames::Columns kAthleteColumns = {
    {"School", 1740, L, "ASC", "Varsitex Full Name"},
    {"All", 440, R, "DESC", "All Students"},
    {"Ath", 440, R, "DESC", "Athletes"},
    {"Male Ath", 830, R, "DESC", "Male Athletes"},
    {"Football", 760, R, "DESC", "Football Players"},
    {"GPA", 800, R, "DESC", "GPA"},
    {"SAT", 800, R, "DESC", "SAT"},
    {"ACT", 710, R, "DESC", "ACT"},
    {"Rep", 620, R, "DESC", "Academic Reputation"},
    {"Grad", 650, R, "DESC", "Graduation Factor"},
    {"Acad", 650, R, "DESC", "Academic Factor"},
    {"HWD", 650, R, "DESC", "HWD"},
};

// The list's height without and with the notes below it (twips).
constexpr int kListHeight = 6620;
constexpr int kListHeightWithNotes = 3400;

// The number at the start of a text, as Val reads it: "23*" gives 23, "" gives 0.
double leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    while (n < t.size() && (t[n].isDigit() || t[n] == QLatin1Char('.') || (n == 0 && t[n] == QLatin1Char('-'))))
        ++n;
    return t.left(n).toDouble();
}

// Compares in single precision, since a figure kept as a single and the same figure read from text
// differ as doubles: 2.9 held as a single widens to about 2.9000001, yet both are equal once cast
// to float.
bool sameSingle(double a, double b)
{
    return float(a) == float(b);
}

// A figure as stored, or "-" when there is none.
QString stored(const QVariant &v, const QString &format = QString())
{
    if (v.isNull() || v.toString().isEmpty())
        return QStringLiteral("-");
    return format.isEmpty() ? v.toString() : c::Format_Number(v, format);
}

// Shows the average itself in plain form, not in the column's format: 3.10 becomes "[3.1]" and
// 1012 becomes "[1012]", without a thousands comma.
QString mark(double average)
{
    return QLatin1Char('[') + QString::number(average) + QLatin1Char(']');
}

} // namespace

// Turns a stored figure into its cell text, with "-" for a null or empty one and the bracketed
// average where the figure equals it. The column counts from 1, with the school as column 1, so it
// is one more than the sub-item's index.
QString studentAthleteCell(int column, const QVariant &value, const StudentAthleteAverages &averages)
{
    if (value.isNull() || value.toString().isEmpty())
        return QStringLiteral("-");
    const QString text = value.toString();
    switch (column) {
    case 5: {
        bool number = false;
        const double rate = text.toDouble(&number);
        return number && sameSingle(rate, averages.footballRate) ? mark(averages.footballRate) : text;
    }
    case 6:
        return sameSingle(value.toDouble(), averages.gpa) ? mark(averages.gpa)
                                                          : c::Format_Number(value, QStringLiteral("0.00"));
    case 7: {
        // A text that is no number ("NA") shows as stored.
        bool number = false;
        text.toDouble(&number);
        const QString sat = number ? c::Format_Number(value, QStringLiteral("#,##0")) : text;
        // Here the formatted texts are compared, so the match is on whole points: an average of
        // 1012.4 formats as "1,012" and matches a school's 1012, whose cell then shows "[1012.4]".
        // Five characters are just enough for a four-digit score with its comma.
        return sat.left(5) == c::Format_Number(averages.sat, QStringLiteral("#,##0")) ? mark(averages.sat) : sat;
    }
    case 8:
        // The stored text may carry a mark after the number, so only its leading number counts:
        // "23*" matches an average of 23 and shows as "[23]". Without a match the text keeps its
        // mark.
        return sameSingle(leadingNumber(text.left(5)), averages.act) ? mark(averages.act) : text;
    default:
        return text;
    }
}

// Returns an empty string when the school has no report, and selectRow and openLink take that as
// no link.
QString graduationReportLink(const QVariant &reportUrl, const QString &prefix, const QString &suffix)
{
    // The address is made of the report field, so that is the field whose absence leaves no link.
    if (reportUrl.isNull() || reportUrl.toString().isEmpty())
        return QString();
    return output::joinLink(prefix, reportUrl.toString(), suffix);
}

frmStudentAthletes::frmStudentAthletes() : ReferenceWindow(QStringLiteral("frmStudentAthletes"))
{
    m_IconID = 206;
    m_StandardToolbar = false;
    lsvMain = addList(QStringLiteral("lsvMain"), kAthleteColumns, 0, [this] { Fill_Student_Athletes(); });
    setTieBreaks(lsvMain, {{QStringLiteral("Varsitex Full Name"), frames::TieBreak::Direction::Asc}});
    const int width = frames::columnsTwips(kAthleteColumns);
    // The columns add up to 9090 twips, so the list is 9490 wide; stretchColumn deals with the
    // rest through the last column.
    lsvMain->setFixedWidth(platform::twipsToPixelsX(width + 400));
    lsvMain->setFixedHeight(platform::twipsToPixelsY(kListHeight));

    // The group captions over the columns, each underlined by an etched line.
    m_Groups = new QWidget(this);
    m_Groups->setObjectName(QStringLiteral("picGroups"));
    const char *const captions[3] = {"Grad. Rates (%)", "Academics", "HWD Index"};
    for (size_t g = 0; g < 3; ++g) {
        lblGroup[g] = new QLabel(QLatin1String(captions[g]), m_Groups);
        QFont bold = lblGroup[g]->font();
        bold.setBold(true);
        lblGroup[g]->setFont(bold);
        lblGroup[g]->setAlignment(Qt::AlignCenter);
        // A dark line with a light one directly below gives the etched look. placeGroups sets them
        // one pixel apart.
        for (size_t k = 0; k < 2; ++k) {
            m_GroupLines[g][k] = new QFrame(m_Groups);
            m_GroupLines[g][k]->setFrameShape(QFrame::HLine);
            m_GroupLines[g][k]->setFrameShadow(QFrame::Plain);
            m_GroupLines[g][k]->setForegroundRole(k == 0 ? QPalette::Dark : QPalette::Light);
        }
    }
    // As wide as the list, so that column positions in the list can serve as x positions in the
    // strip. The 6 extra pixels hold the two lines and a gap below them.
    m_Groups->setFixedSize(lsvMain->width(), lblGroup[0]->sizeHint().height() + 6);

    rtfNotes = new frames::RichTextPane(this);
    rtfNotes->setObjectName(QStringLiteral("rtfNotes"));
    rtfNotes->setToolTip(QStringLiteral("Explanatory Notes"));
    // The notes take the room the list gives up, less the layout's gap above them, counted in whole pixels:
    // the window keeps its size, notes shown or not.
    rtfNotes->setFixedSize(lsvMain->width(), platform::twipsToPixelsY(kListHeight) -
                                                 platform::twipsToPixelsY(kListHeightWithNotes) -
                                                 std::max(0, body()->spacing()));
    rtfNotes->hide();
    chkNotes = new QCheckBox(QStringLiteral("&Show explanatory notes"), this);
    chkNotes->setObjectName(QStringLiteral("chkNotes"));
    chkNotes->installEventFilter(this);
    // The pane's visibility is set first because Arrange_Notes reads it to choose the list's
    // height.
    connectCheck(chkNotes, [this] {
        rtfNotes->setVisible(chkNotes->isChecked());
        Arrange_Notes();
    });
    cmdMore = new QPushButton(QStringLiteral("&Academically Adjusted Football Rankings..."), this);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    cmdMore->setToolTip(QStringLiteral("View Academically Adjusted Football Rankings"));
    platform::connectHandler(cmdMore, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        // The rankings window cannot open this one again: its way back is disabled.
        QWidget *other = c::createWindow(QStringLiteral("frmAcademicallyAdjustedPoll"));
        // The cast gives null both when no window was made and when it is not a dialog. Deleting
        // is right in either case, as deleting a null pointer does nothing.
        auto *dialog = qobject_cast<QDialog *>(other);
        if (!dialog) {
            delete other;
            return;
        }
        if (auto *back = dialog->findChild<QPushButton *>(QStringLiteral("cmdMore")))
            back->setEnabled(false);
        platform::showModal(dialog);
        // The dialog belongs to this handler, which frees it once the modal call has returned.
        delete dialog;
    });

    body()->addWidget(m_Groups);
    body()->addWidget(lsvMain);
    body()->addWidget(rtfNotes);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkNotes);
    buttons->addStretch(1);
    buttons->addWidget(cmdMore);
    body()->addLayout(buttons);

    // The double-click handler takes no row. It opens the link that this call prepared for the
    // chosen row.
    followChosenRow(lsvMain, [this](const platform::ListItem &item) { selectRow(item); });
    connect(lsvMain, &platform::ListView::dblClick, this, [this] { openLink(); });
}

void frmStudentAthletes::Load_Window()
{
    // The averages have to be in place before the list is filled. A setting that is no number
    // reads as 0.
    m_Averages.footballRate = core::Read_Datafile_Registry(QStringLiteral("AVERAGEFOOTBALLPLAYERGRADRATE")).toDouble();
    m_Averages.gpa = core::Read_Datafile_Registry(QStringLiteral("AVERAGEGPA")).toDouble();
    m_Averages.sat = core::Read_Datafile_Registry(QStringLiteral("AVERAGESAT")).toDouble();
    m_Averages.act = core::Read_Datafile_Registry(QStringLiteral("AVERAGEACT")).toDouble();
    // Any value other than exactly "1" turns links off: then no toolbar is added, no footnote
    // appears and selectRow makes no query.
    m_LinksOn = core::Read_Datafile_Registry(QStringLiteral("ALLOWNCAAGRADRATES")) == QLatin1String("1");
    if (m_LinksOn) {
        m_LinkPrefix = core::Read_Datafile_Registry(QStringLiteral("NCAAGRADRATESURLPREFIX"));
        m_LinkSuffix = core::Read_Datafile_Registry(QStringLiteral("NCAAGRADRATESURLSUFFIX"));
        frames::WebLinkToolbar *link =
            addWebLinkToolbar(0, false, QStringLiteral("NCAA Graduation-Rates Report WebLink"));
        // Stays disabled until a row with a report address is chosen.
        link->setEnabled(false);
        setFootnote(QStringLiteral("Double-click on any team to view its detailed NCAA Graduation-Rates Report online"));
    }
}

void frmStudentAthletes::Fill_Lists()
{
    Fill_Student_Athletes();
}

// Loads the rows and then lays out the window around them. The averages in m_Averages decide which
// cells are bracketed, so a fill before Load_Window has read them would compare with the wrong
// figures.
void frmStudentAthletes::Fill_Student_Athletes()
{
    beginFill();
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_STUDENT_ATHLETES"));
    q.setParameter(QStringLiteral("lowerbound"), 10);
    q.setParameter(QStringLiteral("UpperBound"), 200);
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const int id = rs.value(QStringLiteral("ID")).toInt();
        item.setText(rs.value(QStringLiteral("Varsitex Full Name")).toString());
        // The tag carries the team's ID to selectRow, which looks up the report address by it.
        item.setTag(QString::number(id));
        item.setSubItem(1, stored(rs.value(QStringLiteral("All Students"))));
        item.setSubItem(2, stored(rs.value(QStringLiteral("Athletes"))));
        item.setSubItem(3, stored(rs.value(QStringLiteral("Male Athletes"))));
        // These four cells pass the column number counted from 1 and write to the sub-item one
        // lower: column 5 goes to sub-item 4. The other figures have no average to compare with
        // and go through stored().
        item.setSubItem(4, studentAthleteCell(5, rs.value(QStringLiteral("Football Players")), m_Averages));
        item.setSubItem(5, studentAthleteCell(6, rs.value(QStringLiteral("GPA")), m_Averages));
        item.setSubItem(6, studentAthleteCell(7, rs.value(QStringLiteral("SAT")), m_Averages));
        item.setSubItem(7, studentAthleteCell(8, rs.value(QStringLiteral("ACT")), m_Averages));
        item.setSubItem(8, stored(rs.value(QStringLiteral("Academic Reputation")), QStringLiteral("0.0")));
        item.setSubItem(9, stored(rs.value(QStringLiteral("Graduation Factor")), QStringLiteral("0.00")));
        item.setSubItem(10, stored(rs.value(QStringLiteral("Academic Factor")), QStringLiteral("0.00")));
        item.setSubItem(11, stored(rs.value(QStringLiteral("HWD")), QStringLiteral("0.0")));
        markFirstFavorite(item, id);
    });
    // The row count follows the list's height, 15 with the notes shown and 30 without.
    // Arrange_Notes uses the same pair.
    stretchColumn(lsvMain, 12, chkNotes->isChecked() ? 15 : 30);
    showSortArrow(lsvMain);
    // Comes after the stretch, as the captions are measured from the column widths.
    placeGroups();
}

// Converts column positions from twips to pixels and sets each caption with its two lines over its
// group. The spans count columns from 1, so {2, 5} runs from "All" to "Football".
void frmStudentAthletes::placeGroups()
{
    // Each caption spans its columns; the last group ends short of the stretched column's spare width.
    const int spans[3][2] = {{2, 5}, {6, 9}, {10, 12}};
    for (size_t g = 0; g < 3; ++g) {
        const platform::ColumnHeader first = lsvMain->columnHeaders().item(spans[g][0]);
        const platform::ColumnHeader last = lsvMain->columnHeaders().item(spans[g][1]);
        // From the left edge of the first column to the right edge of the last. With the widths as
        // defined, the first group runs from 1740 to 3450 + 760, which makes 2470 twips.
        int width = last.left() + last.width() - first.left();
        if (g == 2)
            width -= 320;
        // Two pixels are left free on each side, so the lines of neighbouring groups stay four
        // pixels apart and read as separate.
        const int x = platform::twipsToPixelsX(first.left()) + 2;
        const int w = platform::twipsToPixelsX(width) - 4;
        const int h = lblGroup[g]->sizeHint().height();
        lblGroup[g]->setGeometry(x, 0, w, h);
        m_GroupLines[g][0]->setGeometry(x, h + 1, w, 1);
        m_GroupLines[g][1]->setGeometry(x, h + 2, w, 1);
    }
}

// Fits the list's height to the notes pane and loads the notes' text each time the pane is shown.
// The two heights must keep to the constants from which the pane's own height was worked out, or
// the window would change size.
void frmStudentAthletes::Arrange_Notes()
{
    if (rtfNotes->isVisible()) {
        rtfNotes->showDatafileDocument(QStringLiteral("SCREENNOTES_STUDENTATHLETE"));
        lsvMain->setFixedHeight(platform::twipsToPixelsY(kListHeightWithNotes));
    } else {
        lsvMain->setFixedHeight(platform::twipsToPixelsY(kListHeight));
    }
    // Before the window is ready the column is left alone, as the fill stretches it itself.
    if (m_Ready == 1)
        stretchColumn(lsvMain, 12, chkNotes->isChecked() ? 15 : 30);
}

void frmStudentAthletes::selectRow(const platform::ListItem &item)
{
    // Cleared first, so that no row, a school without a record or a failed query leaves no link,
    // instead of the one for the row chosen before.
    m_Link.clear();
    if (m_LinksOn && !item.isNull()) {
        try {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_SCHOOL_URL"));
            q.setParameter(QStringLiteral("teamid"), item.tag().toInt());
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
            if (!rs.eof())
                m_Link = graduationReportLink(rs.value(QStringLiteral("NCAA Graduation Report URL")), m_LinkPrefix,
                                              m_LinkSuffix);
        } catch (const platform::db::DbError &) {
        }
    }
    // Load_Window adds the toolbar only when links are on, so its first entry is checked before
    // use.
    if (!m_LinksOn || tbrURL.isEmpty() || !tbrURL[0])
        return;
    tbrURL[0]->setAddress(m_Link);
    tbrURL[0]->setEnabled(!m_Link.isEmpty());
}

// Does nothing when links are off or the chosen school has no report, so a double-click on such a
// row has no effect.
void frmStudentAthletes::openLink()
{
    if (m_LinksOn && !m_Link.isEmpty())
        c::openInBrowser(m_Link);
}

bool frmStudentAthletes::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // The tooltip is chosen as the pointer enters, which is before Qt shows it, so it fits the
        // box's state at that moment. The event is not consumed and goes on to the base class like
        // the others.
        if (watched == chkNotes && event->type() == QEvent::Enter)
            chkNotes->setToolTip(chkNotes->isChecked() ? QStringLiteral("Uncheck to Hide Explanatory Notes")
                                                       : QStringLiteral("Check to Show Explanatory Notes"));
        return ReferenceWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::history
