#pragma once
// A rich-text pane: a box of rich text (read-only or editable) that is a window's export, copy and print
// target, and the notes box that a check box shows or hides (the key to a list's abbreviations).
//
//   auto *key = new RichTextPane(this);
//   key->showDatafileDocument(QStringLiteral("TEAMSTATMONSTER_KEY"));
//   auto *chkKey = key->addShowSwitch(QStringLiteral("&Show key"), tip, this); // hidden until checked
//   key->toolbarAction(QStringLiteral("export"));                         // the frame's dispatch

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QTextEdit;

namespace vtx::frames {

class RichTextPane : public QWidget {
    Q_OBJECT
public:
    explicit RichTextPane(QWidget *parent = nullptr);

    QTextEdit *rtbText = nullptr;

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // The box's document from RTF; text that is not RTF shows as plain words. False when it was not RTF.
    bool setRtf(const QByteArray &rtf);
    QByteArray rtf() const;
    // A rich-text document of the datafile's key/value table, shown as stored; a missing key leaves the box
    // empty.
    void showDatafileDocument(const QString &key);

    // The export dialog's title ("Export" unless set) and the document's title (the window's caption unless
    // set); rawTitle -1 prints the title as given, 0 adds the datafile's date.
    void setTitles(const QString &dialogTitle, const QString &documentTitle, int rawTitle = -1);
    QString documentTitle() const;

    // The frame's toolbar keys: "export" (the RTF export dialog), "copy" (rich text and its plain text to
    // the clipboard), "print" and "printpreview" (the print job). False for a key the pane does not take.
    bool toolbarAction(const QString &key);
    // A window's frame passes its own document title and title mode; without them the pane's own serve.
    void exportTo(int mode, const QString &title = QString()); // 1 to a file, 2 to the clipboard
    void print(int preview, const QString &title = QString(), std::optional<int> rawTitle = {}); // -1 preview

    // A check box that shows the pane when checked and hides it when not; the pane starts hidden. The tip
    // says what a click will do. Its click sound plays once `ready` says the window has loaded.
    QCheckBox *addShowSwitch(const QString &caption, const QString &toolTip, QWidget *parent,
                             std::function<bool()> ready = {});

signals:
    // The pane was shown or hidden by its switch (the window resizes its list then).
    void shownChanged(bool shown);

private:
    QString m_dialogTitle = QStringLiteral("Export");
    QString m_documentTitle;
    int m_rawTitle = -1;
};

} // namespace vtx::frames
