#pragma once
// What the historic polls and the season review share: the five polls in their order, their codes, the
// one sort state of their lists, and the BCS rankings and voters buttons.

#include "frames/ListColumns.h"

#include <QString>

#include <functional>

#include <array>

class QGridLayout;
class QPushButton;
class QWidget;

namespace vtx::polls {

enum HistoricPoll { PollAP = 0, PollUPI = 1, PollUSAToday = 2, PollTolvar = 3, PollHarris = 4 };
inline constexpr int kPollCount = 5;

// The voters button's tag; "XXXX" becomes the year.
QString votersTag(int button, int year);
// The coaches' poll's name by season: "USA Today" from 2006, "USA Today / ESPN" from 1997, else "/ CNN".
QString usaTodayName(int year);
// The BCS and AP and USA Today voters buttons from 1998; the Harris voters button from 2005.
bool bcsEnabled(int year);
bool harrisVotersEnabled(int year);

// The columns of a poll list: hidden, "#", "Team"; the AP and Harris lists also "1st" and "Points".
frames::Columns pollColumns(bool withVotes, int teamWidth);

// "&BCS Rankings...", which opens the BCS rankings of the year the window shows.
QPushButton *newBcsButton(QWidget *parent, std::function<int()> year);

// The three voters buttons (AP, USA Today, Harris) in row 0 of grid, over their polls' columns, at the given
// point size; each opens the voters of its poll in the year the window shows, with the button sound if asked.
std::array<QPushButton *, 3> addVotersButtons(QWidget *parent, QGridLayout *grid, qreal pointSize, bool clickSound,
                                              std::function<int()> year);
// The BCS and voters buttons enabled and tagged for the year.
void setPollButtonsYear(QPushButton *bcs, const std::array<QPushButton *, 3> &voters, int year);

} // namespace vtx::polls
