#pragma once
// The main window's image lists, which every window borrows. They live here so that a window never
// needs frmMain to reach them; frmMain's load routine fills them from the picture strips. The two sort
// arrows are drawn in, not loaded: picture 1 is the arrow for descending order, picture 2 for ascending.

#include "platform/ui/ImageList.h"

namespace vtx::core {

struct MainImageLists {
    MainImageLists();
    platform::ImageList imlTeamIcons;
    platform::ImageList imlTeamIconsSmall;
    platform::ImageList imlTeamIconsTaskBar;
    platform::ImageList imlToolbarIcons;
    platform::ImageList imlMap;
    platform::ImageList imlOrganizationLogos;
    platform::ImageList imlBowlLogosSmall;
    platform::ImageList imlXClose;
    platform::ImageList imlMisc;
    platform::ImageList imlMisc32;
    platform::ImageList imlRTFToolbarIcons;
    platform::ImageList imlLSVSortArrows;
    // The date steps: back a month, a week, a day, forward a day, a week, a month ("bmonth" .. "fmonth").
    platform::ImageList imlTimeMachineIcons;
};

// Made on first use, which needs the application object.
MainImageLists &mainImageLists();

// Fills the main window's lists from their picture strips: the first eight at start-up, the last three
// (lastThree) once the main window is shown.
void Load_Main_ImageLists(bool lastThree);

// Pictures of imlLSVSortArrows.
constexpr int kSortArrowDescending = 1;
constexpr int kSortArrowAscending = 2;

} // namespace vtx::core
