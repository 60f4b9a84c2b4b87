#pragma once
// The College Football Hall of Fame: every member or one school's, players and coaches with their
// schools, years and induction; a member's online profile on a double-click.

#include "history/HallOfFameWindow.h"

namespace vtx::history {

class frmHallofFame : public HallOfFameWindow {
    Q_OBJECT
public:
    frmHallofFame();

    // The member's name in the order given (0 first-last, 1 last-first).
    static QString memberName(const QString &formal, const QString &familiar, const QString &middle,
                              const QString &last, const QString &suffix, int order);
    // "Slinger/Bullet" shows as "Slinger" / "Bullet", each in its quotes.
    static QString nicknameText(const QVariant &nickname);

    void Fill_Hall_Of_Fame();

protected:
    void Load_Window() override;
    void Fill_Members() override { Fill_Hall_Of_Fame(); }

private:
    void openProfile();

    bool m_Profiles = false;
    QString m_ProfilePrefix, m_ProfileSuffix;
    QLabel *lblYearsNote = nullptr;
};

} // namespace vtx::history
