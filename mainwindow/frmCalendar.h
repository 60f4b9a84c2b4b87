#pragma once
// The calendar that drops down from the program-date box: a month view with the game days in bold and
// two jumps, to today and to the start of the season. Choosing a day sets the program date as it closes;
// Esc or a click elsewhere closes it without a choice.

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QVector>
#include <array>

class QCalendarWidget;
class QLabel;
class QFrame;

namespace vtx::mainwindow {

class frmCalendar : public QDialog {
    Q_OBJECT
public:
    explicit frmCalendar(QWidget *owner);

    // Lines the window's right edge up with the box and puts it just below.
    void placeUnder(QWidget *box);

    // The month view asks which of `count` days from `first` have games.
    QVector<bool> Bold_Days(const QDate &first, int count);
    int boldDayRequests() const { return m_requests; }
    // Chooses a date and closes, as a click on a day does.
    void chooseDate(const QDateTime &date);
    void lblJump_Click(int index);

    QCalendarWidget *mvwCalendar;
    QWidget *picContainer;
    QFrame *linDivider;
    std::array<QLabel *, 2> lblJump{};
    QLabel *lblFootnote;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshBoldDays();
    QDateTime m_chosen;
    bool m_accept = false;
    bool m_closing = false;
    int m_requests = 0;
};

} // namespace vtx::mainwindow
