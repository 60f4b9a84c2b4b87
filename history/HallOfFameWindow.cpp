#include "history/HallOfFameWindow.h"

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "history/FieldTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

HallOfFameWindow::HallOfFameWindow(const QString &name, Hall hall, bool oneTeam)
    : ReferenceWindow(name), m_Hall(std::move(hall)), m_OneTeam(oneTeam)
{
    m_IconID = 206;
    m_Caption = m_Hall.designedCaption;
    m_Controls = new QHBoxLayout;
    chkNameOrder = new QCheckBox(QStringLiteral("&Show last name first  (e.g., Harwick, Lonnie)"), this);
    chkNameOrder->setObjectName(QStringLiteral("chkNameOrder"));
    chkNameOrder->setToolTip(QStringLiteral("Show Player Names with Last Name First"));
    cmdRequirements = new QPushButton(QStringLiteral("&Induction Requirements..."), this);
    cmdRequirements->setObjectName(QStringLiteral("cmdRequirements"));
    cmdRequirements->setToolTip(QLatin1String("View ") + m_Hall.designedCaption +
                                QLatin1String(" Induction Requirements"));
    cmdOtherHall = new QPushButton(m_Hall.otherCaption, this);
    cmdOtherHall->setObjectName(QStringLiteral("cmdOtherHall"));
    cmdOtherHall->setToolTip(m_Hall.otherToolTip);
    m_Controls->addWidget(chkNameOrder);
    m_Controls->addStretch(1);
    m_Controls->addWidget(cmdRequirements);
    m_Controls->addWidget(cmdOtherHall);

    connectCheck(chkNameOrder, [this] {
        m_NameOrder = chkNameOrder->isChecked() ? 1 : 0;
        if (m_Ready != 1)
            return;
        platform::setMousePointer(platform::MousePointer::Hourglass);
        Fill_Members();
        platform::setMousePointer(platform::MousePointer::Default);
    });
    platform::connectHandler(cmdRequirements, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9, 0);
        c::g_ViewerIconID = 100;
        c::g_ViewerDocKind = 0;
        c::Show_Datafile_Document(m_Hall.designedCaption + QLatin1String(" Induction Requirements"),
                                  m_Hall.requirementsKey, 100);
    });
    platform::connectHandler(cmdOtherHall, &QPushButton::clicked, this, [this] {
        c::Play_Sound(9, 0);
        // The other hall opens in this one's mode and for the same school, and cannot open this one again.
        const int mode = m_OneTeam ? -1 : 0;
        c::g_HOFFromTeam = mode;
        c::g_NFLHOFFromTeam = mode;
        QWidget *other = c::createWindow(m_Hall.otherWindow);
        auto *dialog = qobject_cast<QDialog *>(other);
        if (!dialog) {
            delete other;
            return;
        }
        if (auto *back = dialog->findChild<QPushButton *>(QStringLiteral("cmdOtherHall")))
            back->hide();
        platform::showModal(dialog);
        delete dialog;
    });
}

void HallOfFameWindow::Load_Window()
{
    body()->addLayout(m_Controls);
    m_ExportOn = core::Read_Datafile_Registry(m_Hall.exportKey) == QLatin1String("1");
    m_NameOrder = c::Read_Setting(QStringLiteral("Options"), QStringLiteral("RosterLastFirst")) == QLatin1String("1")
                      ? 1
                      : 0;
    // Setting the box at load is silent: the check box sounds only once the window is loaded.
    chkNameOrder->setChecked(m_NameOrder == 1);
    if (!m_OneTeam)
        m_Caption = m_Hall.designedCaption + m_Hall.place;
}

void HallOfFameWindow::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    if (!m_ExportOn) {
        // Without the switch the toolbar holds the web link alone.
        for (int i = toolbar->buttons().count(); i >= 1; --i)
            toolbar->buttons().item(i).setVisible(false);
    } else {
        addToolbarSeparator(toolbar);
    }
    platform::ToolButton www =
        addToolbarButton(toolbar, QStringLiteral("www"), c::toolimage::WebLink, m_Hall.webToolTip);
    www.setTag(core::Read_Datafile_Registry(m_Hall.webKey));
}

void HallOfFameWindow::Save_Settings()
{
    c::Write_Setting(QStringLiteral("Options"), QStringLiteral("RosterLastFirst"), m_NameOrder);
}

void HallOfFameWindow::fillMembers(const QString &allQuery, const QString &oneTeamQuery,
                                   const std::function<void(platform::db::Recordset &, platform::ListItem)> &addRow)
{
    beginFill();
    if (m_OneTeam) {
        m_Caption = c::g_FilterTeamName + m_Hall.famers;
        platform::setWindowTitleText(this, m_Caption);
    }
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(m_OneTeam ? oneTeamQuery : allQuery);
    if (m_OneTeam)
        q.setParameter(QStringLiteral("Team"), c::g_FilterTeamName);
    fillList(lsvMain, q, addRow);
    lsvMain->columnHeaders().item(1).setText(memberHeader());
    if (m_OneTeam) {
        m_Caption += QLatin1String(" (") + QString::number(lsvMain->listItems().count()) + QLatin1Char(')');
        platform::setWindowTitleText(this, m_Caption);
    }
}

QString HallOfFameWindow::memberHeader() const
{
    return m_NameOrder == 1 ? QStringLiteral("Member  (Last, First)") : QStringLiteral("Member  (First Last)");
}

QString HallOfFameWindow::quotedNickname(const QVariant &nickname)
{
    const QString n = nickname.isNull() ? QString() : nickname.toString();
    if (n.isEmpty() || n == QLatin1String("ZZ"))
        return QString();
    return QLatin1Char('"') + n + QLatin1Char('"');
}

void HallOfFameWindow::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("www"))
        c::openInBrowser(tbrExportCopy->buttons().item(key).tag());
}

} // namespace vtx::history
