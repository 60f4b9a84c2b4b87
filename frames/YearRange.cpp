/*
 * Works out the first and last year a window offers and words the message for a year outside them.
 * The longer yearRange does the arithmetic on values passed in; the shorter one feeds it the
 * program's season years and a reader that turns a DbError into an empty text.
 */
#include "frames/YearRange.h"

#include "core/Datafiles.h"
#include "core/Settings.h"
#include "core/globals.h"
#include "platform/db/DbError.h"

namespace vtx::frames {

QString YearRange::outOfRangeMessage() const
{
    return QStringLiteral("Year must be between ") + QString::number(earliest) + QStringLiteral(" and ") +
           QString::number(latest) + QStringLiteral(", inclusive.") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Click 'OK' to set the year within this range.");
}

YearRange yearRange(const YearRangeRule &rule, int seasonYear, int previousSeasonYear,
                    const DatafileKeyReader &readKey)
{
    // An empty reader is checked for because calling an empty std::function throws.
    const auto read = [&](const QString &key) { return key.isEmpty() || !readKey ? QString() : readKey(key); };
    const bool iterate = core::settingNumber(read(rule.iterateKey)) != 0;

    YearRange r;
    switch (rule.latest) {
    case YearRangeRule::Latest::SeasonOrPrevious:
        r.latest = iterate ? seasonYear : previousSeasonYear;
        break;
    case YearRangeRule::Latest::PreviousPlusOneOrPrevious:
        r.latest = iterate ? previousSeasonYear + 1 : previousSeasonYear;
        break;
    case YearRangeRule::Latest::SeasonPlusOneOrSeason:
        r.latest = iterate ? seasonYear + 1 : seasonYear;
        break;
    case YearRangeRule::Latest::Season:
        r.latest = seasonYear;
        break;
    }

    r.earliest = rule.earliest;
    if (!rule.earliestKey.isEmpty()) {
        bool ok = false;
        const int year = read(rule.earliestKey).trimmed().toInt(&ok);
        // A text such as "n/a" or "0" fails this test and leaves the rule's fixed year standing.
        if (ok && year > 0)
            r.earliest = year;
    }
    // Keeps earliest from passing latest, which contains and clamp rely on: 2010 against a latest
    // year of 2008 gives 2008 to 2008.
    if (r.earliest <= 0 || r.earliest > r.latest)
        r.earliest = r.latest;
    return r;
}

YearRange yearRange(const YearRangeRule &rule)
{
    return yearRange(rule, core::g_SeasonYear, core::g_PreviousSeasonYear, [](const QString &key) {
        try {
            return core::Read_Datafile_Registry(key);
        } catch (const platform::db::DbError &) {
            return QString();
        }
    });
}

} // namespace vtx::frames
