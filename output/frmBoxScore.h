#pragma once
// The document viewer: box scores, song lyrics and the documents the datafile carries, read-only, with
// export, copy, print, print preview and, for lyrics and box scores, larger and smaller type. Callers set
// g_ViewerIconID and g_ViewerDocKind, make the window, set its caption and text and show it modally.

#include "core/DocumentViewer.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class QTextEdit;

namespace vtx::platform {
class ToolBar;
class ToolButton;
} // namespace vtx::platform

namespace vtx::output {

class frmBoxScore : public QDialog, public core::DocumentViewer {
    Q_OBJECT
public:
    explicit frmBoxScore(QWidget *parent = nullptr);
    ~frmBoxScore() override;

    void Form_Load();

    void setDocumentRTF(const QString &rtf) override;
    void setDocumentText(const QString &text) override;
    void setFootnote(const QString &text) override;

    QTextEdit *rtfBoxScore = nullptr;
    QWidget *picFooter = nullptr;
    QLabel *lblFootnote = nullptr;
    platform::ToolBar *tbrCopy = nullptr;
    QPushButton *cmdClose = nullptr;
    QStatusBar *barStatus = nullptr;

    // The text size of lyrics and box scores, in points.
    int fontSize() const { return m_FontSize; }

protected:
    void done(int result) override;

private:
    void tbrCopy_ButtonClick(const platform::ToolButton &button);
    void applyFont();

    int m_Ready = 0;
    int m_DocKind = 0;
    int m_FontSize = 9;
    bool m_closed = false;
};

} // namespace vtx::output
