#pragma once
// A read span: while a window loads and fills, every datafile it reads is read in one deferred read
// transaction per connection, so the engine takes its shared lock, looks for a journal and reads the file
// header once for the whole load instead of once a query; the load also sees one state of each file.
//
//   platform::db::ReadSpan span;   // reads from here to the end of the outermost span share one transaction
//
// Spans nest; the transactions end (a read-only COMMIT) when the outermost span ends, also when an
// exception passes through it. A write keeps its meaning: before any statement that is not a plain read
// (an INSERT, UPDATE, DELETE, BEGIN of a workspace transaction, ATTACH, VACUUM, ...) every read transaction
// of the span is ended first, so the write runs and is committed as it would be without a span. The
// transactions also end whenever the thread waits for events (a message box, a modal window, the idle
// event loop), so no lock is held while the user looks at the screen. Spans belong to the thread that
// opens them.

#include <QtGlobal>

namespace vtx::platform::db {

class ReadSpan {
public:
    ReadSpan();
    ~ReadSpan();
    ReadSpan(const ReadSpan &) = delete;
    ReadSpan &operator=(const ReadSpan &) = delete;

    // True while a span is open on this thread.
    static bool active();
    // A number of the outermost span open on this thread, new for each; 0 when none is open. What one
    // load learnt of the datafiles (a table missing) holds for the rest of that load.
    static quint64 current();
    // Ends the read transactions the spans hold now; reads later in the span begin new ones.
    static void endTransactions();
};

} // namespace vtx::platform::db
