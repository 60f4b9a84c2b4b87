/*
 * Supplies the season rules, the list columns and the buttons that poll windows share. A button
 * keeps no year of its own: on a click it asks the window's callback, puts the answer into core's
 * globals and opens the target window by name. setPollButtonsYear() has to be called when the
 * shown year changes, or enabling and tool tips stay those of the old one.
 */
#include "polls/PollColumns.h"

#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/ui/HandlerGuard.h"

#include <QGridLayout>
#include <QPushButton>

namespace vtx::polls {

using namespace frames::align;

QString votersTag(int button, int year)
{
    // Indexed by button without a check, so button must be 0 to 2. votersTag(2, 2005) gives "View
    // List of 2005 Harris Interactive Poll Voters".
    static const char *const tags[] = {"View List of XXXX Associated Press Poll Voters",
                                       "View List of XXXX USA Today / ESPN Poll Voters",
                                       "View List of XXXX Harris Interactive Poll Voters"};
    return QString::fromLatin1(tags[button]).replace(QStringLiteral("XXXX"), QString::number(year));
}

QString usaTodayName(int year)
{
    if (year >= 2006)
        return QStringLiteral("USA Today");
    if (year >= 1997)
        return QStringLiteral("USA Today / ESPN");
    return QStringLiteral("USA Today / CNN");
}

bool bcsEnabled(int year)
{
    return year >= 1998;
}

bool harrisVotersEnabled(int year)
{
    return year > 2004;
}

frames::Columns pollColumns(bool withVotes, int teamWidth)
{
    frames::Columns columns = {
        {"", 0, L, "ASC", "Ranking"},
        {"#", 400, R, "ASC", "Ranking"},
        {"Team", teamWidth, L, "ASC", "Team"},
    };
    if (withVotes) {
        columns.push_back({"1st", 400, R, "DESC", "First Place Votes"});
        columns.push_back({"Points", 670, R, "DESC", "Points"});
    }
    return columns;
}

QPushButton *newBcsButton(QWidget *parent, std::function<int()> year)
{
    auto *button = new QPushButton(QStringLiteral("&BCS Rankings..."), parent);
    button->setObjectName(QStringLiteral("cmdBCS"));
    button->setToolTip(QStringLiteral("View BCS (Bowl Championship Series) Rankings"));
    platform::connectHandler(button, &QPushButton::clicked, parent, [year = std::move(year)] {
        core::Play_Sound(9);
        // Asked at the click, not when the button is made, so it follows a window that has changed
        // its year. The global is set before Show_Window so that the window can find it when it
        // opens.
        core::g_BCSYear = year();
        core::Show_Window(QStringLiteral("frmBCS"));
    });
    return button;
}

std::array<QPushButton *, 3> addVotersButtons(QWidget *parent, QGridLayout *grid, qreal pointSize, bool clickSound,
                                              std::function<int()> year)
{
    const QString captions[] = {QStringLiteral("&Voters..."), QStringLiteral("V&oters..."),
                                QStringLiteral("V&oters...")};
    // The poll numbers double as grid columns, here 0, 2 and 4, so the grid has to keep its polls
    // in HistoricPoll order.
    const int columns[] = {PollAP, PollUSAToday, PollHarris};
    std::array<QPushButton *, 3> buttons{};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions[i], parent);
        button->setObjectName(QStringLiteral("cmdVoters%1").arg(i));
        QFont f = button->font();
        f.setPointSizeF(pointSize);
        button->setFont(f);
        grid->addWidget(button, 0, columns[i], Qt::AlignRight);
        // i and year are captured by value, since both are gone from the stack by the time of a
        // click. The i stored as poll ID is the button's number, not the HistoricPoll value:
        // Harris is 2 here and 4 there.
        platform::connectHandler(button, &QPushButton::clicked, parent, [i, clickSound, year] {
            if (clickSound)
                core::Play_Sound(9);
            core::g_PollstersPollID = i;
            core::g_PollstersYear = year();
            core::Show_Window(QStringLiteral("frmPollsters"));
        });
        buttons[i] = button;
    }
    return buttons;
}

void setPollButtonsYear(QPushButton *bcs, const std::array<QPushButton *, 3> &voters, int year)
{
    // Before 1998 all four buttons are off; from 1998 to 2004 only the Harris one is. The tool
    // tips are set in either case.
    bcs->setEnabled(bcsEnabled(year));
    voters[0]->setEnabled(bcsEnabled(year));
    voters[1]->setEnabled(bcsEnabled(year));
    voters[2]->setEnabled(harrisVotersEnabled(year));
    for (int i = 0; i < 3; ++i)
        voters[i]->setToolTip(votersTag(i, year));
}

} // namespace vtx::polls
