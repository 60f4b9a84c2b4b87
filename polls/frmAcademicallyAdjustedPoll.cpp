/*
 * Lists teams with their football rating, academic figure and the blend of the two, with notes
 * that can be shown under the list and a button to the student-athletes window. The constructor
 * builds the controls and hands the base class the fill function; Load_Window() extends the
 * caption with the datafile's date. The fill gathers the blends while it adds rows and numbers the
 * rows afterwards, because a place depends on all the blends.
 */
#include "polls/frmAcademicallyAdjustedPoll.h"

#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/RichTextPane.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "polls/AcademicRanks.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace vtx::polls {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The position of an entry is also the subitem number used in the fill, so the two must change
// together. The hidden column, "#" and the last one share a sort field.
const frames::Columns kColumns = {
    {"", 0, L, "ASC", "Rating-HWD Combo"},
    {"#", 520, R, "ASC", "Rating-HWD Combo"},
    {"Team", 1940, L, "ASC", "Varsitex Full Name"},
    {"Football (Rating)", 1580, R, "DESC", "Rating"},
    {"Academics (HWD)", 1620, R, "DESC", "HWD"},
    {"Student-Athlete Blend", 1960, R, "DESC", "Rating-HWD Combo"},
};

// Counted from 0, so 5 is the last of the six columns.
constexpr int kBlendColumn = 5;
constexpr int kListHeight = 5570; // twips, without the notes
constexpr int kNotesHeight = 1900;

// One decimal is also the precision at which academicRanks() compares blends.
QString tenths(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("-") : c::Format_Number(value, QStringLiteral("0.0"));
}

} // namespace

frmAcademicallyAdjustedPoll::frmAcademicallyAdjustedPoll() : ReferenceWindow(QStringLiteral("frmAcademicallyAdjustedPoll"))
{
    m_IconID = 206;
    m_WallpaperButton = true;
    lsvMain = addList(QStringLiteral("lsvMain"), kColumns, kBlendColumn, [this] { Fill_Academic_Rankings(); });
    setTieBreaks(lsvMain, {{QStringLiteral("Varsitex Full Name"), frames::TieBreak::Direction::Asc}});
    // The hidden column adds nothing. The others come to 7620 twips, so the list is made 8020
    // wide.
    int width = 0;
    for (const auto &col : kColumns)
        width += col.width;
    lsvMain->setFixedWidth(platform::twipsToPixelsX(width + 400));
    lsvMain->setFixedHeight(platform::twipsToPixelsY(kListHeight));

    rtfNotes = new frames::RichTextPane(this);
    rtfNotes->setObjectName(QStringLiteral("rtfNotes"));
    rtfNotes->setToolTip(QStringLiteral("Explanatory Notes"));
    rtfNotes->setFixedHeight(platform::twipsToPixelsY(kNotesHeight));
    // Matches the check box, which starts unchecked.
    rtfNotes->hide();

    chkNotes = new QCheckBox(QStringLiteral("Show &explanatory notes"), this);
    chkNotes->setObjectName(QStringLiteral("chkNotes"));
    chkNotes->setToolTip(QStringLiteral("Check to Show Explanatory Notes"));
    connectCheck(chkNotes, [this] { Arrange_Notes(); });

    cmdMore = new QPushButton(QStringLiteral("&Student-Athlete Details..."), this);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    cmdMore->setToolTip(QStringLiteral("View Student-Athletes Screen"));
    platform::connectHandler(cmdMore, &QPushButton::clicked, this, [] {
        c::Play_Sound(9);
        // The student-athletes window's way back here is closed, so the two never nest deeper.
        std::unique_ptr<QWidget> other(c::createWindow(QStringLiteral("frmStudentAthletes")));
        // The cast gives null both for no window and for one that is not a dialog. The unique_ptr
        // owns the window, so it is destroyed when the handler ends, on the early return too.
        auto *dialog = qobject_cast<QDialog *>(other.get());
        if (!dialog)
            return;
        // The other window's button is found by its object name, the same name this window gives
        // its own.
        if (auto *back = dialog->findChild<QPushButton *>(QStringLiteral("cmdMore")))
            back->setEnabled(false);
        platform::showModal(dialog);
    });

    body()->addWidget(lsvMain);
    body()->addWidget(rtfNotes);
    body()->addWidget(chkNotes, 0, Qt::AlignLeft);
    bottomRow()->insertWidget(1, cmdMore);
}

void frmAcademicallyAdjustedPoll::Load_Window()
{
    // Without the datafile's date the caption keeps its plain title.
    try {
        platform::db::Recordset date =
            c::g_WeeklyDatafile.openRecordset(QStringLiteral("Date"), platform::db::RecordsetType::Table);
        // The end of the table is tested first, since an empty table has no row to read. The date
        // is appended to m_Caption, so a second call would add it twice. The fixed English locale
        // keeps the month name independent of the system's language.
        if (!date.eof() && !date.value(QStringLiteral("Date")).isNull())
            m_Caption += QStringLiteral(" - (") +
                         QLocale(QLocale::English)
                             .toString(date.value(QStringLiteral("Date")).toDate(), QStringLiteral("MMMM d, yyyy")) +
                         QLatin1Char(')');
    } catch (const platform::db::DbError &) {
    }
}

void frmAcademicallyAdjustedPoll::Arrange_Notes()
{
    const bool shown = chkNotes->isChecked();
    chkNotes->setToolTip(shown ? QStringLiteral("Uncheck to Hide Explanatory Notes")
                               : QStringLiteral("Check to Show Explanatory Notes"));
    // The document is fetched on each showing and not while the notes stay hidden.
    if (shown)
        rtfNotes->showDatafileDocument(QStringLiteral("SCREENNOTES_ACADEMICALLY_ADJUSTED_RANKINGS"));
    rtfNotes->setVisible(shown);
    // The list gives up the notes' height and 110 twips more: 5570 - 1900 - 110 = 3560. Unchecking
    // restores the full height.
    lsvMain->setFixedHeight(platform::twipsToPixelsY(shown ? kListHeight - kNotesHeight - 110 : kListHeight));
}

void frmAcademicallyAdjustedPoll::Fill_Academic_Rankings()
{
    beginFill();
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ACADEMICALLY_ADJUSTED_RANKINGS"));
    q.setParameter(QStringLiteral("LowerID"), 10);
    q.setParameter(QStringLiteral("UpperID"), 200);
    std::vector<QVariant> blends;
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const QVariant blend = rs.value(QStringLiteral("Rating-HWD Combo"));
        // Null blends are kept too, so that entry i still belongs to row i + 1 when the places are
        // written.
        blends.push_back(blend);
        item.setText(QString());
        item.setSubItem(2, rs.value(QStringLiteral("Varsitex Full Name")).toString());
        item.setSubItem(3, c::Format_Number(rs.value(QStringLiteral("Rating")), QStringLiteral("0.0")));
        item.setSubItem(4, tenths(rs.value(QStringLiteral("HWD"))));
        item.setSubItem(5, tenths(blend));
        markFirstFavorite(item, rs.value(QStringLiteral("ID")).toInt());
    });

    // Places show only while the list runs by the blend.
    const int sorted = sortIndex(lsvMain);
    // Columns 0, 1 and 5 all sort by the blend. In any other order the places would run out of
    // sequence down the list, so a space is written instead.
    const bool byBlend = sorted == 0 || sorted == 1 || sorted == kBlendColumn;
    const std::vector<QString> ranks = academicRanks(blends);
    auto items = lsvMain->listItems();
    // List items count from 1 and ranks from 0. The second bound keeps the index inside ranks
    // should the list hold more rows than were gathered.
    for (int i = 0; i < items.count() && i < static_cast<int>(ranks.size()); ++i)
        items.item(i + 1).setSubItem(1, byBlend ? ranks[size_t(i)] : QStringLiteral(" "));
    stretchColumn(lsvMain, 3, 25);
    showSortArrow(lsvMain);
}

} // namespace vtx::polls
