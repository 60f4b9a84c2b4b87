/*
 * Keeps one process-wide listener and tells it of an engine failure just before throwing, unless a
 * FailuresHandledHere object is alive.
 */
#include "platform/db/DbError.h"
#include "platform/db/FailureListener.h"

namespace vtx::platform::db {

DbError::DbError(int number, const QString &description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

namespace {
FailureListener &listener()
{
    static FailureListener l;
    return l;
}
// A count rather than a flag, so nested objects keep the listener silent until the last one ends.
int g_handledHere = 0;
} // namespace

FailuresHandledHere::FailuresHandledHere()
{
    ++g_handledHere;
}

FailuresHandledHere::~FailuresHandledHere()
{
    --g_handledHere;
}

void setFailureListener(FailureListener l)
{
    listener() = std::move(l);
}

void raiseEngineFailure(const DbError &error)
{
    if (listener() && g_handledHere == 0)
        listener()(error);
    throw error;
}

} // namespace vtx::platform::db
