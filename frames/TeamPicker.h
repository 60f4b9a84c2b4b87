#pragma once
// The team picker: one or two team combos (cboTeam(0), cboTeam(1)) over every team of the weekly
// datafile, each item with the team's own picture, its text the full name and its data the team id.
// With two combos and a unique-team message set, choosing the same team in both is refused with that
// message and the combo just changed loses its choice.

#include <QComboBox>
#include <QIcon>
#include <QStringList>
#include <QWidget>
#include <array>

namespace vtx::platform {
class ImageList;
}

namespace vtx::frames {

// The team's picture from the list given, or, for an icon id that list does not hold, from the main
// window's small team icons, which hold every team's picture.
QIcon teamIcon(const platform::ImageList &preferred, int iconId);

class TeamPicker : public QWidget {
    Q_OBJECT
public:
    // combos 1 or 2; the combos are laid out one above the other.
    explicit TeamPicker(int combos, QWidget *parent = nullptr);

    std::array<QComboBox *, 2> cboTeam{};
    int comboCount() const { return cboTeam[1] ? 2 : 1; }

    // Fills every combo from GET_ALL_TEAMS, leaving out the names given; nothing is chosen.
    void fill(const QStringList &leftOut = {});
    // The team chosen in combo n; 0 for none.
    int teamId(int n) const;
    // Chooses the team in combo n; false when the combo does not hold it (the choice is then cleared).
    bool setTeamId(int n, int id);
    bool bothChosen() const;
    void setUniqueTeamMessage(const QString &message) { m_uniqueMessage = message; }

signals:
    // A user's or the window's choice in combo n (0 for none); not sent while filling. A team chosen in
    // both combos is sent before it is refused (and the emptied combo sent again).
    void teamChosen(int n, int id);

private:
    void chosen(int n);
    bool m_filling = false;
    bool m_sameTeams = false; // the combos hold the same teams, as fill leaves them
    QString m_uniqueMessage;
};

} // namespace vtx::frames
