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
} // namespace

void setFailureListener(FailureListener l)
{
    listener() = std::move(l);
}

void raiseEngineFailure(const DbError &error)
{
    if (listener())
        listener()(error);
    throw error;
}

} // namespace vtx::platform::db
