#pragma once
// The modeless please-wait window over a long operation.

#include <QString>

namespace vtx::core {

// show -1: puts the text into frmMessage's label lblMsg, shows the window without making it modal and
// lets it paint; any other value closes it.
void Show_Wait_Message(int show, const QString &text = {});

} // namespace vtx::core
