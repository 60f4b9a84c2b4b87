/*
 * Builds a QTextDocument from RTF in one pass over the bytes. run() splits them into groups,
 * control words, symbols and text; 8-bit text gathers in m_bytes, is decoded into m_run and goes
 * in at m_cursor when the run ends. m_g holds the formatting and destination in force, so both
 * buffers have to be emptied before it changes in a way that would alter how they are decoded or
 * formatted. A finished paragraph only sets m_parPending; the next content opens the new block,
 * unless a move into a table places the cursor first.
 */
#include "platform/rtf/RtfReading.h"

namespace vtx::platform::rtf {

namespace reading {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int Reader::currentCodePage() const
{
    if (m_g.chars.font >= 0) {
        auto it = m_fonts.constFind(m_g.chars.font);
        if (it != m_fonts.constEnd() && it->codePage >= 0)
            return it->codePage;
    }
    return m_docCodePage;
}

// Decoders are made once per code page and owned by m_decoders, so callers must not delete the
// pointer. An unknown encoding is stored as windows-1252 under the number asked for, so the failed
// lookup is not repeated.
QStringDecoder *Reader::decoder(int codePage)
{
    auto it = m_decoders.find(codePage);
    if (it != m_decoders.end())
        return it->second.get();
    const QByteArray name = codePage == 10000 ? QByteArray("macintosh")
                            : codePage == 932 ? QByteArray("Shift_JIS")
                                              : "windows-" + QByteArray::number(codePage);
    auto d = std::make_unique<QStringDecoder>(name.constData(), QStringDecoder::Flag::Stateless);
    if (!d->isValid())
        d = std::make_unique<QStringDecoder>("windows-1252", QStringDecoder::Flag::Stateless);
    return m_decoders.emplace(codePage, std::move(d)).first->second.get();
}

// Has to run while the font the bytes were read under is still current, because the code page
// comes from m_g. Code page 0 is read as Latin-1.
void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const int codePage = currentCodePage();
    const QString s = codePage == 0 ? QString::fromLatin1(m_bytes) : decoder(codePage)->decode(m_bytes);
    m_bytes.clear();
    appendText(s);
}

void Reader::textByte(char c)
{
    if (m_skipFallback > 0) {
        --m_skipFallback;
        return;
    }
    switch (m_g.dest) {
    case Dest::Skip:
    case Dest::ListDef: // the list's own number text
        return;
    case Dest::FontTable:
        if (c == ';') {
            if (m_fonts.size() < kMaxTableEntries) {
                Font &f = m_fonts[m_fontEntry];
                f.name = QString::fromLatin1(m_fontName).trimmed();
            }
            m_fontName.clear();
        } else if (m_fontName.size() < 256) {
            m_fontName.append(c);
        }
        return;
    case Dest::ColorTable:
        if (c == ';' && int(m_colors.size()) < kMaxTableEntries) {
            // An entry with no component set becomes an invalid colour and keeps its place, so
            // that indexes stay right: ";\red255;" gives no colour at 0 and red at 1.
            m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    case Dest::Text:
        break;
    }
    if (static_cast<unsigned char>(c) >= 0x80) {
        m_bytes.append(c);
        return;
    }
    flushBytes();
    m_run.append(QLatin1Char(c));
}

void Reader::appendText(const QString &s)
{
    if (m_g.dest != Dest::Text || s.isEmpty())
        return;
    m_run.append(s);
}

QTextCharFormat Reader::charFormat()
{
    if (m_formatValid && m_runChars == m_g.chars)
        return m_format;
    const CharState &c = m_g.chars;
    QTextCharFormat f;
    const int font = c.font >= 0 ? c.font : m_defaultFont;
    const auto it = m_fonts.constFind(font);
    if (it != m_fonts.constEnd() && !it->name.isEmpty())
        f.setFontFamilies({it->name});
    f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (c.color > 0 && c.color < int(m_colors.size()) && m_colors[c.color].isValid())
        f.setForeground(m_colors[c.color]);
    if (c.highlight > 0 && c.highlight < int(m_colors.size()) && m_colors[c.highlight].isValid())
        f.setBackground(m_colors[c.highlight]);
    m_format = f;
    m_runChars = c;
    m_formatValid = true;
    return f;
}

void Reader::flushRun()
{
    flushBytes();
    if (m_run.isEmpty())
        return;
    // Entering a table or a cell places the cursor and clears m_parPending; the other way round,
    // an empty block would be inserted first.
    enterTableIfNeeded();
    openPendingParagraph();
    m_cursor.insertText(m_run, charFormat());
    m_run.clear();
    m_emptyMark.reset();
}

// Delaying the block until something follows keeps the document from ending in an extra empty
// paragraph: two ended paragraphs give two blocks, not three.
void Reader::openPendingParagraph()
{
    if (m_parPending) {
        m_cursor.insertBlock();
        m_parPending = false;
    }
}

void Reader::applyParagraph()
{
    const ParaState &p = m_g.para;
    // A list paragraph of a known level stands in its list's indent; its own indent is what lies beyond.
    const ListKind kind = m_tables.empty() ? p.list : ListKind::None;
    const int listIndent = kind != ListKind::None && p.listLevel >= 0 ? p.listLevel + 1 : 0;
    // With 15 twips to a pixel and an indent width of 40, a left indent of 720 is 48 pixels; at
    // list level 0 the list itself takes 40 and 8 remain.
    double left = p.left / double(kTwipsPerPixel);
    if (listIndent > 0)
        left = std::max(left - listIndent * m_doc->indentWidth(), 0.0);
    QTextBlockFormat f;
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(aligns[p.align]);
    f.setLeftMargin(left);
    f.setRightMargin(p.right / double(kTwipsPerPixel));
    f.setTextIndent(p.first / double(kTwipsPerPixel));
    f.setTopMargin(p.before / double(kTwipsPerPixel));
    f.setBottomMargin(p.after / double(kTwipsPerPixel));
    m_cursor.setBlockFormat(f);
    // An empty paragraph takes the size of the text around it, or the one its own group gave it.
    if (m_cursor.block().length() <= 1) {
        // charFormat() reads m_g, so the remembered state is swapped in for the call and put back
        // after it.
        const CharState around = m_g.chars;
        if (m_emptyMark)
            m_g.chars = *m_emptyMark;
        m_cursor.setBlockCharFormat(charFormat());
        m_g.chars = around;
    }
    m_emptyMark.reset();

    if (kind == ListKind::None) {
        m_lists.clear();
        return;
    }
    const size_t level = size_t(std::max(p.listLevel, 0));
    // Drops the lists deeper than this level: for levels 0, 1, 0, 1 the outer list goes on, while
    // the second inner one is created anew.
    m_lists.resize(level + 1);
    auto &[list, listKind] = m_lists[level];
    if (list && listKind == kind) {
        list->add(m_cursor.block());
    } else {
        QTextListFormat lf;
        lf.setStyle(kind == ListKind::Bullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
        lf.setIndent(listIndent); // none: the paragraph's own indents place it
        list = m_cursor.createList(lf);
        listKind = kind;
    }
}

void Reader::endParagraph()
{
    flushRun();
    // flushRun() returns early when there is no text, so an empty paragraph gets its cell and its
    // block here.
    enterTableIfNeeded();
    openPendingParagraph();
    applyParagraph();
    m_parPending = true;
}

void Reader::run()
{
    const char *p = m_in.constData();
    const char *const end = p + m_in.size();
    while (p < end) {
        const char c = *p;
        if (c == '{') {
            flushBytes();
            ++p;
            // Groups nested past kMaxDepth are only counted, which bounds the stack and still
            // keeps the braces matched.
            if (int(m_stack.size()) < kMaxDepth)
                m_stack.push_back(m_g);
            else
                ++m_extraDepth;
            m_skipFallback = 0;
        } else if (c == '}') {
            ++p;
            // The text goes in before the enclosing state comes back, or it would take the outer
            // group's formatting.
            flushRun();
            const Dest was = m_g.dest;
            // Remembers the group's formatting for a paragraph still without text, so that {\fs40
            // } before a paragraph end gives an empty line of 20 points. A block of length 1 holds
            // only its separator.
            if (was == Dest::Text && (m_parPending || m_cursor.block().length() <= 1))
                m_emptyMark = m_g.chars;
            if (m_extraDepth > 0) {
                --m_extraDepth;
            } else if (m_stack.size() > 1) {
                m_g = m_stack.back();
                m_stack.pop_back();
            } else {
                m_reachedEnd = true; // the document's closing brace
                break;
            }
            // Set after the enclosing state is restored, since the restore would otherwise
            // overwrite it.
            if (was == Dest::ListDef && m_g.dest == Dest::Text && m_listDef != ListKind::None)
                m_g.para.list = m_listDef;
            if (was == Dest::FontTable && m_g.dest != Dest::FontTable && !m_fontName.isEmpty()) {
                m_fonts[m_fontEntry].name = QString::fromLatin1(m_fontName).trimmed();
                m_fontName.clear();
            }
            m_skipFallback = 0;
        } else if (c == '\\') {
            ++p;
            if (p >= end)
                break;
            if (isLetter(*p)) {
                const char *w = p;
                while (p < end && isLetter(*p) && p - w < 32)
                    ++p;
                while (p < end && isLetter(*p)) // overlong words are cut, not grown
                    ++p;
                const QByteArrayView word(w, std::min<qsizetype>(p - w, 32));
                bool hasParam = false;
                bool negative = false;
                long long value = 0;
                if (p < end && *p == '-' && p + 1 < end && isDigit(p[1])) {
                    negative = true;
                    ++p;
                }
                while (p < end && isDigit(*p)) {
                    hasParam = true;
                    // Digits past this bound are read but not added, so the value stays below
                    // 10^12 and cannot overflow before the clamp to int.
                    if (value < 100000000000LL)
                        value = value * 10 + (*p - '0');
                    ++p;
                }
                if (p < end && *p == ' ')
                    ++p;
                value = std::clamp(negative ? -value : value, -2147483647LL, 2147483647LL);
                const int param = int(value);
                // Handled before the fallback count because the raw bytes may hold braces and
                // backslashes that must not be parsed. The length is held to the bytes left, and a
                // negative one steps over nothing.
                if (word == "bin") {
                    flushBytes();
                    // Binary data belongs to pictures and objects; step over it.
                    p += std::clamp<qsizetype>(param, 0, end - p);
                    continue;
                }
                if (word != "u" && m_skipFallback > 0) {
                    // A control word stands in for one fallback character.
                    --m_skipFallback;
                    continue;
                }
                if (word != "u")
                    flushBytes();
                controlWord(word, hasParam, param);
            } else if (*p == '\'') {
                ++p;
                const int hi = p < end ? hexValue(*p) : -1;
                const int lo = p + 1 < end ? hexValue(p[1]) : -1;
                if (hi < 0 || lo < 0)
                    continue;
                p += 2;
                textByte(char(hi * 16 + lo));
            } else {
                const char sym = *p++;
                if (sym != '\\' && sym != '{' && sym != '}')
                    flushBytes();
                controlSymbol(sym);
            }
        } else if (c == '\r' || c == '\n' || c == '\0') {
            ++p;
        } else {
            textByte(c);
            ++p;
        }
    }
    // The order matters: the last text may still belong to a cell, and leaving the tables removes
    // their unused rows and clears m_parPending, so that the paragraph after a table is formatted
    // too.
    flushRun();
    leaveTableIfNeeded();
    if (!m_parPending)
        applyParagraph(); // the last paragraph had no \par of its own
}

} // namespace reading

bool readRtf(const QByteArray &rtf, QTextDocument *doc, bool *whole, int *broken)
{
    // Turning undo off also clears the document's undo history, so the earlier contents cannot be
    // brought back.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    // One edit of the whole document: its layout, and whatever watches its changes, see the finished
    // document once instead of every run as it is read.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    doc->clear();
    // Tested after clear(), so rejected input leaves an empty document. That case still runs on to
    // endEditBlock() and the undo setting below, which an early return would skip.
    const bool read = rtf.size() <= kMaxDocumentSize && isRtf(rtf);
    if (whole)
        *whole = false;
    int brokenHere = 0;
    if (read) {
        reading::Reader reader(rtf, doc);
        reader.run();
        if (whole)
            *whole = reader.reachedEnd();
        brokenHere = breakLongParagraphs(doc);
    }
    if (broken)
        *broken = brokenHere;
    edit.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    return read;
}

} // namespace vtx::platform::rtf
