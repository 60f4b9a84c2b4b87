/*
 * Runs a window from its load to its close, calling the derived window's steps in a fixed order.
 * The constructor only sets the kind and the Close button; Form_Load must follow once the derived
 * object is complete, because it calls virtuals the derived class supplies. Controls reach the
 * screen through three rows made on first request, and whatever the window left out of a layout is
 * placed after its own load step and before the fill. On closing, Form_QueryUnload saves while the
 * window's state is intact, and Form_Unload then clears it.
 */
#include "frames/ListWindow.h"

#include "frames/ReadScope.h"
#include "frames/RichTextPane.h"

#include "core/Placement.h"
#include "core/SoundEvents.h"
#include "core/StatusBar.h"
#include "core/Toolbars.h"
#include "platform/ui/Chart.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/StepAside.h"
#include "platform/ui/ToolBar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::frames {

using platform::MousePointer;
using platform::setMousePointer;

ListWindow::ListWindow(const QString &name, QWidget *parent) : ListWindow(name, Kind::List, parent) {}

ListWindow::ListWindow(const QString &name, Kind kind, QWidget *parent) : ListFrame(name, parent), m_Kind(kind)
{
    if (kind == Kind::Modeless) {
        setModal(false);
        platform::stepAsideWhileModal(this);
    }
    // The other kinds leave before bottomRow() is called, since that call would give the window a
    // layout.
    if (kind != Kind::List)
        return;
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close Window"));
    bottomRow()->addWidget(cmdClose);
    platform::connectHandler(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void ListWindow::makeLayout()
{
    // m_body doubles as the sign that the rows exist. Qt refuses a second top-level layout on a
    // widget, so this must run once.
    if (m_body)
        return;
    auto *main = new QVBoxLayout(this);
    m_top = new QHBoxLayout;
    m_body = new QVBoxLayout;
    m_bottom = new QHBoxLayout;
    main->addLayout(m_top);
    main->addLayout(m_body, 1);
    main->addLayout(m_bottom);
    // The stretch is the first item of its row: addWidget puts a control to its right,
    // insertWidget at 0 to its left.
    m_top->addStretch(1);
    m_bottom->addStretch(1);
}

QVBoxLayout *ListWindow::body()
{
    makeLayout();
    return m_body;
}

void ListWindow::placeBeside(platform::ListView *list, QWidget *part)
{
    auto *row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addWidget(part, 1);
    body()->addLayout(row, 1);
}

QHBoxLayout *ListWindow::topRow()
{
    makeLayout();
    return m_top;
}

QHBoxLayout *ListWindow::bottomRow()
{
    makeLayout();
    return m_bottom;
}

QString ListWindow::loadingText() const
{
    return QStringLiteral("Loading ") + caption() + QStringLiteral("...");
}

void ListWindow::Form_Load()
{
    // A datafile that fails while the window loads is said once, and the window opens with what it read.
    ReadScope reads(this);
    setMousePointer(MousePointer::Hourglass);
    // Stays 0 through the fills and the placement, so that handlers answering them can tell the
    // window is not ready.
    m_Ready = 0;
    // A window whose own steps failed may lack what its fills use: it opens with its lists empty.
    const bool loaded = guardRead(this, [this] { Load_Window(); });
    // The caption is asked for after Load_Window, so it may depend on what that step read.
    platform::setWindowTitleText(this, caption());
    core::Show_Status_Text(loadingText());
    core::Show_Progress(10);
    if (m_IconID != 0)
        setWindowIcon(core::Load_Res_Icon(m_IconID));

    if (m_Kind == Kind::List && m_StandardToolbar) {
        platform::ToolBar *bar = addStandardToolbar(m_PrintButtons);
        topRow()->insertWidget(0, bar);
        Add_Toolbar_Buttons(bar);
    }
    core::Show_Progress(20);

    initLists();
    // The other kinds are left out, as placing a control would call for the rows.
    if (m_Kind == Kind::List)
        placeUnplaced();
    core::Show_Progress(40);

    if (loaded)
        guardRead(this, [this] { Fill_Lists(); });
    core::Show_Progress(90);

    if (m_Sizable)
        core::Window_Size_Restore(this);
    core::Window_Position_Restore(this, m_PlaceAtCorner);

    core::Show_Progress(100);
    m_Ready = 1;
    setMousePointer(MousePointer::Default);
    core::Play_Sound(10, 0);
}

void ListWindow::placeUnplaced()
{
    const auto layouts = findChildren<QLayout *>();
    // indexOf sees only a layout's own items, so nested layouts are each asked. The answer is
    // live: a control added further down counts as placed from then on.
    auto placed = [&](QWidget *w) {
        for (QLayout *l : layouts)
            if (l->indexOf(w) >= 0)
                return true;
        return false;
    };
    // Web-link toolbars follow the standard toolbar.
    int at = 1;
    // With only the standard toolbar at 0, two link toolbars land at 1 and 2 and push the stretch
    // to 3.
    for (platform::ToolBar *bar : std::as_const(tbrURL))
        if (bar && !placed(bar))
            topRow()->insertWidget(at++, bar);
    if (picCont && !placed(picCont)) {
        topRow()->addWidget(lblYear);
        topRow()->addWidget(picCont);
    }
    // Direct children only: the text box inside a RichTextPane stays in the pane's own layout.
    // Controls of other types are left where they are.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || placed(w) || w == lblYear)
            continue;
        if (qobject_cast<platform::ListView *>(w) || qobject_cast<platform::Chart *>(w) ||
            qobject_cast<RichTextPane *>(w))
            body()->addWidget(w, 1);
    }
}

// The close is never refused here. The hourglass set here is put back by Form_Unload.
bool ListWindow::Form_QueryUnload()
{
    hide();
    setMousePointer(MousePointer::Hourglass);
    core::Window_Position_Save(this);
    if (m_Sizable)
        core::Window_Size_Save(this);
    Save_Settings();
    return true;
}

void ListWindow::Form_Unload()
{
    core::Play_Sound(11, 0);
    unhookYearBox();
    Clear_Module_Variables();
    setMousePointer(MousePointer::Default);
}

} // namespace vtx::frames
