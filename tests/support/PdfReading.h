#pragma once
// A PDF read back as poppler's pdftotext sees it: the words of a page with their boxes, in points.

#include <QList>
#include <QRectF>
#include <QString>

namespace vtx::test {

struct PdfWord {
    QString text; // ligatures spelt out
    QRectF box;
};

// The words of page `page` (from 1); empty when pdftotext is missing or the file cannot be read.
QList<PdfWord> pdfWords(const QString &file, int page = 1);

// Pairs of words on one line whose boxes overlap, as "first/second" texts.
QStringList overlappingWords(const QList<PdfWord> &words);

} // namespace vtx::test
