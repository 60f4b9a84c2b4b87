#pragma once
// A fill step whose datafile read fails is skipped and the fill goes on; the failure itself is said by
// whoever listens for datafile failures.

#include "platform/db/DbError.h"

#include <utility>

namespace vtx::platform::db {

template <class F> void skipFailedRead(F &&f)
{
    try {
        std::forward<F>(f)();
    } catch (const DbError &) {
    }
}

} // namespace vtx::platform::db
