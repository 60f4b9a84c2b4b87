#pragma once
// The workspace: opens and creates datafiles, holds the transactions across every file it opened, and
// compacts and repairs files that are not open.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vtx::platform::db {

class Database;
class QueryCatalog;
struct Connection;

class Workspace {
public:
    Workspace(const QString &name, const QString &user = QStringLiteral("admin"), const QString &password = {});
    ~Workspace();
    QString name() const { return m_name; }

    // `connect` is ";PWD=<password>" or empty; `catalog` holds the stored queries this datafile answers.
    Database openDatabase(const QString &path, bool exclusive, bool readOnly, const QString &connect = {},
                          const QueryCatalog *catalog = nullptr);
    // A new empty file; fails when it exists.
    Database createDatabase(const QString &path, const QString &locale = {}, const QueryCatalog *catalog = nullptr);

    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // Writes a compacted copy of `source` to `target` (which must not exist); the copy keeps the password.
    static void compactDatabase(const QString &source, const QString &target, const QString &connect = {});
    // Checks the file and, when it is damaged, rebuilds it from what can still be read. Returns true
    // when a rebuild was needed.
    static bool repairDatabase(const QString &path, const QString &connect = {});

    // What a file offered to replace a datafile is made of, read without changing it: whether it passes
    // the integrity check, its tables, and any other schema objects (views, triggers) it carries. Throws
    // DbError when it cannot be opened or the password is wrong.
    struct FileCheck {
        bool intact = false;
        QStringList tables;
        QStringList otherObjects; // "trigger x", "view y"
    };
    static FileCheck inspectDatabase(const QString &path, const QString &connect = {});

private:
    QString m_name;
    int m_depth = 0;
    std::vector<std::weak_ptr<Connection>> m_open;
    void forEachOpen(const std::function<void(Connection &)> &fn);
    // Ends the innermost transaction on every writable connection that holds one: `outermost` ends the whole
    // transaction, `nested` (its %1 the level) a savepoint.
    void endTrans(const QString &outermost, const QString &nested);
};

} // namespace vtx::platform::db
