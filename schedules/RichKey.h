#pragma once
// The key to abbreviations that the statistics windows show below their lists: a rich-text document of
// the datafile, shown as stored.

#include <QString>

class QTextEdit;

namespace vtx::schedules {

// Reads the datafile key's RTF into the box; a missing key or a document that cannot be read leaves it
// empty.
void showRichKey(QTextEdit *box, const QString &datafileKey);

} // namespace vtx::schedules
