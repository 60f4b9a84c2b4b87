#pragma once
// The Future Schedules tab of Team Properties: the games the team has contracted for the next ten
// seasons, one small list per season under its year, a mark on a season that holds fewer games than a
// standard one (a click opens the page where users submit the missing games), optional open-date rows,
// and a double-click on a game for the series against that opponent.

#include "frames/ListPane.h"

#include <QDate>
#include <array>

class QLabel;

namespace vtx::teamproperties {

class frmTeamProperties;

// The whole-day number of a date that orders the rows (day 0 is December 30, 1899); a game whose date is
// not set carries the number of January 1, 2020 and so comes after the dated ones.
int dateSerial(const QDate &date);
QDate serialDate(int serial);
inline constexpr int kDateNotSet = 43831;

class FutureSchedulesPane : public frames::ListPane {
    Q_OBJECT
public:
    static constexpr int kSeasons = 10;
    FutureSchedulesPane(frmTeamProperties *window, QWidget *host);

    void Fill_Pane() override;
    void lsvFutureSchedule_DblClick(int n);
    void lblIncomplete_Click(int n);

    std::array<platform::ListView *, kSeasons> lsvFutureSchedule{};
    std::array<QLabel *, kSeasons> lblFutureSchedule{};
    std::array<QLabel *, kSeasons> lblIncomplete{};
    platform::ToolBar *tbrAddEditFS = nullptr;
    QLabel *lblFutureNote = nullptr;

    QWidget *exportTarget(platform::ToolBar *) const override { return nullptr; }

protected:
    void ownButtonClick(const QString &key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The Opponent columns take what the lists' widths leave.
    void fillColumnWidths();
    bool m_Filled = false;
    frmTeamProperties *m_Window;
    std::array<bool, kSeasons> m_AllDated{};
    // Each list's Opponent width when its cut cells last got their tool tips; the same width gives the
    // same tips, so they are not measured again.
    std::array<int, kSeasons> m_TipWidths{};
};

} // namespace vtx::teamproperties
