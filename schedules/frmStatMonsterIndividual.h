#pragma once
// The individual Stat Monster: the national leaders of one statistical category, whose columns,
// minimum and leaders query the datafile describes, this season or a past one.

#include "frames/ListWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace vtx::frames {
class RichTextPane;
}

namespace vtx::platform::db {
class Database;
}

namespace vtx::schedules {

class frmStatMonsterIndividual : public frames::ListWindow {
    Q_OBJECT
public:
    frmStatMonsterIndividual();

    platform::ListView *lsvMain = nullptr;
    QLabel *lblCategory = nullptr;
    QComboBox *cboCategory = nullptr;
    QCheckBox *chkKey = nullptr;
    frames::RichTextPane *rtfKey = nullptr;
    QLabel *lblStatement = nullptr; // which games the statistics include
    QLabel *lblFootnote = nullptr;  // the category's minimum

    int statisticColumns() const { return m_Columns; }
    QString title() const { return m_Title; }

protected:
    QString caption() const override { return m_Caption; }
    QString loadingText() const override { return QStringLiteral("Loading Individual Stat Monster..."); }
    void Load_Window() override;
    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) override;
    void Fill_Lists() override { Build_Category_Columns(); }
    void Year_Changed() override { Build_Category_Columns(); }
    void Before_Toolbar_Action(platform::ToolBar *toolbar, const QString &key) override;
    QString documentTitle() const override { return m_DocumentTitle; }

private:
    void Build_Category_Columns();
    void Fill_Player_Stats();
    void Show_Stat_Key();
    platform::db::Database &database() const;
    int categoryId() const;

    int m_Historic = 0;
    int m_Columns = 0;
    QString m_Caption;
    QString m_Title;
    QString m_DocumentTitle;
};

} // namespace vtx::schedules
