#pragma once
// A rich-text box that also takes rich text as word processors put it on the clipboard or drop it
// (text/rtf, application/rtf): read by the same reader as an RTF file, and inserted at the caret with what
// the box keeps of its formatting. Whatever is pasted or dropped keeps to the limits of TextLimits.h: beyond
// them its words go in plain, or nothing goes in and the user is told; a paragraph too long is broken into
// shorter ones and the user is told; pictures it names are left out.

#include <QTextEdit>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;

namespace vtx::platform::rtf {

class RtfTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RtfTextEdit(QWidget *parent = nullptr);

    // Whether the data holds rich text of a word processor that this box reads.
    static bool holdsRtf(const QMimeData *data);

    // A text the box shows in place of content (an invitation to type): while the box holds it alone,
    // whatever is pasted or dropped replaces it whole, wherever it lands.
    void setStandInText(const QString &text) { m_standIn = text; }

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    // Text the drop would refuse is refused while it is dragged over the box, so that the source is never
    // told it will go in.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    // A drop whose text does not go in is refused to its source: a source told that its text moved would
    // delete it.
    void dropEvent(QDropEvent *event) override;

private:
    // Whether the text went in; false when it was refused (and the user told why) or there was none.
    bool insert(const QMimeData *source);
    // Whether insert() would find text to put in, by the sizes and limits it checks before it reads.
    bool mayTakeIn(const QMimeData *source) const;

    bool m_inserted = false; // what the last insert from the clipboard or a drop did
    QString m_standIn;
    // The data of the drag over the box and whether it may go in, judged once as it comes.
    const QMimeData *m_dragData = nullptr;
    bool m_dragTakesIn = false;
};

} // namespace vtx::platform::rtf
