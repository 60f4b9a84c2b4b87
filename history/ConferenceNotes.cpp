#include "history/ConferenceNotes.h"

#include "core/Conferences.h"
#include "core/ImageLists.h"
#include "frames/ConferencePicker.h"

#include <QSignalBlocker>

namespace vtx::history {

namespace c = vtx::core;

namespace {

struct Defunct {
    const char *text;
    int image;
    int id;
};
constexpr Defunct kDefunct[] = {{"Big 8**", 51, 210}, {"Big West**", 60, 220}, {"Southwest**", 44, 230}};

} // namespace

void appendDefunctConferences(frames::ConferencePicker *picker)
{
    const QSignalBlocker quiet(picker);
    for (const Defunct &d : kDefunct) {
        picker->addItem(c::mainImageLists().imlToolbarIcons.icon(d.image), QString::fromLatin1(d.text), d.id);
        const int index = picker->count() - 1;
        picker->setItemData(index, d.id, c::kNodeTagRole);
        picker->setItemData(index, d.image, c::kNodeImageRole);
    }
}

QString big8Note()
{
    return QStringLiteral("** The Big 8 Conference disbanded after the 1995-1996 season and was folded in its "
                          "entirety into the newly created Big 12 Conference.  ");
}

QString bigWestEndNote()
{
    return QStringLiteral("** The Big West Conference discontinued football after the 2000-2001 season.  ");
}

QString bigWestNameNote()
{
    return QStringLiteral("^ Prior to the 1988-1989 season, the Big West Conference was called the Pacific "
                          "Coast Athletic Association.  ");
}

QString southwestNote()
{
    return QStringLiteral("** The Southwest Athletic Conference disbanded after the 1995-1996 season.  ");
}

QString bigEastTieNote()
{
    return QStringLiteral("^ Because Big East teams played an unequal number of conference games in 1991 and "
                          "1992, the team with the highest ranking in the USA Today/CNN Coaches' Poll [Miami "
                          "(FL) in both cases] was declared conference champion by convention.  ");
}

QString divisionLegend(int conference)
{
    switch (conference) {
    case 10:
        return QStringLiteral("(A) = Atlantic Division;  (C) = Coastal Division.");
    case 30:
        return QStringLiteral("(N) = North Division;  (S) = South Division.");
    case 50:
    case 60:
    case 90:
        return QStringLiteral("(E) = East Division;  (W) = West Division.");
    case 110:
        return QStringLiteral("(M) = Mountain Division;  (W) = Pacific Division.");
    default:
        return QString();
    }
}

} // namespace vtx::history
