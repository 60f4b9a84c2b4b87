// The list windows reach printing and export only through here.

#include "output/ListFrame.h"

#if __has_include("output/PrintJob.h")
#include "output/PrintJob.h"
#define VTX_HAVE_PRINT 1
#endif
#if __has_include("output/Export.h")
#include "output/Export.h"
#define VTX_HAVE_EXPORT 1
#endif

namespace vtx::output {

void ListFrame::exportObject(QWidget *object, int mode)
{
#ifdef VTX_HAVE_EXPORT
    if (auto *lsv = qobject_cast<platform::ListView *>(object))
        Export_ListView(lsv, mode, 0, documentTitle(), m_RawTitle);
#else
    Q_UNUSED(object);
    Q_UNUSED(mode);
#endif
}

void ListFrame::printObject(QWidget *object, int preview)
{
#ifdef VTX_HAVE_PRINT
    if (object)
        Print_Object(object, documentTitle(), preview, 1, 1, 0, m_RawTitle);
#else
    Q_UNUSED(object);
    Q_UNUSED(preview);
#endif
}

bool ListFrame::printRoutinePresent()
{
#ifdef VTX_HAVE_PRINT
    return true;
#else
    return false;
#endif
}

bool ListFrame::exportRoutinePresent()
{
#ifdef VTX_HAVE_EXPORT
    return true;
#else
    return false;
#endif
}

} // namespace vtx::output
