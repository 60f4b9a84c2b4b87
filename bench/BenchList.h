#pragma once
// What the list benchmarks share: a headless start, a settings store of the run's own, and a large list
// filled from a cell function.

#include "platform/registry/Registry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"

#include <QTemporaryDir>
#include <QtGlobal>

namespace vtx::bench {

// Before the QApplication: offscreen when there is no display to show on.
inline void offscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Settings in a folder of the run; message boxes answered without a user.
inline void quietSettings(const QTemporaryDir &dir)
{
    platform::Registry::setStoreFolder(dir.filePath(QStringLiteral("settings")));
    platform::MessageBox::setUnattended(true);
}

// rows x cols cells from text(row, column); the columns "Column 1".. are 1200 twips wide, aligned by
// align(column).
template <typename Text, typename Align>
void fillList(platform::ListView &list, int rows, int cols, Text text, Align align)
{
    for (int c = 0; c < cols; ++c)
        list.columnHeaders().add(QString(), QStringLiteral("Column %1").arg(c + 1), 1200, align(c));
    for (int r = 0; r < rows; ++r) {
        platform::ListItem item = list.listItems().add(QString(), text(r, 0));
        for (int c = 1; c < cols; ++c)
            item.setSubItem(c, text(r, c));
    }
    list.flush();
}

} // namespace vtx::bench
