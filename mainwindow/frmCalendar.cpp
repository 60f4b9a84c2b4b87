/*
 * Lays out a frameless tool window around a QCalendarWidget and brings picks by mouse, key or jump
 * label together in chooseDate. That method only records the date and asks the window to close;
 * closeEvent then passes the date to Set_Varsitex_Date, so closing without a pick leaves the
 * program date alone. Bold days come from two stored queries on the weekly datafile, which run
 * again when the view turns to another month. Season dates are read from the datafile as text and
 * may be absent, so their users test them first.
 */
#include "mainwindow/frmCalendar.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/GameTime.h"
#include "core/Placement.h"
#include "core/ProgramDate.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "mainwindow/WindowPieces.h"
#include "platform/db/Database.h"
#include "platform/db/DateText.h"
#include "platform/ui/Colors.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTextCharFormat>

namespace vtx::mainwindow {

namespace c = core;
using platform::twipsToPixelsX;
using platform::twipsToPixelsY;

namespace {

// A DbError becomes a null QDateTime, so callers test isValid() instead of catching anything
// themselves.
QDateTime datafileDate(const char *key)
{
    try {
        return platform::db::parseDateText(c::Read_Datafile_Registry(QLatin1String(key)));
    } catch (const platform::db::DbError &) {
        return QDateTime();
    }
}

// The C locale keeps the text the same whatever the computer's regional settings: 7 September 2024
// gives 9/7/2024, without leading zeros.
QString usDay(const QDate &d)
{
    return QLocale::c().toString(d, QStringLiteral("M/d/yyyy"));
}

// The query must take parameters named Date1 and Date2. Only the first position is looked at: a
// recordset that is not at its end right after opening has a row. A DbError is left to the caller.
bool anyRow(const char *query, const QDateTime &from, const QDateTime &to)
{
    auto q = c::g_WeeklyDatafile.queryDef(QLatin1String(query));
    q.setParameter(QStringLiteral("Date1"), from);
    q.setParameter(QStringLiteral("Date2"), to);
    return !q.openRecordset(platform::db::RecordsetType::ForwardOnly).eof();
}

} // namespace

frmCalendar::frmCalendar(QWidget *owner) : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmCalendar"));
    // Closing also destroys the window, so a pointer to it must not be used after a choice has
    // been made.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::setMousePointer(platform::MousePointer::Hourglass);
    m_chosen = c::g_VarsitexDate;

    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    picContainer->setAutoFillBackground(true);
    QPalette back = picContainer->palette();
    back.setColor(QPalette::Window, palette().color(QPalette::Base));
    picContainer->setPalette(back);
    mvwCalendar = new QCalendarWidget(picContainer);
    mvwCalendar->setObjectName(QStringLiteral("mvwCalendar"));
    mvwCalendar->setToolTip(QStringLiteral("Select Custom Date"));
    mvwCalendar->setFirstDayOfWeek(Qt::Sunday);
    mvwCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Set before currentPageChanged is connected below, so this does not start a round of queries.
    mvwCalendar->setSelectedDate(c::g_VarsitexDate.date());
    linDivider = new QFrame(picContainer);
    linDivider->setFrameShape(QFrame::VLine);

    c::Read_Link_Colors();
    const char *jumps[2] = {"Today", "Start of Season"};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(QLatin1String(jumps[i]), picContainer);
        label->setObjectName(QStringLiteral("lblJump(%1)").arg(i));
        QFont f = label->font();
        f.setBold(true);
        f.setUnderline(true);
        label->setFont(f);
        paintLink(label, c::g_LinkColor);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        lblJump[i] = label;
    }
    lblFootnote = new QLabel(this);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    lblFootnote->setWordWrap(true);
    QFont small = lblFootnote->font();
    small.setPointSizeF(std::max(6.75, small.pointSizeF() - 1.5));
    lblFootnote->setFont(small);
    // The size hints and the footnote's height are measured after this call, because they depend
    // on the font in use.
    c::Apply_Display_Font(this, c::g_UseSpecialDisplayFont);

    const bool tahoma = c::g_UseSpecialDisplayFont == 1;
    const int width = tahoma ? 2685 : 2790;
    // The month view needs its own room in our fonts; the stated widths are the least it gets.
    const int viewWidth = std::max(twipsToPixelsX(tahoma ? 2550 : 2640), mvwCalendar->sizeHint().width());
    const int viewHeight = mvwCalendar->sizeHint().height();
    mvwCalendar->setGeometry(0, 0, viewWidth, viewHeight);
    const int jumpTop = viewHeight + twipsToPixelsY(60);
    const int jumpHeight = lblJump[0]->sizeHint().height();
    lblJump[0]->move(twipsToPixelsX(tahoma ? 165 : 180), jumpTop);
    linDivider->setGeometry(twipsToPixelsX(tahoma ? 870 : 910), jumpTop, 2, jumpHeight);
    lblJump[1]->move(twipsToPixelsX(tahoma ? 1065 : 1110), jumpTop);
    const int containerWidth = std::max(twipsToPixelsX(tahoma ? 2590 : 2700), viewWidth);
    picContainer->setGeometry(twipsToPixelsX(45), twipsToPixelsY(45), containerWidth,
                              jumpTop + jumpHeight + twipsToPixelsY(60));
    lblFootnote->setText(QStringLiteral("All dates shown in ") + c::Get_Time_Zone_Name(-1, -1, 0) +
                         QStringLiteral(".  Game dates shown in boldface."));
    const int noteWidth = std::max(twipsToPixelsX(tahoma ? 2520 : 2610), containerWidth);
    // The note's height follows from its wrapped text at this width, so the text has to be set
    // first. The window's height is then taken from the note's bottom edge.
    lblFootnote->setGeometry(twipsToPixelsX(60), picContainer->geometry().bottom() + twipsToPixelsY(30), noteWidth,
                             lblFootnote->heightForWidth(noteWidth));
    setFixedSize(std::max(twipsToPixelsX(width), containerWidth + twipsToPixelsX(90)),
                 lblFootnote->geometry().bottom() + twipsToPixelsY(60));

    lblJump[0]->setToolTip(QStringLiteral("Jump to Today's Date  (") + usDay(c::presentMoment().date()) +
                           QLatin1Char(')'));
    const QDateTime seasonStart = datafileDate("DATESEASONSTART");
    lblJump[1]->setToolTip(QStringLiteral("Jump to Start of Season  (") +
                           (seasonStart.isValid() ? usDay(seasonStart.date()) : QString()) + QLatin1Char(')'));

    // A clicked day carries no time, so the program date's time of day is kept: with 9/7 14:30 in
    // force, a click on the 14th gives 9/14 14:30.
    platform::connectHandler(mvwCalendar, &QCalendarWidget::clicked, this,
                             [this](QDate day) { chooseDate(QDateTime(day, c::g_VarsitexDate.time())); });
    platform::connectHandler(mvwCalendar, &QCalendarWidget::activated, this,
                             [this](QDate day) { chooseDate(QDateTime(day, c::g_VarsitexDate.time())); });
    // Turning the page puts another 42 days on show, and they need their own lookup.
    platform::connectHandler(mvwCalendar, &QCalendarWidget::currentPageChanged, this, [this] { refreshBoldDays(); });
    // Moves over these widgets turn the link colours and cursor back in eventFilter. Without mouse
    // tracking, moves would arrive only while a button is held.
    for (QWidget *w : {static_cast<QWidget *>(this), picContainer, static_cast<QWidget *>(mvwCalendar),
                       static_cast<QWidget *>(lblFootnote)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // Keys reach the month view's grid of days, not the month view itself.
    m_days = mvwCalendar->findChild<QAbstractItemView *>();
    if (m_days)
        m_days->installEventFilter(this);
    // The first page was set before the page signal was connected, so it is filled by hand.
    refreshBoldDays();
    platform::setMousePointer(platform::MousePointer::Default);
    c::Play_Sound(10);
}

// Screen coordinates are what move() takes for a top-level window. The constructor has already
// fixed the width, so this works before the first show: a corner at x 900 and a width of 200 put
// the left edge at 700.
void frmCalendar::placeUnder(QWidget *box)
{
    const QPoint corner = box->mapToGlobal(QPoint(box->width(), box->height()));
    move(corner.x() - width(), corner.y() + twipsToPixelsY(10));
}

// Entry i of the result stands for first plus i days. The first two calls are silent and sounds 3
// and 4 start with the third, as m_requests counts finished calls, including those that ran no
// query. If a query fails, the days already marked stay marked and the rest stay false.
QVector<bool> frmCalendar::Bold_Days(const QDate &first, int count)
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    const bool sounds = m_requests >= 2;
    if (sounds)
        c::Play_Sound(3);
    QVector<bool> bold(count, false);
    // Spans far from the season skip the queries. With a count of 42 and a season starting August
    // 24, a first day of July 13 is the earliest that still passes.
    const QDateTime start = datafileDate("DATESEASONSTART");
    const QDateTime end = datafileDate("DATESEASONEND");
    // Without a season in the datafile no day can be told to have games.
    if (start.isValid() && end.isValid() && first >= start.date().addDays(-count) &&
        first <= end.date().addDays(count)) {
        try {
            for (int i = 0; i < count; ++i) {
                const QDate day = first.addDays(i);
                // The day runs from 00:00 to 23:59 in display time and is converted for the
                // queries. Qt::UTC keeps Qt from applying the computer's own time zone rules to
                // these clock readings.
                const QDateTime from = c::Display_Time_To_UTC(QDateTime(day, QTime(0, 0), Qt::UTC));
                const QDateTime to = c::Display_Time_To_UTC(QDateTime(day, QTime(23, 59), Qt::UTC));
                // The bowl query runs only when the first one finds nothing.
                bold[i] = anyRow("SEE_IF_GAMES_SCHEDULED", from, to) || anyRow("SEE_IF_BOWL_GAMES_SCHEDULED", from, to);
            }
        } catch (const platform::db::DbError &) {
        }
    }
    if (sounds)
        c::Play_Sound(4);
    platform::setMousePointer(platform::MousePointer::Default);
    ++m_requests;
    return bold;
}

void frmCalendar::refreshBoldDays()
{
    // The days the month view shows: six weeks from the week before the first of the month when that
    // falls on the first day of the week, as the view itself lays them out.
    const QDate firstOfMonth(mvwCalendar->yearShown(), mvwCalendar->monthShown(), 1);
    // Qt numbers Monday 1 to Sunday 7. With weeks starting on Sunday, a month that starts on
    // Wednesday gives (3 - 7 + 7) % 7 = 3 leading days; one that starts on Sunday gives 0, which
    // becomes a full week of 7.
    int offset = (firstOfMonth.dayOfWeek() - int(mvwCalendar->firstDayOfWeek()) + 7) % 7;
    if (offset < 1)
        offset += 7;
    const QDate first = firstOfMonth.addDays(-offset);
    const QVector<bool> bold = Bold_Days(first, 42);
    // A null date clears the formats of all dates, so bold from the page shown before does not
    // linger.
    mvwCalendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat boldFormat;
    boldFormat.setFontWeight(QFont::Bold);
    for (int i = 0; i < bold.size(); ++i)
        if (bold[i])
            mvwCalendar->setDateTextFormat(first.addDays(i), boldFormat);
}

// Both fields are set before close(), because closeEvent reads them. Once closing has begun, a
// further pick, such as the second signal of a double click, is dropped.
void frmCalendar::chooseDate(const QDateTime &date)
{
    if (m_closing)
        return;
    m_chosen = date;
    m_accept = true;
    close();
}

// Today brings its own time of day rather than the program date's. Without a valid season start
// the click does nothing and the calendar stays open.
void frmCalendar::lblJump_Click(int index)
{
    if (index == 0) {
        chooseDate(c::presentMoment());
    } else {
        const QDateTime start = datafileDate("DATESEASONSTART");
        if (start.isValid())
            chooseDate(start);
    }
}

bool frmCalendar::event(QEvent *e)
{
    // Activating another window closes the calendar like a drop-down; a choice already made stands.
    if (e->type() == QEvent::WindowDeactivate && isVisible() && !m_closing)
        close();
    return QDialog::event(e);
}

// Moving over one label highlights it and paints the other plain; moving over another watched
// widget paints both plain. A press on a label is consumed here.
bool frmCalendar::eventFilter(QObject *watched, QEvent *event)
{
    return platform::runFilter(this, [&]() -> bool {
        for (int i = 0; i < 2; ++i) {
            if (watched != lblJump[i])
                continue;
            if (event->type() == QEvent::MouseMove) {
                c::Set_Hand_Cursor(this, 1);
                paintLink(lblJump[i], c::g_LinkHoverColor);
                paintLink(lblJump[1 - i], c::g_LinkColor);
            } else if (event->type() == QEvent::MouseButtonPress) {
                lblJump_Click(i);
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::MouseMove) {
            c::Set_Hand_Cursor(this, 0);
            paintLink(lblJump[0], c::g_LinkColor);
            paintLink(lblJump[1], c::g_LinkColor);
        }
        // The focused grid receives the key before the dialog's keyPressEvent could, so Space is
        // caught on its way there.
        if (event->type() == QEvent::KeyPress && (watched == mvwCalendar || watched == m_days)) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space) {
                chooseDate(QDateTime(mvwCalendar->selectedDate(), c::g_VarsitexDate.time()));
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    });
}

// Escape goes through close(), and so through closeEvent, with m_accept still false.
void frmCalendar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        chooseDate(QDateTime(mvwCalendar->selectedDate(), c::g_VarsitexDate.time()));
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCalendar::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    // Set before hide(), since hiding can deactivate the window and event() would otherwise call
    // close() again. Hiding first also takes the calendar off the screen before the date change
    // runs.
    m_closing = true;
    platform::setMousePointer(platform::MousePointer::Hourglass);
    hide();
    c::Play_Sound(11);
    if (m_accept)
        c::Set_Varsitex_Date(m_chosen);
    platform::setMousePointer(platform::MousePointer::Default);
    QDialog::closeEvent(event);
}

} // namespace vtx::mainwindow
