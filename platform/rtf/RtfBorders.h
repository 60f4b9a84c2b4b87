#pragma once
// What the reader and the writer share: the twips of a document pixel, and the words for a line's style
// (the first word of a style is the one written, the others are read as the same).

#include <QTextFrameFormat>

#include <utility>

namespace vtx::platform::rtf {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr std::pair<const char *, QTextFrameFormat::BorderStyle> kBorderWords[] = {
    {"brdrs", QTextFrameFormat::BorderStyle_Solid},        {"brdrth", QTextFrameFormat::BorderStyle_Solid},
    {"brdrsh", QTextFrameFormat::BorderStyle_Solid},       {"brdrhair", QTextFrameFormat::BorderStyle_Solid},
    {"brdrdb", QTextFrameFormat::BorderStyle_Double},      {"brdrdot", QTextFrameFormat::BorderStyle_Dotted},
    {"brdrdash", QTextFrameFormat::BorderStyle_Dashed},    {"brdrdashsm", QTextFrameFormat::BorderStyle_Dashed},
    {"brdrdashd", QTextFrameFormat::BorderStyle_DotDash},  {"brdrdashdd", QTextFrameFormat::BorderStyle_DotDotDash},
    {"brdrengrave", QTextFrameFormat::BorderStyle_Groove}, {"brdremboss", QTextFrameFormat::BorderStyle_Ridge},
    {"brdrinset", QTextFrameFormat::BorderStyle_Inset},    {"brdroutset", QTextFrameFormat::BorderStyle_Outset},
    {"brdrnone", QTextFrameFormat::BorderStyle_None},      {"brdrnil", QTextFrameFormat::BorderStyle_None},
};

} // namespace vtx::platform::rtf
