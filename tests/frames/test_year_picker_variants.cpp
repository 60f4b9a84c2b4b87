// Each year-picker variant through a window's picker: the range it offers over the datafile's keys, and
// the message and clamp when a year outside it is typed.
#include "frames/ListWindow.h"

#include "core/Datafiles.h"
#include "core/globals.h"
#include "platform/ui/MessageBox.h"
#include "support/OpenDatafiles.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vtx;
using frames::ListWindow;
using frames::YearRangeRule;
using platform::MessageBox;
using Latest = YearRangeRule::Latest;

namespace {

class frmYears : public ListWindow {
public:
    // The rule is stored by the constructor because Load_Window, which uses it, runs later, from
    // create.
    explicit frmYears(YearRangeRule rule) : ListWindow(QStringLiteral("frmYears")), m_rule(std::move(rule)) {}

protected:
    QString caption() const override { return QStringLiteral("Years"); }
    // The year 2000 is the one the picker starts at, provided that it lies within the range.
    void Load_Window() override { setupYearPicker(m_rule, 2000); }
    void Fill_Lists() override {}

private:
    YearRangeRule m_rule;
};

// One case: the rule, the datafile keys to write before the window opens, and the first and last
// year the picker should then offer.
struct Variant {
    const char *name;
    YearRangeRule rule;
    std::vector<std::pair<QString, QString>> keys;
    int earliest;
    int latest;
};

class YearPickerVariantTest : public test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        // Fixed after the base set-up, so that the expected years count from 2007 and 2006
        // whatever the datafile holds.
        core::g_SeasonYear = 2007;
        core::g_PreviousSeasonYear = 2006;
    }
    // Deleting before inserting leaves exactly one row for the key, whether or not the datafile
    // already had it.
    void setKey(const QString &key, const QString &value)
    {
        core::g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Tolvar Registry\" WHERE \"Key\" = ?"), {key});
        core::g_WeeklyDatafile.execute(QStringLiteral("INSERT INTO \"Tolvar Registry\" (\"Key\", \"Value\") VALUES (?, ?)"),
                                       {key, value});
    }
};

} // namespace

TEST_F(YearPickerVariantTest, EachVariantOffersItsRangeAndNamesItInTheMessage)
{
    // Any non-zero key value counts as iterating: "1" gives 2007 + 1 = 2008, and "-1" gives 2006 +
    // 1 = 2007. "0" or an absent key does not, which leaves 2007 or 2006. SeasonOrPrevious adds
    // nothing: it offers 2007 when iterating and 2006 when not. An earliest year held in the
    // datafile replaces the fixed one only if it is a number, so "soon" falls back to 1950.
    const Variant variants[] = {
        {"season + 1 when iterating", {Latest::SeasonPlusOneOrSeason, "NEWYEARITERATEVARIANTA", 1936, {}},
         {{"NEWYEARITERATEVARIANTA", "1"}}, 1936, 2008},
        {"season when not", {Latest::SeasonPlusOneOrSeason, "NEWYEARITERATEVARIANTA", 1936, {}},
         {{"NEWYEARITERATEVARIANTA", "0"}}, 1936, 2007},
        {"previous + 1 when iterating", {Latest::PreviousPlusOneOrPrevious, "NEWYEARITERATEVARIANTB", 1896, {}},
         {{"NEWYEARITERATEVARIANTB", "-1"}}, 1896, 2007},
        {"previous when not", {Latest::PreviousPlusOneOrPrevious, "NEWYEARITERATEVARIANTB", 1896, {}}, {}, 1896, 2006},
        {"no datafile key", {Latest::Season, {}, 1990, {}}, {}, 1990, 2007},
        {"earliest from a datafile key", {Latest::SeasonOrPrevious, "NEWYEARITERATEVARIANTC", 1950, "VARIANTFIRSTYEAR"},
         {{"NEWYEARITERATEVARIANTC", "1"}, {"VARIANTFIRSTYEAR", "1998"}}, 1998, 2007},
        {"earliest key unreadable: the fixed year", {Latest::SeasonOrPrevious, {}, 1950, "VARIANTFIRSTYEAR"},
         {{"VARIANTFIRSTYEAR", "soon"}}, 1950, 2006},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.name);
        // Written before the window is made, since the picker works out its range while the window
        // loads.
        for (const auto &[key, value] : v.keys)
            setKey(key, value);
        std::unique_ptr<frmYears> w(ListWindow::create<frmYears>(v.rule));
        EXPECT_EQ(w->earliestYear(), v.earliest);
        EXPECT_EQ(w->latestYear(), v.latest);
        // All the ranges here include 2000, so the clamp leaves the starting year as it is.
        EXPECT_EQ(w->currentYear(), std::clamp(2000, v.earliest, v.latest));

        // A year past the latest: the message names this range and the box takes the latest year.
        MessageBox::clearShownMessages();
        QLineEdit *box = w->txtYear;
        box->setFocus();
        // Selected so that the typed digits replace the old year instead of being added to it.
        box->selectAll();
        QTest::keyClicks(box, QString::number(v.latest + 1));
        // Exactly one message: for a latest year of 2008 the digits 2, 0 and 0 raise none, and
        // only the 9 that completes 2009 does.
        ASSERT_EQ(MessageBox::shownMessages().size(), 1);
        EXPECT_EQ(MessageBox::shownMessages().last().text,
                  QStringLiteral("Year must be between %1 and %2, inclusive.\r\n\r\n"
                                 "Click 'OK' to set the year within this range.")
                      .arg(v.earliest)
                      .arg(v.latest));
        EXPECT_EQ(box->text(), QString::number(v.latest));
        EXPECT_EQ(w->currentYear(), v.latest);
        // Removed so that the next case starts without them. "previous when not" relies on this:
        // it writes no key, and the case before it stored "-1" under the same name.
        for (const auto &[key, value] : v.keys)
            core::g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"Tolvar Registry\" WHERE \"Key\" = ?"), {key});
    }
}
