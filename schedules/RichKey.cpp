#include "schedules/RichKey.h"

#include "core/Datafiles.h"
#include "output/Clipboard.h"
#include "platform/db/Database.h"

#include <QTextEdit>

#if __has_include("platform/rtf/Rtf.h")
#include "platform/rtf/Rtf.h"
#define VTX_HAVE_RTF_READER 1
#endif

namespace vtx::schedules {

void showRichKey(QTextEdit *box, const QString &datafileKey)
{
    if (!box)
        return;
    box->clear();
    QString rtf;
    try {
        rtf = core::Read_Datafile_Registry(datafileKey);
    } catch (const platform::db::DbError &) {
        return;
    }
    if (rtf.isEmpty())
        return;
#ifdef VTX_HAVE_RTF_READER
    if (platform::rtf::readRtf(rtf.toUtf8(), box->document()))
        return;
    box->clear();
#endif
    // Without the rich-text reader the key still reads, in plain text.
    box->setPlainText(output::rtfPlainText(rtf));
}

} // namespace vtx::schedules
