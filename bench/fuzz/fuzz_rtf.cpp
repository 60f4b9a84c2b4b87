// libFuzzer target for the RTF reader (and the writer on what it read), for runs longer than the test's:
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVTX_FUZZ=ON && cmake --build build-fuzz --target fuzz_rtf
//   build-fuzz/tools-bin/fuzz_rtf -max_len=65536 -rss_limit_mb=1024 tests/data/rtf
#include "platform/rtf/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts need the application object
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    vtx::platform::rtf::readRtf(input, &doc);
    // What was read must write and read again.
    QTextDocument again;
    if (!vtx::platform::rtf::readRtf(vtx::platform::rtf::writeRtf(doc), &again))
        __builtin_trap();
    return 0;
}
