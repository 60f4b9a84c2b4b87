#pragma once
// Makes the three datafiles from plain-text sources: a schema per datafile and one CSV file per table.

#include "platform/db/PasswordConfig.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vtx::tools {

struct BuildOptions {
    QStringList sources; // folders with schema/<kind>.sql and tables/<kind>/<Table>.csv; later ones win
    QString outDir;      // where vtxmain.sdf, zezidudu.sdf and vtxnote.sdf go
    QString password;    // for the historic and weekly datafiles
    bool force = false;  // replace existing files
};

// The datafile of each kind: "historic" -> vtxmain.sdf, "weekly" -> zezidudu.sdf, "notes" -> vtxnote.sdf.
QString datafileName(const QString &kind);
QStringList datafileKinds();

// The builder reads the password of its --config file as the program does.
using platform::db::readPasswordConfig;

// RFC 4180 rows. An unquoted empty field is Null (a null QString), a quoted one the empty text.
QList<QStringList> parseCsv(const QByteArray &data, QString *error);
// The same, one record at a time; `record` returns false to stop. False on a fault (then `error` says
// which line) or when `record` stopped.
bool forEachCsvRecord(const QByteArray &data, const std::function<bool(const QStringList &)> &record, QString *error);

// Builds every datafile; false with a message naming the file, table and line on any fault.
bool buildDatafiles(const BuildOptions &options, QString *error);
// Builds one datafile of the given kind into `target`.
bool buildDatafile(const BuildOptions &options, const QString &kind, const QString &target, QString *error);

} // namespace vtx::tools
