#include "platform/db/ReadSpan.h"

#include "platform/db/Connection_p.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace vtx::platform::db {

namespace {

struct SpanState {
    int depth = 0;
    quint64 outermost = 0; // the number of the outermost span opened last
    // The connections a span's read transaction is open on.
    std::vector<Connection *> holding;
    bool watchingIdle = false;
};

SpanState &spanState()
{
    thread_local SpanState state;
    return state;
}

// A statement that only reads the file's rows: a read-only SELECT, WITH or VALUES. Transaction control,
// ATTACH and PRAGMA also count as read-only to the engine but cannot share the span's transaction.
bool isPlainRead(sqlite3_stmt *st)
{
    if (!sqlite3_stmt_readonly(st))
        return false;
    const char *p = sqlite3_sql(st);
    if (!p)
        return false;
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '(')
            ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char *end = std::strstr(p + 2, "*/");
            p = end ? end + 2 : p + std::strlen(p);
        } else {
            break;
        }
    }
    for (const char *word : {"SELECT", "WITH", "VALUES"}) {
        const size_t n = std::strlen(word);
        if (sqlite3_strnicmp(p, word, int(n)) == 0 && !std::isalnum(static_cast<unsigned char>(p[n])) &&
            p[n] != '_')
            return true;
    }
    return false;
}

void forgetHolder(SpanState &s, Connection &c)
{
    c.spanTxn = false;
    s.holding.erase(std::remove(s.holding.begin(), s.holding.end(), &c), s.holding.end());
}

// Ends the span's transaction on `c`. It only read, so COMMIT and ROLLBACK end it alike; the engine may
// have ended it itself after an I/O or busy failure.
void endSpanTransaction(SpanState &s, Connection &c)
{
    if (c.db && !sqlite3_get_autocommit(c.db)) {
        if (sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    forgetHolder(s, c);
}

void endAllSpanTransactions(SpanState &s)
{
    while (!s.holding.empty())
        endSpanTransaction(s, *s.holding.back());
}

// No lock is kept while the thread waits for the user or the clock.
void watchIdle(SpanState &s)
{
    if (s.watchingIdle)
        return;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher)
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     [] { endAllSpanTransactions(spanState()); });
    s.watchingIdle = true;
}

} // namespace

ReadSpan::ReadSpan()
{
    SpanState &s = spanState();
    if (s.depth++ == 0) {
        ++s.outermost;
        watchIdle(s);
    }
}

ReadSpan::~ReadSpan()
{
    SpanState &s = spanState();
    if (--s.depth == 0)
        endAllSpanTransactions(s);
}

bool ReadSpan::active()
{
    return spanState().depth > 0;
}

quint64 ReadSpan::current()
{
    const SpanState &s = spanState();
    return s.depth > 0 ? s.outermost : 0;
}

void ReadSpan::endTransactions()
{
    endAllSpanTransactions(spanState());
}

void settleForStatement(Connection &c, sqlite3_stmt *st)
{
    beginWorkspaceTransaction(c);
    SpanState &s = spanState();
    if (s.depth == 0 && s.holding.empty())
        return;
    if (!isPlainRead(st)) {
        // A write (or a statement that changes transactions or files) runs as it would without a span:
        // every read transaction of the span ends first, so no lock of ours, on this file or another
        // that is attached, stands in its way and what it writes is committed at once.
        endAllSpanTransactions(s);
        return;
    }
    if (s.depth == 0)
        return;
    if (c.spanTxn) {
        if (!sqlite3_get_autocommit(c.db))
            return;
        forgetHolder(s, c); // the engine ended it after a failure
    }
    // A workspace transaction that is open reads on its own.
    if (!sqlite3_get_autocommit(c.db))
        return;
    if (sqlite3_exec(c.db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
        c.spanTxn = true;
        s.holding.push_back(&c);
    }
}

void leaveReadSpan(Connection &c)
{
    if (c.spanTxn)
        endSpanTransaction(spanState(), c);
}

} // namespace vtx::platform::db
