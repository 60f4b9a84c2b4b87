#pragma once
// The modal list window: the list frame plus the load and close sequence every such window runs, a
// Close button and the standard toolbar. A derived window states its caption, icon, columns, queries
// and sort fields and writes its fills; the rest is here.
//
//   class frmThisWeeksGames : public output::ListWindow {
//       frmThisWeeksGames() : ListWindow(QStringLiteral("frmThisWeeksGames")) {
//           lsvMain = addList(QStringLiteral("lsvMain"), kColumns, 0, [this] { Fill_Games(); }); }
//       QString caption() const override { return QStringLiteral("This Week's Games"); }
//       void Fill_Lists() override { Fill_Games(); }
//   };
//   registerWindow("frmThisWeeksGames", [] { return ListWindow::create<frmThisWeeksGames>(); });

#include "output/ListFrame.h"

#include <utility>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace vtx::output {

class ListWindow : public ListFrame {
    Q_OBJECT
public:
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

    // ---- what the window states ----
    virtual QString caption() const = 0;
    // Status text while loading; default "Loading <caption>...".
    virtual QString loadingText() const;
    int m_IconID = 0;           // the window's icon resource
    bool m_Sizable = false;     // restores and saves its size too
    bool m_PrintButtons = true; // "print" and "printpreview" after "export" and "copy"

    // ---- the window's own steps ----
    // Before anything is shown: read the module variables, build controls, set up the year picker.
    virtual void Load_Window() {}
    // Extra toolbar buttons after the standard ones (separators included).
    virtual void Add_Toolbar_Buttons(platform::ToolBar *toolbar) { Q_UNUSED(toolbar); }
    // The fill routines of every list.
    virtual void Fill_Lists() = 0;
    // At QueryUnload: the window's own settings.
    virtual void Save_Settings() {}
    // At Unload: the module variables the window resets.
    virtual void Clear_Module_Variables() {}

    // Lists and other controls not placed in a layout of their own go into body(), top to bottom.
    QVBoxLayout *body() const { return m_body; }
    QHBoxLayout *topRow() const { return m_top; }
    QHBoxLayout *bottomRow() const { return m_bottom; }

    void done(int result) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_QueryUnload();
    void Form_Unload();
    void placeUnplaced();

    QVBoxLayout *m_body = nullptr;
    QHBoxLayout *m_top = nullptr;
    QHBoxLayout *m_bottom = nullptr;
    bool m_Unloaded = false;
};

} // namespace vtx::output
