#pragma once
// The user's acts on the program, counted: a key, a click or a touch, and a window closed from its frame. What is
// said once for an act (a setting that cannot be saved) is said again for the next one, and not for each of the
// many steps one act may take. An answer to a message box is no new act.
//
//   if (userActs() != m_toldAt) { m_toldAt = userActs(); MessageBox::show(...); }

#include <QtGlobal>

namespace vtx::platform {

// How many acts of the user's the program has met since it first asked (the count starts then).
quint64 userActs();

} // namespace vtx::platform
