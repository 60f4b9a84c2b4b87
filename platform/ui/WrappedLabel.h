#pragma once
// A word-wrapped label for long notes. QLabel shapes its whole text again for every width a layout
// asks about and on every paint; this one measures its words once per text and font and breaks lines
// by those measures, so a window with several long notes does not pay for their text many times over.
// Lines break at spaces and at "\n" ("\r\n"); a word wider than the label keeps a line of its own. The
// text is drawn from the top left.

#include <QLabel>

#include <vector>

namespace vtx::platform {

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where each line of the text starts and how long it is, at a width of text room.
    struct Line {
        int paragraph;
        int start;
        int length;
        qreal indent = 0; // the paragraph's leading blanks, kept on each of its lines
    };
    std::vector<Line> linesAt(int room) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Word {
        int start;   // first character in its paragraph
        int end;     // one past its last character, spaces after it not counted
        qreal left;  // x where it starts
        qreal right; // x where it ends
    };
    struct Paragraph {
        QString text;
        std::vector<Word> words;
    };

    // Measures the words again when the text or font changed since.
    void measure() const;
    int textRoom(int widgetWidth) const;
    int extraWidth() const;
    int extraHeight() const;

    mutable QString m_Text;
    mutable QFont m_Font;
    mutable bool m_Measured = false;
    mutable std::vector<Paragraph> m_Paragraphs;
    mutable qreal m_LineHeight = 0;
    mutable qreal m_Ascent = 0;
    mutable qreal m_Widest = 0;        // the widest paragraph on one line
    mutable qreal m_WidestWord = 0;
};

} // namespace vtx::platform
