#pragma once
// The toolbar the windows build at run time: buttons with keys, tags, tool tips and pictures from a bound
// image list; check buttons and button groups that stay pressed; drop-down buttons whose arrow opens a
// menu; separators. Button indexes are 1-based and count separators, as the windows expect.

#include <QPointer>
#include <QString>
#include <QToolBar>

class QAction;
class QActionGroup;
class QMenu;

namespace vtx::platform {

class ImageList;
class ToolBar;

enum class ButtonStyle { Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, PlaceHolder = 4, DropDown = 5 };

class ToolButton {
public:
    ToolButton() = default;
    bool isNull() const;
    int index() const;
    ToolBar *toolBar() const { return m_bar; }
    QAction *action() const { return m_action; }

    QString key() const;
    ButtonStyle style() const;
    QString caption() const;
    void setCaption(const QString &caption);
    // As the windows write it: "&&" shows as one ampersand.
    QString toolTipText() const;
    void setToolTipText(const QString &text);
    QString tag() const;
    void setTag(const QString &tag);
    // A picture of the toolbar's image list, from 1; 0 for none.
    int image() const;
    void setImage(int index);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);
    // The pressed state of check and group buttons; a group keeps one button pressed.
    bool pressed() const;
    void setPressed(bool pressed);
    // The menu a drop-down button's arrow opens; without one the arrow only reports the drop-down.
    QMenu *dropDownMenu() const;
    void setDropDownMenu(QMenu *menu);

private:
    friend class ToolBar;
    friend class ToolButtons;
    ToolButton(ToolBar *bar, QAction *action) : m_bar(bar), m_action(action) {}
    QPointer<ToolBar> m_bar;
    QPointer<QAction> m_action;
};

class ToolButtons {
public:
    int count() const;
    ToolButton add(const QString &key = {}, const QString &caption = {}, ButtonStyle style = ButtonStyle::Default,
                   int image = 0);
    // A null button when there is none.
    ToolButton item(int index) const;
    ToolButton operator[](int index) const { return item(index); }
    ToolButton item(const QString &key) const;
    void clear();

private:
    friend class ToolBar;
    explicit ToolButtons(ToolBar *bar) : m_bar(bar) {}
    ToolBar *m_bar;
};

class ToolBar : public QToolBar {
    Q_OBJECT
    Q_PROPERTY(vtx::platform::ImageList *imageList READ imageList WRITE setImageList)
    Q_PROPERTY(vtx::platform::ImageList *hotImageList READ hotImageList WRITE setHotImageList)
public:
    enum class TextAlignment { Bottom, Right };

    explicit ToolBar(QWidget *parent = nullptr);
    ~ToolBar() override;

    ToolButtons buttons() { return ToolButtons(this); }

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    ImageList *imageList() const;
    void setImageList(ImageList *images);
    ImageList *hotImageList() const;
    void setHotImageList(ImageList *images);

    TextAlignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(TextAlignment alignment);

    // Pictures drawn at this size whatever the image list's cells (an empty size follows the cells).
    void setShownIconSize(const QSize &size);

    // A toolbar whose buttons come later, with the window's data, is as tall from the start as a button
    // of this style (and caption) at its picture size: the room it takes stays when they come.
    void keepButtonHeight(ButtonStyle style = ButtonStyle::Default, const QString &caption = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void buttonClick(vtx::platform::ToolButton button);
    // The arrow of a drop-down button, just before its menu (if any) opens.
    void buttonDropDown(vtx::platform::ToolButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ToolButton;
    friend class ToolButtons;
    struct Button;
    Button *buttonOf(const QAction *action) const;
    int indexOf(const QAction *action) const;
    ToolButton addButton(const QString &key, const QString &caption, ButtonStyle style, int image);
    void clearButtons();
    void removeButton(Button *button);
    void measureKeptHeight();
    void refreshIcon(Button &button);
    void refreshIcons();
    void refreshButtonStyle(Button &button);
    void refreshWords(Button &button);

    QList<Button *> m_buttons;
    QString m_tag;
    QPointer<ImageList> m_images;
    QPointer<ImageList> m_hotImages;
    TextAlignment m_textAlignment = TextAlignment::Bottom;
    QSize m_shownIconSize;
    bool m_keepsButtonHeight = false;
    ButtonStyle m_keptStyle = ButtonStyle::Default;
    QString m_keptCaption;
    int m_keptHeight = 0;
};

} // namespace vtx::platform
