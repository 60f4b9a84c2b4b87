/*
 * Gives tests real query results as plain maps. A SampleDatafiles object opens the weekly and
 * historic databases in its constructor; its static helpers then take either database and turn a
 * stored query or SQL text into rows keyed by field name. SampleDatafilesTest keeps one such
 * object in a static pointer and forwards to it. The tests of a suite share that object, so
 * whatever one of them writes is there for the next.
 */
#pragma once
// The built sample datafiles, copied into a temporary program folder and opened through the engine with
// the program's own stored queries; the historic file sees the weekly tables through its links.

#include "core/StoredQueries.h"
#include "platform/db/Database.h"
#include "support/TestSupport.h"

#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

namespace vtx::test {

class SampleDatafiles {
public:
    SampleDatafiles() : m_workspace(QStringLiteral("sample"))
    {
        using namespace platform::db;
        const QString pwd = QStringLiteral(";PWD=") + testPassword();
        const QString weekly = m_folder.dataPath() + QLatin1String("/zezidudu.sdf");
        m_weekly = m_workspace.openDatabase(weekly, false, false, pwd, &core::weeklyQueries());
        m_historic = m_workspace.openDatabase(m_folder.dataPath() + QLatin1String("/vtxmain.sdf"), false, false, pwd,
                                              &core::historicQueries());
        // Each link keeps the table's own name, so a historic query names a weekly table as if it
        // were local. Both values go into one arg() call, which fills the markers in a single
        // pass: a percent sign in the path is not taken for a marker.
        for (const char *t : {"Conferences - Expanded", "Team Lookup", "Schedule & Results"})
            m_historic.appendLink(QString::fromLatin1(t),
                                  QStringLiteral(";DATABASE=%1;PWD=%2;").arg(weekly, testPassword()),
                                  QString::fromLatin1(t));
    }

    platform::db::Database &weekly() { return m_weekly; }
    platform::db::Database &historic() { return m_historic; }
    QString dataPath() const { return m_folder.dataPath(); }

    // Runs a stored query with its parameters and returns every row, fields by name.
    static std::vector<QVariantMap> run(platform::db::Database &db, const QString &query,
                                        const QVariantMap &params = {})
    {
        // Parameters are set before the recordset is opened, as that is when the query runs.
        platform::db::QueryDef q = db.queryDef(query);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParameter(it.key(), it.value());
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
        return rows(rs);
    }
    // Here the parameters go by their position in the list, not by name as in run().
    static std::vector<QVariantMap> sql(platform::db::Database &db, const QString &text,
                                        const QVariantList &params = {})
    {
        platform::db::Recordset rs = db.openSql(text, params);
        return rows(rs);
    }
    // The field names in the query's own order, which the maps from run() lose because QVariantMap
    // sorts by key.
    static QStringList fields(platform::db::Database &db, const QString &query, const QVariantMap &params)
    {
        platform::db::QueryDef q = db.queryDef(query);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParameter(it.key(), it.value());
        platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::Dynaset);
        QStringList out;
        for (int i = 0; i < rs.fieldCount(); ++i)
            out << rs.fieldName(i);
        return out;
    }

private:
    // Reads from the current position and leaves the recordset at its end. Two fields of one name
    // would share a key, and the later value would win.
    static std::vector<QVariantMap> rows(platform::db::Recordset &rs)
    {
        std::vector<QVariantMap> out;
        for (; !rs.eof(); rs.moveNext()) {
            QVariantMap row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row.insert(rs.fieldName(i), rs.value(i));
            out.push_back(row);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the databases go first, then the workspace, and
    // the folder with their files last.
    ProgramFolder m_folder;
    platform::db::Workspace m_workspace;
    platform::db::Database m_weekly, m_historic;
};

// A suite whose tests share one copy of the sample datafiles, opened once for the suite.
class SampleDatafilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sample = std::make_unique<SampleDatafiles>(); }
    // Releases the databases here rather than at static destruction, after main has ended.
    static void TearDownTestSuite() { s_sample.reset(); }
    static platform::db::Database &weekly() { return s_sample->weekly(); }
    static platform::db::Database &historic() { return s_sample->historic(); }
    static std::vector<QVariantMap> run(platform::db::Database &db, const QString &q, const QVariantMap &p = {})
    {
        return SampleDatafiles::run(db, q, p);
    }
    static std::vector<QVariantMap> sql(platform::db::Database &db, const QString &text, const QVariantList &p = {})
    {
        return SampleDatafiles::sql(db, text, p);
    }

    inline static std::unique_ptr<SampleDatafiles> s_sample;
};

} // namespace vtx::test
