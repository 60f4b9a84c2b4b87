/*
 * Measures what the program does when left alone. An event filter on the application counts events
 * while a local event loop runs for a fixed time, and the thread's processor clock is read before
 * and after. The counts become a short ranking for failure messages, and the measurement can be
 * repeated until a quiet enough period turns up.
 */
#include "support/QuietWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaEnum>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

namespace vtx::test {

namespace {

double threadBusyMs()
{
    // This clock advances only while the calling thread runs, so waiting in the event loop costs
    // nothing and other threads are left out.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Counts every event the application hands to any of its objects, by its kind and receiver.
class EventCount : public QObject {
public:
    std::map<std::pair<int, QString>, int> counts;
    int layoutRequests = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++layoutRequests;
        const QString receiver =
            QLatin1String(watched->metaObject()->className()) +
            (watched->objectName().isEmpty() ? QString() : QLatin1Char(' ') + watched->objectName());
        ++counts[{int(event->type()), receiver}];
        // False passes the event on to its receiver; true would swallow it and change the
        // behaviour being measured.
        return false;
    }
};

QString typeName(int type)
{
    // Kinds without a name in the enum, such as an application's own events, give null here and
    // are shown by number.
    const char *name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return name ? QLatin1String(name) : QString::number(type);
}

} // namespace

QString QuietWork::text() const
{
    return QStringLiteral("%1 ms of the processor in %2 ms of nothing asked, %3 layout requests; most handled: %4")
        .arg(busyMs, 0, 'f', 1)
        .arg(periodMs)
        .arg(layoutRequests)
        .arg(frequent.isEmpty() ? QStringLiteral("none") : frequent.join(QLatin1String(", ")));
}

QuietWork workWhileQuiet(int ms)
{
    EventCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    QuietWork work;
    work.periodMs = ms;
    // Read after the filter is installed and before the loop starts, so the setting up is not
    // charged to the period.
    const double start = threadBusyMs();
    QEventLoop quiet;
    QTimer::singleShot(ms, &quiet, &QEventLoop::quit);
    quiet.exec();
    work.busyMs = threadBusyMs() - start;
    QCoreApplication::instance()->removeEventFilter(&count);
    work.layoutRequests = count.layoutRequests;
    std::vector<std::pair<int, QString>> most;
    for (const auto &[what, n] : count.counts)
        most.emplace_back(n, typeName(what.first) + QLatin1String(" to ") + what.second);
    std::sort(most.begin(), most.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // Five entries at most, and fewer when fewer kinds of event came.
    for (std::size_t i = 0; i < std::min<std::size_t>(most.size(), 5); ++i)
        work.frequent << QStringLiteral("%1: %2").arg(most[i].second).arg(most[i].first);
    return work;
}

QuietWork idleOnceSettled(int ms, int tries)
{
    QuietWork work;
    for (int i = 0; i < tries; ++i) {
        work = workWhileQuiet(ms);
        // In 100 ms, 5 ms of work still passes (5 * 20 = 100), while 5.1 ms leads to another try.
        if (work.idle())
            return work;
    }
    return work;
}

} // namespace vtx::test
