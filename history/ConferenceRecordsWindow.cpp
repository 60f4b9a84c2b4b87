#include "history/ConferenceRecordsWindow.h"

#include "core/ImageLists.h"
#include "core/ListViews.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "frames/ListFit.h"
#include "history/ConferenceRecords.h"
#include "platform/db/Database.h"
#include "platform/ui/Twips.h"

#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

ConferenceRecordsWindow::ConferenceRecordsWindow(const QString &name, const frames::ListColumn &result,
                                                 const frames::ListColumn &lastMeeting, int heightTwips)
    : ReferenceWindow(name)
{
    lsvMain = addList(
        QStringLiteral("lsvMain"), conferenceRecordColumns(result, lastMeeting), 0, [] {}, frames::TeamIcons::None,
        QStringLiteral("Flat"));
    // A fixed table, narrower than its last column: the list scrolls across.
    lsvMain->setFixedSize(platform::twipsToPixelsX(13200), platform::twipsToPixelsY(heightTwips));
    body()->addWidget(lsvMain);
}

void ConferenceRecordsWindow::Load_Window()
{
    lsvMain->setSmallIcons(&c::mainImageLists().imlToolbarIcons);
}

void ConferenceRecordsWindow::showEveryRow()
{
    lsvMain->setFixedHeight(frames::heightForRows(lsvMain, lsvMain->listItems().count()));
}

void ConferenceRecordsWindow::setSubject(const QString &subject)
{
    m_Caption = subject + QLatin1String(" vs. Division I FBS Conferences");
}

void ConferenceRecordsWindow::listConferences(int leftOut, const std::function<void(int, platform::ListItem &)> &fill)
{
    try {
        platform::db::Recordset targets = c::g_WeeklyDatafile.openRecordset(QStringLiteral("Conferences - Collapsed"),
                                                                            platform::db::RecordsetType::Table);
        for (int skipped = 0; !targets.eof() && skipped < 2; ++skipped)
            targets.moveNext();
        for (; !targets.eof(); targets.moveNext()) {
            const int conference = targets.value(QStringLiteral("ID")).toInt();
            if (conference == leftOut)
                continue;
            platform::ListItem item =
                lsvMain->listItems().add(QString(), targets.value(QStringLiteral("Medium Name")).toString(),
                                         targets.value(QStringLiteral("Icon Number")).toInt() + kConferenceIconOffset);
            fill(conference, item);
        }
    } catch (const platform::db::DbError &) {
        // The conferences listed so far stand.
    }
}

void ConferenceRecordsWindow::setRecordCells(platform::ListItem &item, const Record &r, bool grouped)
{
    const auto number = [grouped](int n) {
        return grouped ? c::Format_Number(double(n), QStringLiteral("#,##0")) : QString::number(n);
    };
    item.setSubItem(1, number(r.games()));
    item.setSubItem(2, number(r.w));
    item.setSubItem(3, number(r.l));
    item.setSubItem(4, number(r.t));
    item.setSubItem(5, formatPercentage(winPercentage(r.w, r.l, r.t)));
}

void ConferenceRecordsWindow::setLastMeetingCells(platform::ListItem &item, const QString &year, const QString &date,
                                                  const QString &result, const QString &game, bool favorite)
{
    item.setSubItem(6, year);
    if (!date.isEmpty())
        item.listSubItems().item(6).setToolTipText(date);
    item.setSubItem(7, result);
    item.setSubItem(8, game);
    if (favorite)
        c::Highlight_Favorite_Team(item);
    c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(8));
}

void ConferenceRecordsWindow::setRecordsFootnote(const QString &last, const QString &coverageKey)
{
    setFootnote(QLatin1String("Records and ") + last +
                QLatin1String(" are based upon current conference membership and are through the end of the ") +
                coverageSeasonLabel(coverageKey) +
                QLatin1String(" season.\nHover cursor over Year values for actual game dates (where available)."));
}

} // namespace vtx::history
