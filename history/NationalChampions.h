#pragma once
// What the three national-championship windows share: the key to the selectors' letters, the coach's
// name and the other champion of a shared title.

#include <QString>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace vtx::platform::db {
class Recordset;
}

namespace vtx::history {

// The conference whose members' titles the conference window lists; its opener sets it.
inline int g_NationalChampsConferenceID = 0;

enum class ChampionsView { AllSeasons, Conference, Team };

// The selectors' key, one line each, in the window's own form.
QStringList selectorLegend(ChampionsView view);

// "First Middle Last": an initial as it stands, a nickname in double quotes.
QString coachName(const platform::db::Recordset &rs);

// The season's other champion: "School  [Method]  W-L-T  (.pct)".
QString coChampionTip(const platform::db::Recordset &rs);

// The superscript one that marks the notes.
inline QString superOne()
{
    return QString(QChar(0x00B9));
}

} // namespace vtx::history
