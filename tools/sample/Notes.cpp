// The user-notes datafile: one row for every team, made with the file, with no notes written yet.
#include "tools/sample/Sample.h"

namespace vtx::tools::sample {

void writeUserNotes(const World &w, std::vector<CsvTable> &out)
{
    CsvTable notes(QStringLiteral("notes"), QStringLiteral("User Notes"),
                   {QStringLiteral("ID"), QStringLiteral("User Notes")});
    for (const Team &t : w.teams)
        notes.add({num(t.id), QString()});
    out.push_back(std::move(notes));
}

} // namespace vtx::tools::sample
