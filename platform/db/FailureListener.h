#pragma once
// The engine's own failures (a table, file or row the engine cannot read or write) are told to the
// listener as they are raised, before any caller catches them: a window that skips a failing step under
// the skip-on-failure rule still lets its frame say that the datafile failed. Errors of the program's own
// asking (no current record, an unknown field or query name) are not told.

#include "platform/db/DbError.h"

#include <functional>

namespace vtx::platform::db {

using FailureListener = std::function<void(const DbError &)>;
void setFailureListener(FailureListener listener);
// While one lives, failures are not told: the reader that made it reports them itself.
class FailuresHandledHere {
public:
    FailuresHandledHere();
    ~FailuresHandledHere();
    FailuresHandledHere(const FailuresHandledHere &) = delete;
    FailuresHandledHere &operator=(const FailuresHandledHere &) = delete;
};
// Raises the error after telling the listener.
[[noreturn]] void raiseEngineFailure(const DbError &error);

} // namespace vtx::platform::db
