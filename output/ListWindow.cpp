#include "output/ListWindow.h"

#include "core/Placement.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ToolBar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::output {

using platform::MousePointer;
using platform::setMousePointer;

ListWindow::ListWindow(const QString &name, QWidget *parent) : ListFrame(name, parent)
{
    auto *main = new QVBoxLayout(this);
    m_top = new QHBoxLayout;
    m_body = new QVBoxLayout;
    m_bottom = new QHBoxLayout;
    main->addLayout(m_top);
    main->addLayout(m_body, 1);
    main->addLayout(m_bottom);
    m_top->addStretch(1);
    m_bottom->addStretch(1);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close Window"));
    // Enter belongs to the lists (a game row's Enter opens the matchup), not to a default button.
    cmdClose->setAutoDefault(false);
    m_bottom->addWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

QString ListWindow::loadingText() const
{
    return QStringLiteral("Loading ") + caption() + QStringLiteral("...");
}

void ListWindow::Form_Load()
{
    setMousePointer(MousePointer::Hourglass);
    m_Ready = 0;
    Load_Window();
    setWindowTitle(caption());
    core::Show_Status_Text(loadingText());
    core::Show_Progress(10);
    if (m_IconID != 0)
        setWindowIcon(core::Load_Res_Icon(m_IconID));

    platform::ToolBar *bar = addStandardToolbar(m_PrintButtons);
    m_top->insertWidget(0, bar);
    Add_Toolbar_Buttons(bar);
    core::Show_Progress(20);

    initLists();
    placeUnplaced();
    core::Show_Progress(40);

    Fill_Lists();
    core::Show_Progress(90);

    if (m_Sizable)
        core::Window_Size_Restore(this);
    core::Window_Position_Restore(this, false);

    core::Show_Progress(100);
    m_Ready = 1;
    setMousePointer(MousePointer::Default);
    core::Play_Sound(10, 0);
}

void ListWindow::placeUnplaced()
{
    const auto layouts = findChildren<QLayout *>();
    auto placed = [&](QWidget *w) {
        for (QLayout *l : layouts)
            if (l->indexOf(w) >= 0)
                return true;
        return false;
    };
    if (picCont && !placed(picCont)) {
        m_top->addWidget(lblYear);
        m_top->addWidget(picCont);
    }
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || placed(w) || w == lblYear)
            continue;
        if (qobject_cast<platform::ListView *>(w))
            m_body->addWidget(w, 1);
    }
}

void ListWindow::Form_QueryUnload()
{
    hide();
    setMousePointer(MousePointer::Hourglass);
    Save_Settings();
    core::Window_Position_Save(this);
    if (m_Sizable)
        core::Window_Size_Save(this);
}

void ListWindow::Form_Unload()
{
    core::Play_Sound(11, 0);
    unhookYearBox();
    Clear_Module_Variables();
    setMousePointer(MousePointer::Default);
}

void ListWindow::done(int result)
{
    if (!m_Unloaded) {
        m_Unloaded = true;
        Form_QueryUnload();
        Form_Unload();
    }
    ListFrame::done(result);
}

void ListWindow::reject()
{
    // Esc and the Close button: the button's sound, then the close.
    core::Play_Sound(9, 0);
    done(Rejected);
}

void ListWindow::closeEvent(QCloseEvent *event)
{
    // The window's close box closes without the button sound.
    if (!m_Unloaded)
        done(Rejected);
    event->accept();
}

} // namespace vtx::output
