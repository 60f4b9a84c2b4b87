/*
 * Holds the team list's column table; the order of the rows is the order of the columns, so moving
 * a row changes what an index means.
 */
#include "mainwindow/TeamColumns.h"

namespace vtx::mainwindow {

namespace {
constexpr auto L = platform::ColumnAlignment::Left;
constexpr auto R = platform::ColumnAlignment::Right;
} // namespace

// The number inside a key is not the width: C% has 620 in its key but is 580 twips wide. PF to YA,
// columns 8 to 11 counted from 1, have a null sortField.
const TeamColumn kTeamColumns[14] = {
    {"Team", "2200_Team_Widen", L, 1590, "ASC|ASC", "[Team]"},
    {"CW", "450_CW_Fine", R, 450, "DESC|DESC", "[CW]"},
    {"CL", "370_CW_Fine", R, 370, "ASC|DESC", "[CL]"},
    {"C%", "620_C%_Widen", R, 580, "DESC|DESC", "[C%]"},
    {"OW", "500_OW_Fine", R, 500, "DESC|DESC", "[OW]"},
    {"OL", "390_OL_Fine", R, 390, "ASC|ASC", "[OL]"},
    {"O%", "620_O%_Widen", R, 580, "DESC|DESC", "[O%]"},
    {"PF", "640_PF_Fine", R, 640, "DESC|DESC", nullptr},
    {"PA", "590_PA_Fine", R, 590, "ASC|ASC", nullptr},
    {"YF", "590_YF_Fine", R, 590, "DESC|DESC", nullptr},
    {"YA", "590_YA_Fine", R, 590, "ASC|ASC", nullptr},
    {"Rating", "700Widen", R, 500, "DESC|DESC", "[Rating]"},
    {"Date", "650_Date_Fine", R, 650, "ASC|ASC", "[Date & Time (UTC)]"},
    {"Next Opponent", "2200_Next_Opponent_Widen", L, 1760, "ASC|ASC", "[Opponent]"},
};

} // namespace vtx::mainwindow
