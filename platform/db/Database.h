#pragma once
// The database engine the program's windows talk to: workspaces, databases opened with a password,
// stored queries with named parameters, recordsets, table definitions and links, transactions,
// compaction and repair, all over SQLite.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace vtx::platform::db {

// Every engine failure: a number (Jet's where one fits, else SQLite's result code) and a description.
class DbError : public std::runtime_error {
public:
    DbError(int number, const QString &description);
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

namespace err {
constexpr int ItemNotFound = 3265;
constexpr int NoCurrentRecord = 3021;
constexpr int UpdateWithoutEdit = 3020;
constexpr int ReadOnly = 3027;
constexpr int FileNotFound = 3024;
constexpr int FileInUse = 3045;
constexpr int NotADatabase = 3049;
constexpr int BadPassword = 3031;
constexpr int NotSupported = 3251;
constexpr int TooFewParameters = 3061;
constexpr int UnknownField = 3070;
constexpr int TableNotFound = 3078;
constexpr int TableExists = 3010;
constexpr int DatabaseExists = 3204;
constexpr int NoTransaction = 3034;
constexpr int Corrupt = 3343;
} // namespace err

enum class FieldType { Text, Memo, Long, Integer, Single, Double, Currency, YesNo, DateTime, Unknown };

enum class RecordsetType { Table, Dynaset, ForwardOnly };

// Names of stored queries mapped to the program's own SQL text; names compare without regard to case.
class QueryCatalog {
public:
    void add(const QString &name, const QString &sql);
    std::optional<QString> find(const QString &name) const;
    QStringList names() const;

private:
    QHash<QString, std::pair<QString, QString>> m_queries; // folded name -> (name, sql)
};

struct Connection;
struct RecordsetData;
class Recordset;
class Database;

class QueryDef {
public:
    QString name() const { return m_name; }
    QStringList parameterNames() const;
    // Text, whole numbers and dates (QDate/QDateTime become ISO text); a null QVariant binds Null.
    void setParameter(const QString &name, const QVariant &value);
    Recordset openRecordset(RecordsetType type = RecordsetType::Dynaset);
    // Runs an action query; returns the number of rows changed.
    int execute();

private:
    friend class Database;
    QueryDef(std::shared_ptr<Connection> conn, QString name, QString sql);
    std::shared_ptr<Connection> m_conn;
    QString m_name;
    QString m_sql;
    QStringList m_paramNames; // without the leading ':'
    QHash<QString, QVariant> m_values; // folded name -> value
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    bool isOpen() const;
    RecordsetType type() const;
    bool eof() const;
    bool bof() const;
    // Dynasets and tables: every row. Forward-only: the rows reached so far, so it is above 0 exactly
    // when there is a row.
    int recordCount() const;
    void moveNext();
    void movePrevious();
    void moveFirst();
    void moveLast();
    int absolutePosition() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    FieldType fieldType(int index) const;
    int fieldIndex(const QString &name) const; // -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    // Null is a null QVariant; YESNO fields are bool, DATETIME fields a QDateTime without a zone
    // (timeSpec UTC, read as the wall-clock value stored).
    QVariant value(int index) const;
    QVariant value(const QString &name) const;
    bool isNull(const QString &name) const { return value(name).isNull(); }

    // "[Field] ASC, [Other] DESC": checked against the fields, applied by openRecordset().
    void setSort(const QString &sort);
    QString sort() const;
    Recordset openRecordset() const;

    void edit();
    void addNew();
    void setValue(const QString &name, const QVariant &value);
    void update();
    void cancelUpdate();
    void close();

private:
    friend class QueryDef;
    friend class Database;
    explicit Recordset(std::unique_ptr<RecordsetData> d);
    std::unique_ptr<RecordsetData> d;
};

struct TableDefInfo {
    QString name;
    qint64 attributes = 0;
    QString connect;         // ";DATABASE=<path>;" for a link (the password is never kept)
    QString sourceTableName; // for a link
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 255;
    bool allowZeroLength = true;
};

// Attributes of a table definition, as the engine reports them.
constexpr qint64 AttachedTable = 0x40000000;
constexpr qint64 SystemObject = 0x80000002;

class Database {
public:
    Database();
    bool isOpen() const;
    QString path() const;
    void close();

    QueryDef queryDef(const QString &name) const;
    bool hasQuery(const QString &name) const;
    // A table (or linked table) by name, or a stored query without parameters.
    Recordset openRecordset(const QString &tableOrQuery, RecordsetType type = RecordsetType::Dynaset) const;
    // The program's own SQL text; values go in as bound parameters, in order.
    Recordset openSql(const QString &sql, const QVariantList &params = {},
                      RecordsetType type = RecordsetType::Dynaset) const;
    int execute(const QString &sql, const QVariantList &params = {}) const;

    std::vector<TableDefInfo> tableDefs() const;
    std::optional<TableDefInfo> tableDef(const QString &name) const; // case-insensitive
    void createTable(const QString &name, const std::vector<FieldDef> &fields) const;
    void deleteTableDef(const QString &name) const;
    // A link: the table `sourceTable` of the file named in `connect` (";DATABASE=path;PWD=pw;").
    void appendLink(const QString &name, const QString &connect, const QString &sourceTable) const;
    void refreshLink(const QString &name) const;

    // Sets a new password (empty removes it); `oldPassword` must match the current one.
    void newPassword(const QString &oldPassword, const QString &newPassword) const;

    // Raw handle for benchmarks and tests that compare against the bare library.
    ::sqlite3 *handle() const;

private:
    friend class Workspace;
    explicit Database(std::shared_ptr<Connection> conn);
    std::shared_ptr<Connection> m_conn;
};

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

private:
    QString m_name;
    int m_depth = 0;
    std::vector<std::weak_ptr<Connection>> m_open;
    void forEachOpen(const std::function<void(Connection &)> &fn);
};

// Splits ";KEY=value;KEY2=value2;" into upper-cased keys and values.
QHash<QString, QString> parseConnect(const QString &connect);
QString quoteIdentifier(const QString &name);
FieldType fieldTypeFromDecl(const char *decltype_);

} // namespace vtx::platform::db
