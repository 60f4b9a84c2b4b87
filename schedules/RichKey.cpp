/*
 * Loads a rich-text document from the datafile by key into a text box, falling back to the raw
 * string when it does not parse as RTF.
 */
#include "schedules/RichKey.h"

#include "core/Datafiles.h"
#include "platform/db/Database.h"
#include "platform/rtf/Rtf.h"

#include <QTextEdit>

namespace vtx::schedules {

void showRichKey(QTextEdit *box, const QString &datafileKey)
{
    if (!box)
        return;
    // Cleared before the read, so the early returns below leave no earlier key's text behind.
    box->clear();
    QString rtf;
    try {
        rtf = core::Read_Datafile_Registry(datafileKey);
    } catch (const platform::db::DbError &) {
        return;
    }
    if (rtf.isEmpty())
        return;
    if (!platform::rtf::readRtf(platform::rtf::toBytes(rtf), box->document()))
        box->setPlainText(rtf); // a key kept as plain words still reads
}

} // namespace vtx::schedules
