/*
 * Lists the teams now on probation and, below them, the case of the chosen one. The list is filled
 * by a query given the present moment; the case comes from a second query as a row is chosen,
 * keyed by the team's name as it stands in the row. The list's focus governs the details: gaining
 * it enables the frame, losing it greys the frame and empties its values.
 */
#include "history/frmProbation.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappedLabel.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// Each row gives the title, the width in twips, the alignment, a sort direction and the query's
// field, which need not match the title: "TV Ban Years" goes with "TV Years".
const frames::Columns kProbationColumns = {
    {"Team", 2055, L, "ASC", "Team"},
    {"Start Date", 1215, R, "ASC", "Start Date"},
    {"End Date", 1215, R, "ASC", "End Date"},
    {"Total Years", 1300, C, "DESC", "Total Years"},
    {"TV Ban Years", 1300, C, "DESC", "TV Years"},
    {"Bowl Ban Years", 1300, C, "DESC", "Bowl Years"},
};

// The order is that of lblCase, and the split at index 3 matters: the constructor gives the first
// three a one-line value and the last three a wrapped text.
const char *const kCaptions[6] = {"Scholarship restrictions:", "Recruiting restrictions:", "Other sports involved:",
                                  "Facts summary:", "Violation summary:", "Penalty summary:"};

// A null date becomes an empty cell; 5 September 2004 reads 9/5/2004.
QString dateText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("M/d/yyyy"));
}

// Null counts as No, and any number but 0 as Yes, so -1 and 1 read alike.
QString yesNo(const QVariant &v)
{
    return !v.isNull() && v.toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

frmProbation::frmProbation() : ReferenceWindow(QStringLiteral("frmProbation"))
{
    m_IconID = 206;
    m_StandardToolbar = false;
    lsvMain = addList(
        QStringLiteral("lsvMain"), kProbationColumns, 0, [this] { Fill_Probation_List(); }, frames::TeamIcons::Small);
    setTieBreaks(lsvMain, {{QStringLiteral("Team"), frames::TieBreak::Direction::Asc}});
    const int width = frames::columnsTwips(kProbationColumns);
    lsvMain->setFixedSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(3000));

    fraCaseDetails = new QGroupBox(QStringLiteral("Case details"), this);
    fraCaseDetails->setObjectName(QStringLiteral("fraCaseDetails"));
    auto *grid = new QGridLayout(fraCaseDetails);
    QFont small = font();
    small.setPointSizeF(7);
    for (size_t k = 0; k < 6; ++k) {
        // Measured once per text: the wrapped summaries are asked their height at many widths.
        auto *caption = new platform::PlainLabel(QLatin1String(kCaptions[k]), fraCaseDetails);
        // The summaries keep the room of their lines whatever the case: cut short there with "...", whole in
        // their tool tips.
        QLabel *value = k < 3 ? static_cast<QLabel *>(new platform::PlainLabel(fraCaseDetails))
                              : new platform::WrappedLabel(fraCaseDetails);
        caption->setObjectName(QStringLiteral("lblCaption%1").arg(k));
        value->setObjectName(QStringLiteral("lblValue%1").arg(k));
        lblCase[k] = {caption, value};
        if (k < 3) {
            // Short values stand beside their captions.
            grid->addWidget(caption, int(k), 0);
            grid->addWidget(value, int(k), 1);
            continue;
        }
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Set before the lines are counted below, as the count depends on the font's line spacing.
        if (k == 3)
            value->setFont(small);
        const int room = platform::twipsToPixelsY(k == 3 ? 900 : 500);
        value->setFixedHeight(room);
        static_cast<platform::WrappedLabel *>(value)->setMostLines(
            std::max(1, room / value->fontMetrics().lineSpacing()));
        // Caption and text take a row each, following the short rows 0 to 2: index 3 uses rows 3
        // and 4, index 4 rows 5 and 6, index 5 rows 7 and 8.
        grid->addWidget(caption, int(k) * 2 - 3, 0, 1, 2);
        grid->addWidget(value, int(k) * 2 - 2, 0, 1, 2);
    }
    grid->setColumnStretch(1, 1);
    fraCaseDetails->setFixedWidth(lsvMain->width());
    body()->addWidget(lsvMain);
    body()->addWidget(fraCaseDetails);
    // The frame starts out grey and empty until the list gains the focus.
    Enable_Case_Details(false);

    // The case details show the chosen team's while the list has the focus.
    followChosenRow(lsvMain, [this](const platform::ListItem &) {
        if (lsvMain->hasFocus())
            Show_Case_Details();
    });
    lsvMain->installEventFilter(this);
}

void frmProbation::Load_Window()
{
    frames::WebLinkToolbar *link = addWebLinkToolbar(0, false, QStringLiteral("NCAA Enforcement WebLink"));
    // A database error while reading the address does not keep the window from opening: the link
    // then gets none here.
    try {
        link->setAddress(c::Read_Datafile_Registry(QStringLiteral("NCAAPROBATIONURL")));
    } catch (const platform::db::DbError &) {
    }
    setFootnote(QStringLiteral("Source:  NCAA Major Infractions Database.  Click on any team at top to show its case "
                               "details."));
}

void frmProbation::Fill_Probation_List()
{
    beginFill();
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_TEAMS_ON_PROBATION"));
    q.setParameter(QStringLiteral("dater"), c::presentMoment());
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        const int id = rs.value(QStringLiteral("ID")).toInt();
        // This text is also the key of the case: Show_Case_Details passes it to its query as the
        // team, so it has to stay the plain name, without marks or additions.
        item.setText(rs.value(QStringLiteral("Team")).toString());
        if (const int icon = rowTeamIcon(rs.value(QStringLiteral("Icon ID")), id))
            item.setSmallIcon(icon);
        item.setSubItem(1, dateText(rs.value(QStringLiteral("Start Date"))));
        item.setSubItem(2, dateText(rs.value(QStringLiteral("End Date"))));
        item.setSubItem(3, rs.value(QStringLiteral("Total Years")).toString());
        item.setSubItem(4, rs.value(QStringLiteral("TV Years")).toString());
        item.setSubItem(5, rs.value(QStringLiteral("Bowl Years")).toString());
        markFirstFavorite(item, id);
    });
    stretchColumn(lsvMain, 1, 10);
    showSortArrow(lsvMain);
}

void frmProbation::Enable_Case_Details(bool enable)
{
    fraCaseDetails->setEnabled(enable);
    for (auto &pair : lblCase)
        for (QLabel *label : pair)
            label->setEnabled(enable);
    // The captions are fixed texts and only go grey; the values are emptied, so that no old case
    // shows when the frame is enabled again.
    if (!enable)
        for (auto &pair : lblCase)
            pair[1]->clear();
}

void frmProbation::Show_Case_Details()
{
    const platform::ListItem item = lsvMain->selectedItem();
    if (item.isNull())
        return;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_PROBATION_DETAILS_BY_TEAM"));
        q.setParameter(QStringLiteral("Teamer"), item.text());
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
        if (rs.eof())
            return;
        lblCase[0][1]->setText(yesNo(rs.value(QStringLiteral("Financial Aid"))));
        lblCase[1][1]->setText(yesNo(rs.value(QStringLiteral("Recruiting"))));
        const QVariant other = rs.value(QStringLiteral("Other Sports"));
        // Runs after Enable_Case_Details has enabled the lot: where no other sports are recorded,
        // this row alone goes grey again, and the next team with a value brings it back.
        lblCase[2][0]->setEnabled(!other.isNull());
        lblCase[2][1]->setEnabled(!other.isNull());
        // A label without a buddy makes no access key of "&": the value shows as stored.
        platform::setLineText(lblCase[2][1], other.isNull() ? QString() : other.toString());
        lblCase[3][1]->setText(rs.value(QStringLiteral("Facts")).toString());
        lblCase[4][1]->setText(rs.value(QStringLiteral("Violation")).toString());
        lblCase[5][1]->setText(rs.value(QStringLiteral("Penalty")).toString());
    } catch (const platform::db::DbError &) {
    }
}

bool frmProbation::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        // The frame takes the chosen row again once the details are enabled.
        if (watched == lsvMain && event->type() == QEvent::FocusIn) {
            // With no rows there is no case to show, so the frame stays grey.
            if (lsvMain->listItems().count() > 0)
                Enable_Case_Details(true);
        } else if (watched == lsvMain && event->type() == QEvent::FocusOut) {
            Enable_Case_Details(false);
        }
        return ReferenceWindow::eventFilter(watched, event);
    });
}

} // namespace vtx::history
