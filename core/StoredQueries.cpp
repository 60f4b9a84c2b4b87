/*
 * Sorts the stored queries into catalogues by name, once, at the first request; later calls only
 * look them up.
 */
#include "core/StoredQueries.h"

#include <QHash>

namespace vtx::core {

const platform::db::QueryCatalog &queryCatalog(const QString &catalogue)
{
    static const QHash<QString, platform::db::QueryCatalog> all = [] {
        QHash<QString, platform::db::QueryCatalog> out;
        for (const StoredQuery &q : storedQueries())
            out[QString::fromUtf8(q.catalogue)].add(QString::fromUtf8(q.name), QString::fromUtf8(q.sql));
        // The index operator inserts an empty catalogue where none exists.
        for (const char *c : {"weekly", "historic", "notes"})
            out[QString::fromLatin1(c)]; // present even when empty
        return out;
    }();
    // Callers get a reference, so the answer for an unknown name has to outlive the call.
    static const platform::db::QueryCatalog empty;
    const auto it = all.constFind(catalogue);
    return it == all.constEnd() ? empty : *it;
}

const platform::db::QueryCatalog &weeklyQueries() { return queryCatalog(QStringLiteral("weekly")); }
const platform::db::QueryCatalog &historicQueries() { return queryCatalog(QStringLiteral("historic")); }
const platform::db::QueryCatalog &notesQueries() { return queryCatalog(QStringLiteral("notes")); }

} // namespace vtx::core
