#pragma once
// The team list's fourteen columns, described once: construction, sorting and the sort tags read this.

#include "platform/ui/ListView.h"

namespace vtx::mainwindow {

struct TeamColumn {
    const char *caption;
    const char *key;
    platform::ColumnAlignment align;
    int width;             // twips
    const char *tag;       // the default sort tag; the load sets columns 8 to 11 by the national-rank mode
    const char *sortField; // null for the four statistics columns, whose field depends on the mode
};

extern const TeamColumn kTeamColumns[14];

} // namespace vtx::mainwindow
