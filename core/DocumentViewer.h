#pragma once
// What the openers put into the document viewer frmBoxScore without including it: the viewer window
// implements this beside being a dialog, and core fills it through it.

#include <QString>

namespace vtx::core {

class DocumentViewer {
public:
    virtual ~DocumentViewer() = default;
    // The box rtfBoxScore: a rich-text document in its own fonts, or plain text.
    virtual void setDocumentRTF(const QString &rtf) = 0;
    virtual void setDocumentText(const QString &text) = 0;
    // The footnote label lblFootnote.
    virtual void setFootnote(const QString &text) = 0;
};

} // namespace vtx::core
