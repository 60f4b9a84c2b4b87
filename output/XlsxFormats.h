#pragma once
// The formats of an exported list's worksheet, shared by the export and the benchmark's bare workbook so
// that both write the same cells.

#include <xlsxwriter.h>

namespace vtx::output {

struct ListSheetFormats {
    lxw_format *headLeft;  // bold over a medium rule, for a text column
    lxw_format *headRight; // the same, right-aligned, for a number column
    lxw_format *credit;    // the credit line: a medium rule above, a smaller font
    lxw_format *topBorder; // the rest of the credit row
};

ListSheetFormats addListSheetFormats(lxw_workbook *wb);

} // namespace vtx::output
