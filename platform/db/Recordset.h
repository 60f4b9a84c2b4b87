#pragma once
// Recordsets: the rows of a table, a stored query or the program's own SQL, with moves, Null-aware
// fields by name, sort-and-reopen and edit/update/add.

#include "platform/db/TableDefs.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace vtx::platform::db {

enum class RecordsetType { Table, Dynaset, ForwardOnly };

struct RecordsetData;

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

} // namespace vtx::platform::db
