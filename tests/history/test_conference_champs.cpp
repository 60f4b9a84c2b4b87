// Conference champions against the sample's history: every champion season of a conference, the marks
// and notes of co-champions, title games and defunct conferences, and the start from a division or the
// independents.

#include "history/RegisterWindows.h"
#include "history/frmConferenceChamps.h"

#include "core/Conferences.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

using namespace vtx::core;
using vtx::history::frmConferenceChamps;

namespace {

// Checks the conference champions window by comparing its rows with the stored history and its
// title, marks and footnotes with expected texts. open() sets the global conference id and then
// creates the window, while choose() changes the conference inside a window already open.
// shownSeasons() strips marks and divisions from the displayed names and storedSeasons() reads the
// datafile, so both give sorted "year|team" lists that can be compared directly. The fixture owns
// the current window and destroys it before the datafiles are torn down.
class ConferenceChampsTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        g_FavoriteTeamID = 0;
        g_SeasonLabel = QStringLiteral("2007-08");
    }
    void TearDown() override
    {
        window.reset();
        OpenDatafilesTest::TearDown();
    }
    void open(int current)
    {
        g_CurrentConferenceID = current;
        // The new window is created before reset() destroys the previous one, so the two exist
        // side by side for a moment when a test opens several in a row.
        window.reset(vtx::frames::ListWindow::create<frmConferenceChamps>());
        window->show();
    }
    void choose(int conference)
    {
        // The picker is searched by conference id, not by position. An id it does not offer leaves
        // the window on its present conference, which the title checks in the tests then show.
        for (int i = 0; i < window->cbxConference->count(); ++i)
            if (comboItemTag(window->cbxConference, i) == conference)
                window->cbxConference->setCurrentIndex(i);
    }
    QStringList column(int k) const { return vtx::test::columnTexts(window->lsvMain, k); }
    // "year|champion" of every row as the datafile holds them, marks left off.
    QStringList shownSeasons() const
    {
        QStringList out;
        const QStringList years = column(1), names = column(2);
        for (int i = 0; i < years.size(); ++i) {
            QString name = names[i];
            // A row such as "Iowa*  (West)" is cut to "Iowa*" and then to "Iowa". Without a
            // division indexOf() gives -1, and left(-1) keeps the whole text. The division must go
            // first, as the marks are only removed from the end.
            name = name.left(name.indexOf(QLatin1String("  ("))); // the division
            // A name can carry several marks, so they are removed one at a time until none is
            // left.
            while (name.endsWith(QLatin1Char('*')) || name.endsWith(QLatin1Char('^')) || name.endsWith(QChar(0x00B9)))
                name.chop(1);
            out << years[i] + QLatin1Char('|') + name;
        }
        // Sorting leaves the order of the rows out of the comparison, but repeated entries stay,
        // so a season shown twice is still noticed.
        out.sort();
        return out;
    }
    static QStringList storedSeasons(int conference)
    {
        QStringList out;
        vtx::platform::db::Recordset rs = g_WeeklyDatafile.openSql(
            QStringLiteral(
                "SELECT \"year\", \"Team\" FROM \"Historic Conference Champions\" WHERE \"Conference ID\" = ?"),
            {conference});
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + QLatin1Char('|') + rs.value(1).toString();
        out.sort();
        return out;
    }

    std::unique_ptr<frmConferenceChamps> window;
};

TEST_F(ConferenceChampsTest, EveryChampionSeasonOfTheConferenceAsTheHistoryHoldsIt)
{
    open(10);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Atlantic Coast Conference Champions, 1953 to 2006"));
    EXPECT_EQ(shownSeasons(), storedSeasons(10));
    // Newest first, and the ACC has co-champions and a title game.
    EXPECT_EQ(column(1).first(), QStringLiteral("2006"));
    EXPECT_TRUE(window->lblFootnote->text().startsWith(QStringLiteral("* Conference Co-Champions.  ")));
    EXPECT_TRUE(window->lblFootnote->text().contains(QString(QChar(0x00B9)) +
                                                     QStringLiteral(" Won ACC Conference Championship Game.  ")));
    // The picker offers no independents and the three defunct conferences last.
    QList<int> tags;
    for (int i = 0; i < window->cbxConference->count(); ++i)
        tags << comboItemTag(window->cbxConference, i);
    EXPECT_FALSE(tags.contains(120));
    EXPECT_EQ(tags.mid(tags.size() - 3), (QList<int>{210, 220, 230}));

    // Co-champions of one season are several rows of that year, each marked.
    const QStringList years = column(1), names = column(2);
    int shared = 0;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].contains(QLatin1Char('*'))) {
            ++shared;
            // A shared title needs at least two rows of the same year, so a mark on a season's
            // only champion is an error.
            EXPECT_GE(years.count(years[i]), 2) << "a shared title of " << years[i].toStdString() << " stands alone";
        }
    // Without a single marked row the loop above would pass having checked nothing.
    EXPECT_GT(shared, 0);
}

TEST_F(ConferenceChampsTest, StartsFromTheConferenceOfADivisionOrTheFirstForIndependents)
{
    // Divisions 52 and 31 lead to their conferences 50 and 30. The picker has no entry for 120, so
    // the window falls back to its first conference, 10.
    const struct {
        int current, shown;
    } cases[] = {{52, 50}, {120, 10}, {31, 30}};
    for (const auto &c : cases) {
        open(c.current);
        EXPECT_EQ(window->cbxConference->conferenceId(), c.shown) << c.current;
        EXPECT_EQ(shownSeasons(), storedSeasons(c.shown)) << c.current;
    }
}

TEST_F(ConferenceChampsTest, DefunctConferencesCarryTheirNotes)
{
    open(10);
    // The conference is changed in the open window, so title, footnote and rows must all be
    // renewed without creating it again.
    choose(220);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Historic Big West**^ Champions, 1969 to 2000"));
    EXPECT_TRUE(window->lblFootnote->text().contains(
        QStringLiteral("** The Big West Conference discontinued football after the 2000-2001 season.  ^ Prior to "
                       "the 1988-1989 season, the Big West Conference was called the Pacific Coast Athletic "
                       "Association.  ")));
    EXPECT_EQ(shownSeasons(), storedSeasons(220));

    choose(210);
    EXPECT_TRUE(window->lblFootnote->text().contains(QStringLiteral("** The Big 8 Conference disbanded")));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" Champions, 1907 to 1995")));
}

TEST_F(ConferenceChampsTest, BigEastMarksItsConventionChampions)
{
    open(40);
    const QStringList years = column(1), names = column(2);
    // Comparing the two conditions for equality tests both directions: the mark must be there in
    // 1991 and 1992 and absent in the other years.
    for (int i = 0; i < years.size(); ++i)
        EXPECT_EQ(names[i].contains(QLatin1Char('^')),
                  years[i] == QLatin1String("1991") || years[i] == QLatin1String("1992"))
            << years[i].toStdString();
    EXPECT_TRUE(window->lblFootnote->text().contains(QStringLiteral("^ Because Big East teams played")));
}

TEST_F(ConferenceChampsTest, AConferenceWithoutChampionsIsANewOne)
{
    // Removing the stored champions turns conference 100 into one without history. The title then
    // has no range of years, and so no comma either.
    g_WeeklyDatafile.execute(
        QStringLiteral("DELETE FROM \"Historic Conference Champions\" WHERE \"Conference ID\" = ?"), {100});
    open(100);
    EXPECT_EQ(column(2), QStringList{QStringLiteral("New football conference for 2007-08")});
    EXPECT_FALSE(window->windowTitle().contains(QLatin1Char(',')));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" Champions")));
}

TEST_F(ConferenceChampsTest, OpensFromItsName)
{
    vtx::history::registerWindows();
    QString caption;
    // The caption is copied while the dialog exists, and returning a result at once lets
    // Show_Window() come back without waiting for a user.
    vtx::platform::setModalHandler([&](QDialog *d) {
        caption = d->windowTitle();
        return int(QDialog::Rejected);
    });
    g_CurrentConferenceID = 90;
    Show_Window(QStringLiteral("frmConferenceChamps"));
    vtx::platform::closeModalsAtOnce();
    unregisterWindow(QStringLiteral("frmConferenceChamps"));
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Southeastern Conference Champions, "))) << caption.toStdString();
}

} // namespace
