#pragma once
// A datafile that cannot be read (a table missing or damaged) while a window loads, refills, fills a pane
// or runs the handler of one of its controls is said once, in the datafile message, and the window stays
// open with what it could fill. The frame runs each such step in a ReadScope: a failure that escapes the
// window's routine ends the step there; one that the window skipped itself (a failing step is skipped and
// the fill goes on) is heard from the engine all the same. Steps nested in one window's step (or in the
// making of a window) are said together, at the end of the outermost; a window opened from inside a step
// says its own. The reads of a step share one read transaction per datafile (a ReadSpan), held until the
// outermost step ends.
//
//   frames::guardRead(this, [this] { Fill_Lists(); });   // false when a failure ended the step
//
//   frames::ReadScope scope(this);                       // a load of its own: skipped failures are said
//   step(...); step(...);                                // at the scope's end

#include "platform/db/ReadSpan.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>

class QObject;

namespace vtx::frames {

class ReadScope {
public:
    // `owner` is the window (or the main window) the step belongs to; none for the making of a window.
    explicit ReadScope(const QObject *owner);
    ~ReadScope();
    ReadScope(const ReadScope &) = delete;
    ReadScope &operator=(const ReadScope &) = delete;

    // A failure that escaped the step.
    void failed(const QString &description);
    bool hasFailed() const { return !m_description.isNull(); }

private:
    friend void noteEngineFailure(const QString &description);
    platform::db::ReadSpan m_span;
    ReadScope *m_outer;
    const QObject *m_owner;
    QString m_description;
    quint64 m_boxesAtFailure = 0;
};

// Runs `step` in a ReadScope of `owner`; a datafile failure that escapes it ends the step. False when one
// did.
bool guardRead(const QObject *owner, const std::function<void()> &step);

// The datafile message: the program could not read its datafiles, with the error's description.
void showDatafileReadError(const QString &description);

} // namespace vtx::frames
