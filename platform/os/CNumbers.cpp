#include "platform/os/CNumbers.h"

namespace vtx::platform {

CNumbers::CNumbers()
{
    // The thread's present locale with its numbers taken from "C"; the other categories stay the user's.
    const locale_t base = duplocale(uselocale(locale_t(nullptr)));
    if (!base)
        return;
    m_numbers = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!m_numbers) {
        freelocale(base);
        return;
    }
    m_before = uselocale(m_numbers);
}

CNumbers::~CNumbers()
{
    if (!m_numbers)
        return;
    uselocale(m_before);
    freelocale(m_numbers);
}

} // namespace vtx::platform
