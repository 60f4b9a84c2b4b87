#pragma once
// The national champions of every season, one row per season with up to two champions side by side,
// the selectors that named each and its record.

#include "frames/ReferenceWindow.h"

#include <array>

class QLabel;

namespace vtx::history {

class frmChampions : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmChampions();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblNoteLbl = nullptr;
    std::array<QLabel *, 2> lblNote{};

    void Fill_National_Champions();

protected:
    QString caption() const override { return QStringLiteral("National Champions"); }
    QString documentTitle() const override;
    void Fill_Lists() override { Fill_National_Champions(); }
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;

private:
    QString m_Action;
};

} // namespace vtx::history
