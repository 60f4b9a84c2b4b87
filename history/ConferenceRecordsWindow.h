#pragma once
// The frame of the two records against the conferences: a fixed table, narrower than its last column so that
// it scrolls across, of today's conferences ("Conferences - Collapsed" past its first two rows), each with a
// record, the last meeting's year (its date as a tool tip), result and game, and the footnote of what the
// records are based upon.

#include "frames/ListColumns.h"
#include "frames/ReferenceWindow.h"

#include <functional>

namespace vtx::history {

struct Record;

class ConferenceRecordsWindow : public frames::ReferenceWindow {
    Q_OBJECT
public:
    platform::ListView *lsvMain = nullptr;

protected:
    // The record columns with the window's own result and last-meeting columns, `heightTwips` tall.
    ConferenceRecordsWindow(const QString &name, const frames::ListColumn &result,
                            const frames::ListColumn &lastMeeting, int heightTwips);

    QString caption() const override { return m_Caption; }
    // The conference icons; the caption follows from the subject the window shows.
    void Load_Window() override;
    void setSubject(const QString &subject);

    // A row for each listed conference but `leftOut` (its medium name and icon), handed to `fill` with the
    // conference's ID; a failed read ends the list, the rows so far standing.
    void listConferences(int leftOut, const std::function<void(int conference, platform::ListItem &item)> &fill);
    // Games, W, L, T and the percentage; `grouped` writes the counts with thousands separators.
    static void setRecordCells(platform::ListItem &item, const Record &r, bool grouped);
    // The last meeting's year with its date as the tool tip, its result and the game, whose whole text shows
    // as a tool tip where the column cuts it; the favourite conference's row highlighted.
    void setLastMeetingCells(platform::ListItem &item, const QString &year, const QString &date, const QString &result,
                             const QString &game, bool favorite);
    // "Records and <last> are based upon current conference membership ...", through the season the datafile
    // key tells.
    void setRecordsFootnote(const QString &last, const QString &coverageKey);
    // Every row in view, above the scroll bar that crosses the wide last column: the table is fixed, so
    // nothing of it is left to scroll to.
    void showEveryRow();

private:
    QString m_Caption;
};

} // namespace vtx::history
