#include "platform/os/WholeFile.h"

#include <QSaveFile>

namespace vtx::platform::os {

bool commitWhole(QSaveFile &file)
{
    // commit() closes the file over a failed write of its buffer and renames it all the same: a full disk
    // would leave an empty file for a finished one. The buffer is written here, where its failure is seen;
    // the file left open is removed with the QSaveFile.
    if (!file.isOpen() || !file.flush() || file.error() != QFileDevice::NoError)
        return false;
    return file.commit();
}

} // namespace vtx::platform::os
