// The conference information window on the sample: the conference shown from a division id, its member
// list with division marks and footnote, the membership entries, the contact panel's copy text, e-mail
// address and vCard (read back by a vCard parser), and the buttons that open the conference's windows.

#include "history/ConferenceFacts.h"
#include "history/NationalChampions.h"
#include "history/RegisterWindows.h"
#include "history/frmConferences.h"

#include "core/Conferences.h"
#include "core/Lookups.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "frames/ConferencePicker.h"
#include "frames/WebLinkToolbar.h"
#include "output/SaveDialog.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/WindowTest.h"
#include "support/UrlCatcher.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

using namespace vtx::core;
using namespace vtx::history;

using vtx::test::parseWithVobject;
using vtx::test::UrlCatcher;
namespace {

// The bar ends an entry rather than parting two, so " Clemson | Duke|Maryland" gives Clemson and
// Duke, and Maryland, which no bar follows, is dropped. Blanks around an entry are trimmed, but
// the two blanks before a year stay, because entrySchool is later handed the entry in that form.
TEST(MembershipEntries, EachEndsWithABarAndTextAfterTheLastIsNone)
{
    const struct {
        const char *field;
        QStringList entries;
    } cases[] = {
        {"Clemson|Duke|", {"Clemson", "Duke"}},
        {" Clemson | Duke|Maryland", {"Clemson", "Duke"}},
        {"", {}},
        {"Virginia  (1953)|", {"Virginia  (1953)"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(membershipEntries(QLatin1String(c.field)), c.entries) << c.field;
    // A school may have brackets of its own, so the cut must come at the year: "Miami (FL)
    // (2004)" keeps "(FL)" and loses only "  (2004)".
    EXPECT_EQ(entrySchool(QStringLiteral("Miami (FL)  (2004)")), QStringLiteral("Miami (FL)"));
    // The asked conference may stand on either side of a tie-in, and the rank printed must be its
    // own. Conference 50 is first in the Liberty row, which gives "(1)", and second in the New
    // Orleans row, which gives "(5)"; the opponents' "(6)" and "(1)" do not appear.
    EXPECT_EQ(
        bowlTieInsText(50, {{50, QStringLiteral("(1)"), 90, QStringLiteral("(6)"), QStringLiteral("Liberty")},
                            {100, QStringLiteral("(1)"), 50, QStringLiteral("(5)"), QStringLiteral("New Orleans")}}),
        QStringLiteral("Liberty (1), New Orleans (5)"));
}

// Tests choose a conference through open() before the window exists, or through choose() once it
// is up. The expected members come straight from the datafile, so the list is compared with stored
// rows and not with a second copy of the names.
class ConferencesTest : public vtx::test::WindowTest<frmConferences> {
protected:
    void SetUp() override
    {
        // A fatal failure leaves just the function it happens in, so without this wrapper the
        // set-up would go on after the base had failed.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        // Globals outlive a test: the icon test sets this to 1, and the others must not inherit
        // it.
        g_TeamIcons = 0;
    }
    void TearDown() override
    {
        // An answer that a failed test left in the queue would otherwise be taken by the next save
        // dialog.
        vtx::output::setNextSaveDialogAnswers({});
        WindowTest::TearDown();
    }
    // The global must be set before the window opens, since that is how the window learns which
    // conference to show. A division's id will do as well: 31 shows conference 30.
    void open(int current)
    {
        g_CurrentConferenceID = current;
        openWindow();
    }
    // Finds the entry by its id tag, not by its position or name. Changing the index makes the
    // window follow as it would for a user; an id that is not in the box leaves the selection
    // alone without failing.
    void choose(int conference)
    {
        for (int i = 0; i < window->cbxConference->count(); ++i)
            if (comboItemTag(window->cbxConference, i) == conference)
                window->cbxConference->setCurrentIndex(i);
    }
    QStringList headers() const
    {
        QStringList out;
        // Column headers count from 1, so headers().at(3) is header 4, the current members.
        for (int k = 1; k <= 4; ++k)
            out << window->lsvMain->columnHeaders().item(k).text();
        return out;
    }
    // A conference's divisions have the ids just above its own, so the range takes in id to id +
    // 9: 30 reads 30 to 39. Ordering by id before name groups the members by division, and the
    // tests compare the window's list in that same order.
    static QStringList members(int conference)
    {
        QStringList out;
        vtx::platform::db::Recordset rs = g_WeeklyDatafile.openSql(
            QStringLiteral("SELECT \"Varsitex Full Name\" FROM \"Team Lookup\" WHERE \"Conference ID\" BETWEEN ? AND ? "
                           "ORDER BY \"Conference ID\", \"Varsitex Full Name\""),
            {conference, conference + 9});
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }

};

TEST_F(ConferencesTest, FactsShowWholeAndTheLogoStandsOnceBehindTheRows)
{
    // Widths and heights depend on the font, so this has to live until the last measurement.
    const vtx::test::ProgramFontScope font;
    for (int conference : {30, 10, 40}) {
        SCOPED_TRACE(conference);
        open(conference);
        // Layout changes are posted as events; reading geometry before they run would measure the
        // old positions.
        QApplication::processEvents();
        // Each fact as tall as its wrapped text needs, and no fact over the next.
        const QLabel *facts[] = {window->lblFounded,   window->lblOriginalName, window->lblMembership,
                                 window->lblDivisions, window->lblChamps,       window->lblBowls};
        // The labels are listed from top to bottom, so comparing each with the next one is enough
        // to find an overlap. The last has no next.
        for (size_t i = 0; i < std::size(facts); ++i) {
            const QLabel *fact = facts[i];
            if (fact->text().isEmpty())
                continue;
            EXPECT_GE(fact->height(), fact->heightForWidth(fact->width())) << fact->text().toStdString();
            // Wrapping cannot break a single long word, so the height check alone would miss a
            // label narrower than its widest word.
            EXPECT_GE(fact->width(), fact->minimumSizeHint().width()) << fact->text().toStdString();
            if (i + 1 < std::size(facts)) {
                // QRect's bottom is top + height - 1: a fact at 10 that is 20 high ends at 29, and
                // the next can start at 30.
                EXPECT_LE(fact->geometry().bottom(), facts[i + 1]->geometry().top()) << fact->text().toStdString();
            }
        }
        // The logo's picture covers the list, so it is not repeated as tiles behind the rows.
        const QBrush back = window->lsvMain->viewport()->palette().brush(QPalette::Base);
        // A brush without a picture has a null texture, and the size checks below would then say
        // nothing useful.
        ASSERT_FALSE(back.texture().isNull());
        EXPECT_GE(back.texture().width(), window->lsvMain->viewport()->width());
        EXPECT_GE(back.texture().height(), window->lsvMain->viewport()->height());
    }
}

TEST_F(ConferencesTest, MembersWithDivisionMarksAndKey)
{
    // 31 is a division's id; the box must settle on the conference that owns it, 30.
    open(31);
    EXPECT_EQ(window->cbxConference->conferenceId(), 30);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Conference Information"));
    EXPECT_EQ(window->lblConfName->text(), QStringLiteral(" Big 12 Conference"));
    EXPECT_EQ(headers(), (QStringList{"Charter Members  (12)", "Members Added  (0)", "Members Who Left  (0)",
                                      "Current Members  (12)*"}));
    // columnTexts counts columns from 0 while the headers count from 1, so column 3 here belongs
    // to header 4.
    QStringList shown = vtx::test::columnTexts(window->lsvMain, 3);
    EXPECT_EQ(shown.size(), 12);
    EXPECT_TRUE(shown.contains(QStringLiteral("Texas A&M  (S)")));
    for (QString &name : shown) {
        EXPECT_TRUE(name.endsWith(QLatin1String("  (N)")) || name.endsWith(QLatin1String("  (S)")))
            << name.toStdString();
        // The mark is two blanks and three characters, "  (N)", so taking off five leaves the bare
        // name to compare with the datafile.
        name.chop(5);
    }
    EXPECT_EQ(shown, members(30));
    EXPECT_TRUE(window->lblFootnote->text().endsWith(
        QStringLiteral("  * Division Key:  (N) = North Division;  (S) = South Division")));
    EXPECT_TRUE(window->lblChampsLbl->isEnabled());

    // A conference without divisions: no mark, no key; the rows end with its longest column.
    choose(70);
    // The star in the header points to the division key in the footnote, so the two must go
    // together.
    EXPECT_EQ(headers().at(3), QStringLiteral("Current Members  (9)"));
    EXPECT_EQ(vtx::test::columnTexts(window->lsvMain, 3), members(70));
    EXPECT_EQ(vtx::test::columnTexts(window->lsvMain, 1).first(), QStringLiteral("TCU  (2005)"));
    EXPECT_FALSE(window->lblFootnote->text().contains(QLatin1Char('*')));
    EXPECT_TRUE(window->lblDivisions->text().isEmpty());
    EXPECT_FALSE(window->lblDivisionsLbl->isEnabled());
}

TEST_F(ConferencesTest, MembershipEntriesShowTheirSchoolsIcons)
{
    // Set before the window is opened, so that the rows are filled with icons.
    g_TeamIcons = 1;
    for (int conference : {30, 70, 10}) {
        SCOPED_TRACE(conference);
        open(conference);
        int shown = 0;
        for (int r = 1; r <= window->lsvMain->listItems().count(); ++r) {
            vtx::platform::ListItem item = window->lsvMain->listItems().item(r);
            // Covers the three membership columns; the current members in the fourth are not
            // looked at here.
            for (int column = 0; column < 3; ++column) {
                // The first column is the list item itself and the others are its sub-items, so
                // text and icon are each read in two ways. Columns differ in length, which leaves
                // empty cells to skip.
                const QString entry = column == 0 ? item.text() : item.subItem(column);
                if (entry.isEmpty())
                    continue;
                const int id = Get_School_ID(entrySchool(entry));
                const int icon = column == 0 ? item.smallIcon() : item.listSubItems().item(column).reportIcon();
                // An entry may name a school that the lookup does not know. Its id is then 0, and
                // the expected icon is 120 instead of one looked up by id.
                EXPECT_EQ(icon, id == 0 ? 120 : Get_Icon_Number(id)) << entry.toStdString();
                ++shown;
            }
        }
        // Without a count, a window with no entries would pass the loop unchecked.
        EXPECT_GT(shown, 0);
    }
}

TEST_F(ConferencesTest, ContactPanelCopiesAndCardsCarryPlainNames)
{
    // Qt captions read a single & as a shortcut mark and need && to show one. An address with an
    // ampersand therefore tells whether the caption's form has leaked into the copied text or the
    // card. It is stored before the window reads the conference.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Conference Info\" SET \"Address 2\" = ? WHERE \"ID\" = ?"),
                             {QStringLiteral("Suite A & B"), 30});
    open(30);
    window->tbrCopy[0]->buttons().item(QStringLiteral("copy")).action()->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList lines = copied.split(QStringLiteral("\r\n"));
    // Stops here when the text is too short, because at() on a missing line would abort the whole
    // run.
    ASSERT_GE(lines.size(), 5) << copied.toStdString();
    EXPECT_EQ(lines.at(0), window->lblCommissioner[0]->text());
    EXPECT_EQ(lines.at(1), QStringLiteral("Commissioner"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Big 12 Conference"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Suite A & B")));

    // The e-mail button's address stays one recipient with the greeting as the body.
    const QString mail = window->tbrURL[0]->buttons().item(QStringLiteral("e-mail")).tag();
    EXPECT_TRUE(mail.startsWith(QStringLiteral("mailto:"))) << mail.toStdString();
    EXPECT_TRUE(mail.contains(QStringLiteral("?body=")));
    EXPECT_TRUE(window->tbrURL[0]->buttons().item(QStringLiteral("www")).tag().startsWith(QStringLiteral("http://")));

    // Must be in place before the card is saved: the program opens the finished file, and the
    // catcher records that address instead of letting the desktop open it.
    UrlCatcher files;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.vcf"));
    // The save dialog takes its answer from this queue, so it has to be filled before the button
    // is triggered.
    vtx::output::setNextSaveDialogAnswers({vtx::output::SaveDialogAnswer{path, 1}});
    window->tbrVCard[1]->buttons().item(QStringLiteral("vcard")).action()->trigger();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(files.opened, QStringList{QUrl::fromLocalFile(path).toString()});
    // A property can occur more than once, so the parser gives an array for each name, and the
    // first value is at 0. The address is an array again, of its parts.
    const QJsonObject card = parseWithVobject(path);
    EXPECT_EQ(card.value(QStringLiteral("ORG")).toArray().at(0).toString(), QStringLiteral("Big 12 Conference"));
    EXPECT_EQ(card.value(QStringLiteral("TITLE")).toArray().at(0).toString(), QStringLiteral("Media Relations"));
    const QJsonArray adr = card.value(QStringLiteral("ADR")).toArray().at(0).toArray();
    // Searching the JSON text finds the line in whichever part of the address it was put.
    EXPECT_TRUE(QJsonDocument(adr).toJson().contains("Suite A & B")) << QJsonDocument(adr).toJson().toStdString();
    EXPECT_FALSE(QJsonDocument(card).toJson().contains("&&"));
    EXPECT_TRUE(window->vCardTitle(1).endsWith(QStringLiteral("  (Big 12 Conference Media Relations)")));
}

TEST_F(ConferencesTest, ButtonsOpenTheConferencesWindowsAndPutTheConferenceBack)
{
    // The buttons open their windows by registered name, so registration has to come before the
    // clicks.
    registerWindows();
    open(31);
    QStringList captions;
    QList<int> conferences;
    // Runs in place of each dialog's own loop and notes the caption and the current conference as
    // they stand while the dialog is open. It refers to local lists, so it must be replaced before
    // the test ends.
    vtx::platform::setModalHandler([&](QDialog *d) {
        captions << d->windowTitle();
        conferences << g_CurrentConferenceID;
        return int(QDialog::Rejected);
    });
    window->cmdHistoricChamps->click();
    window->cmbAllTimeRecords->click();
    // The label has no click() to call, so it gets a mouse release. sendEvent returns after
    // delivery, so the third caption is already noted on the next line.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window->lblChampsLbl, &release);
    vtx::platform::closeModalsAtOnce();
    // The registry outlives the test. Unregistering comes before the assertion below, which would
    // leave the function on failure.
    for (const char *name :
         {"frmAllTime", "frmStandings", "frmConferenceChamps", "frmChampions", "frmConferenceNationalChampions",
          "frmTeamNationalChampions", "frmTeamVsConferences", "frmConferenceVsConferences", "frmConferences"})
        unregisterWindow(QLatin1String(name));
    ASSERT_EQ(captions.size(), 3);
    EXPECT_TRUE(captions.at(0).startsWith(QStringLiteral("Big 12 Conference Champions, ")));
    EXPECT_TRUE(captions.at(1).startsWith(QStringLiteral("All-Time Team Records - Big 12")));
    EXPECT_TRUE(captions.at(2).startsWith(QStringLiteral("Big 12 Conference National Championships (")));
    // The third window takes its conference from a global of its own, so just the first two are
    // expected to see 30 here. Afterwards the current id must be 31 again, the division the test
    // started from.
    EXPECT_EQ(conferences.mid(0, 2), (QList<int>{30, 30}));
    EXPECT_EQ(g_NationalChampsConferenceID, 30);
    EXPECT_EQ(g_CurrentConferenceID, 31);
}

TEST_F(ConferencesTest, AConferenceWithoutTitlesOrAWebAddressDisablesThem)
{
    // Both changes go into the datafile before the window opens, so that it reads them on its
    // first fill.
    g_WeeklyDatafile.execute(QStringLiteral("UPDATE \"Conference Info\" SET \"url\" = NULL WHERE \"ID\" = ?"), {100});
    g_WeeklyDatafile.execute(QStringLiteral("DELETE FROM \"National Champions\" WHERE \"ID1\" IN (SELECT \"ID\" FROM "
                                            "\"Team Lookup\" WHERE \"Conference ID\" = ?)"),
                             {100});
    open(100);
    EXPECT_FALSE(window->tbrURL[0]->buttons().item(QStringLiteral("www")).enabled());
    EXPECT_FALSE(window->lblChampsLbl->isEnabled());
    EXPECT_EQ(window->lblChampsLbl->text(), QStringLiteral("Nat'l Champs") + QChar(0x00B9) + QLatin1Char(':'));
    // The disabled state must not stick: a conference that has an address turns the button on
    // again in the same window.
    choose(20);
    EXPECT_TRUE(window->tbrURL[0]->buttons().item(QStringLiteral("www")).enabled());
    EXPECT_EQ(window->tbrURL[0]->buttons().item(QStringLiteral("www")).tag(), QStringLiteral("http://www.bigten.org"));
}

} // namespace

