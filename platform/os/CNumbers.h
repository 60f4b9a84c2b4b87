#pragma once
// While an instance lives, the C library writes and reads numbers on this thread with a point before the
// decimals, whatever the user's language: Qt makes the desktop's locale the process's at start, and a
// file format's numbers are the format's notation, not the user's. Only this thread and only numbers:
// the screens and the other threads are left as they are.

#include <locale.h>

namespace vtx::platform {

class CNumbers {
public:
    CNumbers();
    ~CNumbers();
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t m_numbers = nullptr;
    locale_t m_before = nullptr;
};

} // namespace vtx::platform
