#pragma once
// A word-wrapped label for long notes. QLabel shapes its whole text again for every width a layout
// asks about and on every paint; this one finds each paragraph's breaks once per text and font and keeps the
// lines of the last widths, so a window with several long notes does not pay for their text many times
// over. Lines break where the text layout breaks whole shaped lines (at spaces, after hyphens) and at
// "\n" ("\r\n"); a word wider than the label keeps a line of its own. The text is drawn from the top left
// unless the label is aligned otherwise.
//
// A text from a datafile may run to thousands of characters: the label shows at most as many lines as half
// the work area holds (or as set), and asks for no more than a quarter of its width for its
// widest word. A text cut short there (lines left over, or a word wider than the label) ends its last
// shown line with "..." and shows whole in the tool tip. Only what its lines can show is laid out: a word
// wider than the work area is kept to a little more than that width and ends in "...", the paragraphs past
// the lines shown are left out, and at each width a paragraph is laid out only as far as its shown lines
// and one more reach.

#include <QLabel>
#include <QFont>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vtx::platform {

class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where each line of the text starts and how long it is, at a width of text room: in the paragraph as
    // measured, which for a text cut short is the part of it that can show.
    struct Line {
        int paragraph;
        int start;
        int length;
        qreal indent = 0; // the paragraph's leading blanks, kept on each of its lines
    };
    const std::vector<Line> &linesAt(int room) const;

    // The most lines shown; 0 for as many as half the work area holds.
    void setMostLines(int lines);
    int mostLines() const;
    // How many lines a label `height` pixels high shows whole in its font, its margins counted (one at least).
    int linesWithin(int height) const;
    // Whether the text is drawn cut short at the label's width, its whole in the tool tip.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Paragraph {
        QString text;    // as much of it as can show
        int blanks = 0;  // leading blanks
        qreal indent = 0; // their width
        // Where a line may end (after the last character of each unbreakable part) and about how wide the
        // text before it is, counted a character at a time.
        std::vector<std::pair<int, qreal>> breaks;
        qreal widestPart = 0; // the widest unbreakable part, counted so
    };
    // A text shaped in a font, shared by every label showing that text in that font: a window opened
    // again shows the same notes, and their lines are found once a run.
    struct Measured {
        QFont font;
        std::vector<Paragraph> paragraphs;
        qreal lineHeight = 0; // ascent and descent, without the leading
        qreal leading = 0;
        qreal ascent = 0;
        qreal widest = 0; // the widest paragraph on one line
        qreal widestWord = 0;
        bool shortened = false; // characters left out that would not show
        // The lines at the widths asked lately: a layout asks at several widths in turn.
        std::map<int, std::vector<Line>> linesAt;
    };
    static std::shared_ptr<Measured> measured(const QString &text, const QFont &font, int mostLines, int widest);

    // Measures the words again when the text, font or room changed since.
    void measure() const;
    int textRoom(int widgetWidth) const;
    int extraWidth() const;
    int extraHeight() const;
    // Where a line starts under the one ending at above: after the font's leading, on a whole pixel, as
    // the text layout of every other label sets its lines.
    qreal nextLineTop(qreal above) const;

    // The text of a shown line: the paragraph's part, or for the last line shown of a cut text, the rest
    // of the paragraph cut short with "...".
    QString shownLine(const std::vector<Line> &lines, size_t index, int room) const;
    bool cutAt(int room) const;

    int m_MostLines = 0;
    mutable QString m_Text;
    mutable QFont m_Font;
    mutable int m_Lines = 0;  // the most lines shown, as measured
    mutable int m_Widest = 0; // the widest the label can be, as measured
    mutable std::shared_ptr<Measured> m_Measured;
};

} // namespace vtx::platform
