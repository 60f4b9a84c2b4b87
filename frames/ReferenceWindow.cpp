#include "frames/ReferenceWindow.h"

#include "core/ListViews.h"
#include "core/globals.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/WrappedLabel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace vtx::frames {

namespace {
constexpr int kFootnoteLines = 3;
}

ReferenceWindow::ReferenceWindow(const QString &name, QWidget *parent) : ListWindow(name, parent)
{
    // A fixed dialog without minimise and maximise buttons and without a task-bar button of its own.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_Sizable = false;
    // Titles go to print and export as the window gives them.
    m_RawTitle = -1;
    // Its lines are found once per text rather than at every width the layout tries.
    lblFootnote = new platform::WrappedLabel(this);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    lblFootnote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = lblFootnote->font();
    small.setPointSizeF(7);
    lblFootnote->setFont(small);
    // The window keeps one size whatever its rows' footnote says: the footnote keeps the room of three
    // lines, shown or not.
    platform::keepLines(lblFootnote, kFootnoteLines);
    platform::keepRoomWhenHidden(lblFootnote);
    lblFootnote->hide();
    bottomRow()->insertWidget(0, lblFootnote, 1);
    // The footnote takes the row's spare width, not the stretch before the Close button.
    bottomRow()->setStretch(1, 0);
}

void ReferenceWindow::Add_Toolbar_Buttons(platform::ToolBar *toolbar)
{
    if (m_WallpaperButton) {
        addToolbarSeparator(toolbar);
        addWallpaperButton(toolbar);
    }
    Add_Window_Buttons(toolbar);
}

void ReferenceWindow::markFirstFavorite(platform::ListItem item, int teamId)
{
    if (m_FavoriteSeen || item.isNull() || teamId == 0 || teamId != core::g_FavoriteTeamID)
        return;
    m_FavoriteSeen = true;
    markFavoriteTeam(item, teamId, false);
}

void ReferenceWindow::stretchColumn(platform::ListView *list, int column, int visibleRows)
{
    core::Column_Width_Fill(this, list, column, visibleRows, 0);
}

void ReferenceWindow::setFootnote(const QString &text)
{
    lblFootnote->setText(text);
    lblFootnote->setVisible(!text.isEmpty());
}

void ReferenceWindow::keepFootnoteToItsLines()
{
    static_cast<platform::WrappedLabel *>(lblFootnote)->setMostLines(kFootnoteLines);
}

void ReferenceWindow::showEvent(QShowEvent *event)
{
    // None of these windows is sizable: the size the layout gives is the size it keeps.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    ListWindow::showEvent(event);
}

} // namespace vtx::frames
