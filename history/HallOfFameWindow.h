#pragma once
// What the two halls of fame share: every member or one school's (one-team mode), the name order shared
// with the roster, the induction requirements in the document viewer, the hall's web link, the export
// switch of the datafile and the button that opens the other hall in the same mode.

#include "frames/ReferenceWindow.h"

class QCheckBox;
class QPushButton;

namespace vtx::history {

class HallOfFameWindow : public frames::ReferenceWindow {
    Q_OBJECT
public:
    struct Hall {
        QString designedCaption;      // "College Football Hall of Fame"
        QString place;                // "  (South Bend, Indiana)"
        QString famers;               // " College Football Hall of Famers"
        QString requirementsKey;      // the datafile document
        QString otherWindow;          // the other hall's window
        QString otherCaption, otherToolTip;
        QString exportKey;            // "1" lets the toolbar export, copy and print
        QString webToolTip, webKey;   // the hall's web link
    };

    platform::ListView *lsvMain = nullptr;
    QCheckBox *chkNameOrder = nullptr;
    QPushButton *cmdRequirements = nullptr;
    QPushButton *cmdOtherHall = nullptr;

    bool oneTeam() const { return m_OneTeam; }
    // 0 first-last, 1 last-first.
    int nameOrder() const { return m_NameOrder; }

protected:
    HallOfFameWindow(const QString &name, Hall hall, bool oneTeam);

    QString caption() const override { return m_Caption; }
    void Load_Window() override;
    void Add_Window_Buttons(platform::ToolBar *toolbar) override;
    void ownButtonClick(const QString &key) override;
    void Save_Settings() override;
    void Fill_Lists() override { Fill_Members(); }
    // The window's fill; the caption and the count are set around it by fillMembers().
    virtual void Fill_Members() = 0;

    // Opens the mode's query sorted as the list is and fills the rows; in one-team mode the caption names
    // the school and counts the rows.
    void fillMembers(const QString &allQuery, const QString &oneTeamQuery,
                     const std::function<void(platform::db::Recordset &, platform::ListItem)> &addRow);
    // "Member  (First Last)" or "Member  (Last, First)".
    QString memberHeader() const;
    // A nickname field in quotes; "" for none ("ZZ").
    static QString quotedNickname(const QVariant &nickname);

    // The controls row under the list; the window adds its own there too.
    QHBoxLayout *controlsRow() const { return m_Controls; }

    QString m_Caption;
    Hall m_Hall;

private:
    bool m_OneTeam = false;
    int m_NameOrder = 0;
    bool m_ExportOn = false;
    QHBoxLayout *m_Controls = nullptr;
};

} // namespace vtx::history
