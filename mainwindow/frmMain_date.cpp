// The program date on the main window: the date box with the time controller's buttons, the Edit
// menu's date sub-menu, the day-turnover timer and the calendar that drops down from the box.

#include "mainwindow/frmMain.h"

#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/ImageLists.h"
#include "core/ProgramDate.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "mainwindow/WindowPieces.h"
#include "mainwindow/frmCalendar.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QTimer>

namespace vtx::mainwindow {

namespace c = core;

namespace {

// The date box is locked: its list never opens; its drop-down shows the calendar instead.
class DateBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
    }
};

// Wall clock against a steady clock: a jump between them means the system time was set.
struct ClockWatch {
    QElapsedTimer steady;
    QDateTime wall;
};
ClockWatch &clockWatch()
{
    static ClockWatch w;
    return w;
}

} // namespace

void frmMain::buildDateControls()
{
    auto *row = new QHBoxLayout(picTimeController);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    platform::ImageList *images = &c::mainImageLists().imlTimeMachineIcons;

    const struct {
        const char *key;
        const char *tip;
    } back[] = {{"bmonth", "Back a Month"}, {"bweek", "Back a Week"}, {"bday", "Back a Day"}},
      forward[] = {{"fday", "Forward a Day"}, {"fweek", "Forward a Week"}, {"fmonth", "Forward a Month"}};
    for (int side = 0; side < 2; ++side) {
        auto *bar = new platform::ToolBar(picTimeController);
        bar->setObjectName(QStringLiteral("tbrTimeController(%1)").arg(side));
        bar->setImageList(images);
        bar->setIconSize(QSize(16, 16));
        bar->setStyleSheet(QStringLiteral("QToolButton { padding: 1px; margin: 0px; }"));
        bar->layout()->setSpacing(0);
        for (int i = 0; i < 3; ++i) {
            const auto &b = side == 0 ? back[i] : forward[i];
            bar->buttons()
                .add(QLatin1String(b.key), {}, platform::ButtonStyle::Default, side * 3 + i + 1)
                .setToolTipText(QLatin1String(b.tip));
        }
        connect(bar, &platform::ToolBar::buttonClick, this,
                [this](platform::ToolButton button) { tbrTimeController_ButtonClick(button.key()); });
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        platform::connectHandler(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint &pos) {
            menu(QStringLiteral("mnuEditVarsitexDate"))->popup(bar->mapToGlobal(pos));
        });
        tbrTimeController[side] = bar;
    }

    auto *box = new DateBox(picTimeController);
    box->setObjectName(QStringLiteral("cboVarsitexDate"));
    box->addItem(QString());
    // Wide enough for the longest date, no wider: the toolbar beside it needs the room.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("Sep 30, 2007")) + 40);
    box->onDropDown = [this] { Show_Calendar(); };
    box->installEventFilter(this);
    cboVarsitexDate = box;

    row->addWidget(tbrTimeController[0]);
    row->addWidget(cboVarsitexDate, 1);
    row->addWidget(tbrTimeController[1]);

    timDayTurnover = new QTimer(this);
    timDayTurnover->setObjectName(QStringLiteral("timDayTurnover"));
    timDayTurnover->setInterval(61000);
    platform::connectHandler(timDayTurnover, &QTimer::timeout, this, &frmMain::timDayTurnover_Timer);
    timDayTurnover->start();
    clockWatch().steady.start();
    clockWatch().wall = QDateTime::currentDateTimeUtc();
}

bool frmMain::dateBoxEvent(QObject *watched, QEvent *event)
{
    if (watched != cboVarsitexDate || event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Space:
        Show_Calendar();
        break;
    case Qt::Key_Left:
        moveProgramDate(-7, 0);
        break;
    case Qt::Key_Right:
        moveProgramDate(7, 0);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    // The box is locked: no other key changes it.
    return true;
}

void frmMain::showProgramDate(const QString &text, bool otherThanToday)
{
    if (!cboVarsitexDate)
        return;
    cboVarsitexDate->setItemText(0, text);
    QPalette p = cboVarsitexDate->palette();
    p.setColor(QPalette::ButtonText, otherThanToday ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    p.setColor(QPalette::Text, p.color(QPalette::ButtonText));
    cboVarsitexDate->setPalette(p);
}

void frmMain::Apply_Date_Move()
{
    c::Play_Sound(3);
    Fill_Records(0);
    c::Play_Sound(4);
    Refresh_Date_Box();
}

void frmMain::moveProgramDate(int days, int months)
{
    const platform::Hourglass busy;
    // QDate::addMonths keeps to the month's last day, as a month on from January 31 must.
    c::g_VarsitexDate = c::g_VarsitexDate.addMonths(months).addDays(days);
    Apply_Date_Move();
}

void frmMain::tbrTimeController_ButtonClick(const QString &key)
{
    c::Play_Sound(9);
    const struct {
        const char *key;
        int days, months;
    } moves[] = {{"bmonth", 0, -1}, {"bweek", -7, 0}, {"bday", -1, 0},
                 {"fday", 1, 0},    {"fweek", 7, 0},  {"fmonth", 0, 1}};
    for (const auto &m : moves)
        if (key == QLatin1String(m.key)) {
            moveProgramDate(m.days, m.months);
            return;
        }
    const platform::Hourglass busy;
    Apply_Date_Move();
}

void frmMain::mnuEditVarsitexDateSub_Click(int index)
{
    switch (index) {
    case 3:
        c::Set_Varsitex_Date(c::presentMoment());
        break;
    case 4: {
        QDateTime start;
        try {
            start = platform::db::parseDateText(c::Read_Datafile_Registry(QStringLiteral("DATESEASONSTART")));
        } catch (const platform::db::DbError &) {
        }
        // Without a season start in the datafile there is nowhere to jump to.
        if (start.isValid())
            c::Set_Varsitex_Date(start);
        break;
    }
    case 5:
        Show_Calendar();
        break;
    default:
        break;
    }
}

void frmMain::timDayTurnover_Timer()
{
    const QDateTime now = c::presentMoment();
    // A system clock set by hand shows as a jump between the wall clock and the steady clock.
    ClockWatch &w = clockWatch();
    const qint64 expected = w.steady.restart();
    const QDateTime wallNow = QDateTime::currentDateTimeUtc();
    const bool clockSet = w.wall.isValid() && std::abs(w.wall.msecsTo(wallNow) - expected) > 5000;
    w.wall = wallNow;
    if (clockSet) {
        systemTimeChanged();
        return;
    }
    if (usDay(now) != usDay(c::g_LastSystemDate)) {
        c::g_LastSystemDate = now;
        c::Set_Varsitex_Date(now);
    }
}

void frmMain::systemTimeChanged()
{
    c::Set_Varsitex_Date(c::presentMoment());
}

void frmMain::Show_Calendar()
{
    // One calendar at a time: asking again while it is open leaves it as it is.
    if (calendar && calendar->isVisible())
        return;
    auto *calendarWindow = new frmCalendar(this);
    calendarWindow->placeUnder(cboVarsitexDate);
    calendar = calendarWindow;
    cboVarsitexDate->hide();
    calendarWindow->show();
    calendarWindow->activateWindow();
    cboVarsitexDate->show();
}

} // namespace vtx::mainwindow
