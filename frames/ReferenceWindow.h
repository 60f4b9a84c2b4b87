#pragma once
// The frame of the reference, poll and history windows: a list window (ListWindow: the one toolbar, sort
// protocol, year picker and print and export path of the program) that is a fixed dialog keeping only its
// position, prints and exports its title as given, and highlights only the first row of the favourite
// team in a fill. Esc presses the Close button, with its sound, unless the window previews keys
// (m_KeyPreview), when it closes at once.
//
//   class frmAllTime : public frames::ReferenceWindow {
//       frmAllTime() : ReferenceWindow(QStringLiteral("frmAllTime")) {
//           lsvMain = addList(QStringLiteral("lsvMain"), kColumns, 6, [this] { Fill_All_Time_Records(); }); }
//       QString caption() const override { ... }
//       void Fill_Lists() override { Fill_All_Time_Records(); }
//   };

#include "frames/ListWindow.h"

class QLabel;

namespace vtx::frames {

class ReferenceWindow : public ListWindow {
    Q_OBJECT
public:
    // The footnote under the lists; hidden while empty.
    QLabel *lblFootnote = nullptr;

protected:
    explicit ReferenceWindow(const QString &name, QWidget *parent = nullptr);

    // The wallpaper button after "printpreview", in the windows that have one.
    bool m_WallpaperButton = false;
    // Further buttons of the window after the standard ones.
    virtual void Add_Window_Buttons(platform::ToolBar *toolbar) { Q_UNUSED(toolbar); }

    // A fill starts: the favourite team has not been seen yet.
    void beginFill() { m_FavoriteSeen = false; }
    // The first row of the favourite team in this fill is highlighted, later rows of it are not.
    void markFirstFavorite(platform::ListItem item, int teamId);
    // Column_Width_Fill of the list's stretched (1-based) column for `visibleRows` rows.
    void stretchColumn(platform::ListView *list, int column, int visibleRows);
    void setFootnote(const QString &text);
    // A footnote naming the datafile's rows (a conference, a team) keeps to its three lines, whatever the
    // names hold: longer, it is cut short there with "...", whole in its tool tip.
    void keepFootnoteToItsLines();

    void Add_Toolbar_Buttons(platform::ToolBar *toolbar) final;
    void showEvent(QShowEvent *event) override;

private:
    bool m_FavoriteSeen = false;
};

} // namespace vtx::frames
