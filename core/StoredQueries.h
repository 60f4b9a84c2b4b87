#pragma once
// The program's stored queries, one per file of data/queries, compiled in.

#include "platform/db/Database.h"

#include <vector>

namespace vtx::core {

struct StoredQuery {
    const char *catalogue; // "weekly", "historic" or "notes"
    const char *name;
    const char *sql;
};

const std::vector<StoredQuery> &storedQueries();

// The catalogue a datafile answers from: the weekly, historic or notes queries.
const platform::db::QueryCatalog &queryCatalog(const QString &catalogue);
const platform::db::QueryCatalog &weeklyQueries();
const platform::db::QueryCatalog &historicQueries();
const platform::db::QueryCatalog &notesQueries();

} // namespace vtx::core
