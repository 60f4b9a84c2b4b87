#pragma once
// A window on the list frame: the load and close sequence every window runs. A derived window states its
// caption, icon, columns, queries and sort fields and writes its fills; the rest is here. Its kind says
// what else the frame gives it:
//   Kind::List         the standard toolbar and a Close button above and below its lists (the default);
//                      without a list it prints and exports what setPrintTarget() names;
//   Kind::OwnToolbars  no standard toolbar, no Close button and no layout: the window places its own
//                      controls and toolbars (toolbarButtonClick still reaches the frame's actions);
//   Kind::Modeless     only the sounds and the placement: not modal, no toolbar, no Close button; it
//                      steps aside while a modal window of the program is open.
//
//   class frmThisWeeksGames : public frames::ListWindow {
//       frmThisWeeksGames() : ListWindow(QStringLiteral("frmThisWeeksGames")) {
//           lsvMain = addList(QStringLiteral("lsvMain"), kColumns, 0, [this] { Fill_Games(); }); }
//       QString caption() const override { return QStringLiteral("This Week's Games"); }
//       void Fill_Lists() override { Fill_Games(); }
//   };
//   registerWindow("frmThisWeeksGames", [] { return ListWindow::create<frmThisWeeksGames>(); });

#include "frames/ListFrame.h"

#include <utility>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace vtx::frames {

class ListWindow : public ListFrame {
    Q_OBJECT
public:
    enum class Kind { List, OwnToolbars, Modeless };

    // Makes the window and runs its load, as a window factory does.
    template <class W, class... Args> static W *create(Args &&...args)
    {
        auto *w = new W(std::forward<Args>(args)...);
        w->Form_Load();
        return w;
    }

    // The load sequence: hourglass, the window's own steps, caption, status text, progress, icon,
    // toolbar, lists, fill, placement, then the load-complete flag and the open sound.
    void Form_Load();

    QPushButton *cmdClose = nullptr;

protected:
    explicit ListWindow(const QString &name, QWidget *parent = nullptr);
    ListWindow(const QString &name, Kind kind, QWidget *parent = nullptr);
    Kind kind() const { return m_Kind; }

    // ---- what the window states ----
    virtual QString caption() const = 0;
    // Status text while loading; default "Loading <caption>...".
    virtual QString loadingText() const;
    int m_IconID = 0;              // the window's icon resource
    bool m_Sizable = false;        // restores and saves its size too
    bool m_PrintButtons = true;    // "print" and "printpreview" after "export" and "copy"
    bool m_StandardToolbar = true; // false: a list window without a toolbar
    bool m_PlaceAtCorner = false;  // first opened in the work area's bottom-right corner

    // ---- the window's own steps ----
    // Before anything is shown: read the module variables, build controls, set up the year picker.
    virtual void Load_Window() {}
    // Extra toolbar buttons after the standard ones (separators included); a window of its own
    // toolbars is given none.
    virtual void Add_Toolbar_Buttons(platform::ToolBar *toolbar) { Q_UNUSED(toolbar); }
    // The fill routines of every list.
    virtual void Fill_Lists() = 0;
    // At QueryUnload, after the position: the window's own settings.
    virtual void Save_Settings() {}
    // At Unload: the module variables the window resets.
    virtual void Clear_Module_Variables() {}

    // Lists and other controls not placed in a layout of their own go into body(), top to bottom. The
    // rows are made when first asked for.
    QVBoxLayout *body();
    // A chart or rich-text pane beside a list (at its right) in one row of body(); made before the list
    // and not placed, it goes above the list.
    void placeBeside(platform::ListView *list, QWidget *part);
    QHBoxLayout *topRow();
    QHBoxLayout *bottomRow();

    bool Form_QueryUnload() override;
    void Form_Unload() override;

private:
    void makeLayout();
    void placeUnplaced();

    Kind m_Kind = Kind::List;
    QVBoxLayout *m_body = nullptr;
    QHBoxLayout *m_top = nullptr;
    QHBoxLayout *m_bottom = nullptr;
};

} // namespace vtx::frames
