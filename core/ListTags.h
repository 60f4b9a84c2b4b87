#pragma once
// The texts that list rows and column headers carry, and the small readers of them. A SortStateTag is
// "<default direction>|<current direction>", each "ASC" or "DESC"; a GameRowTag is "<team id>|<opponent
// id>|<Date & Time (ET) as text>" with optional further fields. No widgets here.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vtx::core {

// The default half of a SortStateTag; an empty tag counts as "ASC|ASC", a tag without "|" is all default.
QString Sort_Tag_Default(const QString &tag);
// The text after the first "|"; the whole text when there is none.
QString Get_Tag_Tail(const QString &tag);
// Field n (from 1) of a "|"-separated tag; "" for a field past the last one.
QString Get_Tag_Field(const QString &tag, int n);
// "ASC|ASC" and "DESC|DESC" swapped, "ASC|DESC" and "DESC|ASC" swapped; "" for any other text.
QString Invert_Sort_Tag(const QString &tag);
// "Ascending" for "ASC", "Descending" for anything else.
QString Sort_Order_Name(const QString &direction);
// The current direction of a column tag as a sort may use it: "DESC" when the tag says so, else "ASC".
QString checkedSortDirection(const QString &tag);

// The parts of the text between delimiters, at most `limit` of them (-1 for all), without empty parts
// and without a last part that still holds the delimiter.
QStringList Split_No_Empty(const QString &text, const QString &delimiter, int limit = -1,
                           Qt::CaseSensitivity compare = Qt::CaseSensitive);

// Red (0), green (1) or blue (2) of a colour 0x00BBGGRR; 0 for any other part.
int Get_Color_Component(qint32 colour, int part);
// The band colour for a window colour: pure white gives 247, 247, 247; a colour whose components are
// all below 248 is lightened by a tenth, any other darkened by three hundredths.
qint32 shadeForWindowColor(qint32 windowColour);
// "r,g,b" as a colour; the default for "", " " or "-1".
qint32 Parse_RGB(const QString &text, qint32 defaultColour);

} // namespace vtx::core
