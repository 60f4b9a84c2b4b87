// The Contacts and Radio and the School Info tabs of Team Properties on the sample datafiles: the cards'
// address blocks, copy, e-mail, dial and vCard buttons, and the school's figures and graduation bars.

#include "teamproperties/ContactCards.h"
#include "teamproperties/ContactsRadioPane.h"
#include "teamproperties/RegisterWindows.h"
#include "teamproperties/SchoolFacts.h"
#include "teamproperties/SchoolInfoPane.h"
#include "teamproperties/frmTeamProperties.h"

#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/Toolbars.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "output/SaveDialog.h"
#include "platform/db/Database.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "support/TeamPropertiesTest.h"
#include "support/UrlCatcher.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace vtx::core;
using namespace vtx::teamproperties;
using vtx::platform::MessageBox;

using vtx::test::parseWithVobject;
using vtx::test::UrlCatcher;
namespace {

using vtx::test::kWestVirginia;

// An ASSERT in a helper returns from the helper alone, so a missing key records the failure here
// and the calling test still runs on to its next line.
void click(vtx::platform::ToolBar *bar, const char *key)
{
    vtx::platform::ToolButton b = bar->buttons().item(QLatin1String(key));
    ASSERT_FALSE(b.isNull()) << bar->objectName().toStdString() << " has no " << key;
    b.action()->trigger();
}

// Opens the window on the sample datafiles and catches what would go to the desktop. The tests
// write their rows with setKey() and update() before they call openTab(), so that the pane is
// filled from the changed rows.
class CardTabsTest : public vtx::test::TeamPropertiesTest<> {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only ends the base's SetUp(). Without this wrapper the lines
        // below would go on to write globals and settings for a window test that was never set up.
        ASSERT_NO_FATAL_FAILURE(TeamPropertiesTest::SetUp());
        g_ShowTeamRankings = 0;
        Write_Setting(QStringLiteral("Alerts"), QStringLiteral("TollCall"), QStringLiteral("0"));
    }
    void TearDown() override
    {
        // The prepared answers belong to the program and not to the fixture, so an answer left
        // unused by one test would otherwise be taken by the next test that saves a file.
        vtx::output::setNextSaveDialogAnswers({});
        TeamPropertiesTest::TearDown();
    }
    // The key and value are bound, so quotes in them need no escaping. The replace takes the place
    // of an existing row where "Key" is unique, and a key not yet in the table is added.
    void setKey(const char *key, const QString &value)
    {
        g_WeeklyDatafile.execute(QStringLiteral("INSERT OR REPLACE INTO \"Tolvar Registry\" (\"Key\", \"Value\") "
                                                "VALUES (?, ?)"),
                                 {QLatin1String(key), value});
    }
    void update(const QString &sql, const QVariantList &values) { g_WeeklyDatafile.execute(sql, values); }

    // FullyEncoded keeps escapes such as %26 and %3F in the caught text; the catcher's default
    // format could decode them and hide whether a character was escaped. "tel" is not in the list,
    // because the dial test watches for the desktop's opener instead.
    UrlCatcher urls{{"http", "https", "mailto", "file"}, QUrl::FullyEncoded};
};

// These functions work on text alone, so a plain TEST without window or datafiles is enough.
TEST(ContactCardTexts, NameLinesAndMailLinks)
{
    // An empty part leaves no double blank: "Dr.", "Ann", "" and "Lee" give "Dr. Ann Lee". The
    // suffix is stored with its own comma and is appended without another blank, so ", Jr." ends
    // the line as "Lee, Jr.".
    const struct {
        const char *title, *first, *middle, *last, *suffix, *line;
    } names[] = {
        {"Dr.", "Ann", "", "Lee", ", Jr.", "Dr. Ann Lee, Jr."},
        {"", "Ann", "Q.", "Lee", "", "Ann Q. Lee"},
        {"Mr.", "Bo", "", "O'Neil & Sons", "", "Mr. Bo O'Neil & Sons"},
    };
    for (const auto &n : names)
        EXPECT_EQ(nameLine(QLatin1String(n.title), QLatin1String(n.first), QLatin1String(n.middle),
                           QLatin1String(n.last), QLatin1String(n.suffix)),
                  QLatin1String(n.line));
    // The vCard has a field of its own for the suffix, so the comma and blank that serve the name
    // line are taken off.
    EXPECT_EQ(nameSuffix(QStringLiteral(", Jr.")), QStringLiteral("Jr."));

    // A name holding "&" and "?" stays text of the mail; nothing stored adds a header or a recipient.
    const QString link = mailLink(QStringLiteral("ad@wvu.edu"), QStringLiteral("Ann & ?cc=x@y.org,"));
    // The "?", "=", "@" and "&" of the name are escaped along with its blanks and comma, which
    // leaves the "?" before "body" as the one that starts the query.
    EXPECT_EQ(link, QStringLiteral("mailto:ad@wvu.edu?body=Ann%20%26%20%3Fcc%3Dx%40y.org%2C"));
    // Reading the link back shows what a mail program would see. An unescaped "&" would split the
    // body and give a second query item.
    const QUrlQuery query(QUrl(link).query());
    ASSERT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("Ann & ?cc=x@y.org,"));
    // In order: a header behind the address, two recipients, a line break with a header, a display
    // name, no "@", and nothing. Each gives an empty string, and Qt compares a null and an empty
    // QString as equal.
    for (const char *bad : {"a@b.org?cc=c@d.org", "a@b.org, c@d.org", "a@b.org\r\nBcc: c@d.org", "Ann <a@b.org>",
                            "ab.org", ""})
        EXPECT_EQ(singleMailAddress(QLatin1String(bad)), QString()) << bad;
    // Blanks around a single address are trimmed and do not make it invalid.
    EXPECT_EQ(singleMailAddress(QStringLiteral(" sports@wvu.edu ")), QStringLiteral("sports@wvu.edu"));
}

TEST_F(CardTabsTest, TheDirectorsCardShowsCopiesMailsAndExportsAsAVCard)
{
    setKey("ALLOWEMAILTOAD", QStringLiteral("1"));
    // The row mixes what the card has to tidy up: a doubled quote that SQL reads as one, a suffix
    // with its comma, a ZIP and a telephone number as bare digits, and NULL for the middle name,
    // the second address line and the fax.
    update(QStringLiteral("UPDATE \"Athletic Directors\" SET \"Title\" = 'Dr.', \"First\" = 'Ann & ?Bo', "
                          "\"middle\" = NULL, \"Last\" = 'O''Neil', \"suffix\" = ', Jr.', \"Address 1\" = 'Box 877', "
                          "\"Address 2\" = NULL, \"City\" = 'Morgantown', \"State\" = 'WV', \"ZIP\" = '265060877', "
                          "\"Telephone\" = '3042932821', \"Facsimile\" = NULL, \"E-Mail\" = 'ad@wvu.edu' "
                          "WHERE \"ID\" = ?"),
           {kWestVirginia});
    // The second card gets an address that carries a header, and the hotline gets letters among
    // its digits. They are used further down for the disabled e-mail button and for the dialled
    // number.
    update(QStringLiteral("UPDATE \"Sports Information\" SET \"E-Mail\" = 'sid@wvu.edu?cc=all@wvu.edu', "
                          "\"Hotline\" = '800FLYWVU1' WHERE \"ID\" = ?"),
           {kWestVirginia});
    auto *pane = openTab<ContactsRadioPane>(7);
    ASSERT_NE(pane, nullptr);
    // openTab() counts tabs from 1 and TabFilled from 0, so tab 7 has its flag at index 6. A
    // filled tab is marked with -1.
    ASSERT_EQ(window->TabFilled[6], -1);

    // The lines are separated by CR and LF. Five lines with the box at index 3 and the city at
    // index 4 show that the NULL second address line leaves no empty line between them; the size
    // is asserted because the indexes below rely on it.
    const QStringList block = pane->lblAddress[0]->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(block.size(), 5) << pane->lblAddress[0]->text().toStdString();
    EXPECT_EQ(block[0], QStringLiteral("Dr. Ann & ?Bo O'Neil, Jr."));
    EXPECT_EQ(block[3], QStringLiteral("Box 877"));
    // The nine stored digits 265060877 are split after the fifth, and two blanks stand between
    // state and ZIP.
    EXPECT_EQ(block[4], QStringLiteral("Morgantown, WV  26506-0877"));
    EXPECT_EQ(pane->lblVoice[0].value->text(), QStringLiteral("(304) 293-2821"));
    // A NULL number is shown as a placeholder and its caption is greyed, so the row keeps its
    // place on the card.
    EXPECT_EQ(pane->lblFacsimile[0].value->text(), QStringLiteral("[NA]"));
    EXPECT_FALSE(pane->lblFacsimile[0].caption->isEnabled());

    // Copy: the address block as shown, one ampersand.
    QApplication::clipboard()->clear();
    // The clipboard has just been emptied, so text from an earlier copy cannot satisfy the
    // comparison.
    click(pane->tbrCopy[0], "copy");
    EXPECT_EQ(QApplication::clipboard()->text(), pane->lblAddress[0]->text());

    // E-mail: the salutation is the mail's text, never a header.
    click(pane->tbrEMail[0], "e-mail");
    // Exactly one link must have been opened, and the next line may then index the list.
    ASSERT_EQ(urls.opened.size(), 1);
    // The salutation is the first name and a comma, without title or last name: "Ann & ?Bo,"
    // becomes Ann%20%26%20%3FBo%2C.
    EXPECT_EQ(urls.opened[0], QStringLiteral("mailto:ad@wvu.edu?body=Ann%20%26%20%3FBo%2C"));
    EXPECT_FALSE(pane->tbrEMail[1]->buttons().item(QStringLiteral("e-mail")).enabled())
        << "a stored address with headers is no address";

    // Dial: letters become keypad digits and nothing but digits reaches the telephone service. The desktop
    // is the test's own, with no program for tel: links (a machine's own, KDE Connect's, is never started).
    {
        // The inner block limits the changed environment to the dial check. The objects are
        // destroyed in reverse order, so the folder outlives the variables that point into it.
        QTemporaryDir desktop;
        const QString bin = desktop.filePath(QStringLiteral("bin"));
        // A query for the default program is answered with success and no output, which means that
        // no program is set for the link.
        vtx::test::writeScript(bin + QLatin1String("/xdg-mime"), "#!/bin/sh\nexit 0\n");
        const QString opener = bin + QLatin1String("/xdg-open");
        // Should the opener be run after all, it writes its arguments to a file beside itself, and
        // the absence of that file is checked below.
        vtx::test::writeArgvRecorder(opener);
        // With this folder as the whole PATH, the machine's own xdg-open and xdg-mime cannot be
        // found by name.
        vtx::test::ScopedEnv path("PATH", bin);
        // The data and configuration folders named here are never created, so the lookup finds no
        // desktop entries of the machine.
        vtx::test::ScopedEnv dataDirs("XDG_DATA_DIRS", desktop.filePath(QStringLiteral("system-data")));
        vtx::test::ScopedEnv configDirs("XDG_CONFIG_DIRS", desktop.filePath(QStringLiteral("system-config")));
        // Shown messages are collected for the whole program. Without clearing them, one from
        // before the click could be taken for the answer to it.
        MessageBox::clearShownMessages();
        click(pane->tbrDial[3], "dial");
        ASSERT_FALSE(MessageBox::shownMessages().isEmpty());
        // The hotline 800FLYWVU1 is dialled by the keypad: F is 3, L is 5, Y and W are 9, V and U
        // are 8, which gives 800 359 9881.
        EXPECT_EQ(MessageBox::shownMessages().last().text,
                  QStringLiteral("Unable to dial (800) 359-9881 because a call-manager is unavailable."));
        EXPECT_FALSE(QFile::exists(opener + QLatin1String(".argv"))) << "the desktop's opener was started";
    }

    // vCard: the file is read back by a real parser.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ad.vcf"));
    // The answer has to be in place before the click, because the save dialog is asked for while
    // the button's action runs.
    vtx::output::setNextSaveDialogAnswers({vtx::output::SaveDialogAnswer{path, 1}});
    // The mail link is still in the list. It is dropped so that the comparison below sees just
    // what the vCard button opens.
    urls.opened.clear();
    click(pane->tbrVCard[0], "vcard");
    ASSERT_TRUE(QFile::exists(path));
    // The proposed name is checked only up to the "?" of the first name, a character that many
    // file systems refuse.
    EXPECT_TRUE(vtx::output::saveDialogRequests().at(0).fileName.startsWith(
        QStringLiteral("Ann & ")))
        << vtx::output::saveDialogRequests().at(0).fileName.toStdString();
    EXPECT_TRUE(vtx::output::saveDialogRequests().at(0).fileName.contains(QStringLiteral("(West Virginia AD)")));
    // The saved card is handed to the desktop once, as a file address in the same encoding the
    // catcher uses.
    EXPECT_EQ(urls.opened, QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
    const QJsonObject card = parseWithVobject(path);
    // The N property of a vCard has five parts in a fixed order: family name, given name,
    // additional names, prefix and suffix. Index 2 is left out below because the middle name is
    // NULL.
    const QJsonArray n = card.value(QStringLiteral("N")).toArray().at(0).toArray();
    ASSERT_EQ(n.size(), 5);
    EXPECT_EQ(n[0].toString(), QStringLiteral("O'Neil"));
    EXPECT_EQ(n[1].toString(), QStringLiteral("Ann & ?Bo"));
    EXPECT_EQ(n[3].toString(), QStringLiteral("Dr."));
    // The stored suffix ", Jr." arrives without its comma.
    EXPECT_EQ(n[4].toString(), QStringLiteral("Jr."));
    EXPECT_EQ(card.value(QStringLiteral("EMAIL")).toArray().at(0).toString(), QStringLiteral("ad@wvu.edu"));
    EXPECT_TRUE(card.value(QStringLiteral("ORG")).toArray().at(0).toString().contains(QStringLiteral("West Virginia")));
    // Empty TEL entries are skipped, so the list holds the numbers an address book would show. The
    // NULL fax must not turn up among them, not even as the "[NA]" that the pane displays.
    QStringList numbers;
    for (const QJsonValue &tel : card.value(QStringLiteral("TEL")).toArray())
        if (!tel.toString().isEmpty())
            numbers << tel.toString();
    EXPECT_EQ(numbers, QStringList{QStringLiteral("(304) 293-2821")}) << "no fax number without a fax";
}

TEST_F(CardTabsTest, TheBroadcastButtonsAndTheirLinksShowWhole)
{
    ContactsRadioPane *pane = openTab<ContactsRadioPane>(7);
    ASSERT_TRUE(pane);
    window->show();
    // Sizes and positions are final only after the window is shown and its pending layout events
    // have run.
    QCoreApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        // Placed by hand in their box: each as big as its button or its caption needs.
        EXPECT_GE(pane->tbrAudio[size_t(i)]->height(), pane->tbrAudio[size_t(i)]->sizeHint().height()) << i;
        EXPECT_GE(pane->tbrAudio[size_t(i)]->width(), pane->tbrAudio[size_t(i)]->sizeHint().width()) << i;
        QLabel *label = pane->lblGameBroadcastsLbl[size_t(i)];
        // The contents rectangle leaves out the label's margins, so this is the room the text
        // really has. A narrower one would cut the caption.
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->text().toStdString();
        // geometry() is given in the coordinates of the parent, which is why it can be compared
        // with the frame's own rect().
        EXPECT_TRUE(pane->fraBroadcasts->rect().contains(label->geometry())) << i;
    }
}

// The flagship station reads its call letters, its band once and its frequency: "WDMZ-FM (96.3)", for an FM
// and an AM station of the sample.
TEST_F(CardTabsTest, TheFlagshipStationNamesItsBandOnce)
{
    for (const char *band : {"FM", "AM"}) {
        SCOPED_TRACE(band);
        // The lowest ID is taken so that each run picks the same station. The rows share their IDs
        // with the teams, so the ID found here also opens the window.
        vtx::platform::db::Recordset r = g_WeeklyDatafile.openSql(
            QStringLiteral("SELECT \"ID\", \"Flagship Frequency\" FROM \"Radio Stations\" WHERE \"Flagship Type\" = ? "
                           "ORDER BY \"ID\""),
            {QLatin1String(band)});
        ASSERT_FALSE(r.eof());
        auto *pane = openTab<ContactsRadioPane>(7, r.value(0).toInt());
        ASSERT_NE(pane, nullptr);
        const QString shown = pane->lblCallLetters->text();
        // The anchors at both ends make a repeated band fail: for an FM station at 96.3, "WDMZ-FM
        // (96.3)" matches and "WDMZ-FM-FM (96.3)" does not.
        EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("^[KW][A-Z]{3}-%1 \\(%2\\)$")
                                                          .arg(QLatin1String(band), r.value(1).toString()))))
            << shown.toStdString();
    }
}

// Both NULL and the text 'NA' stand for a missing value in these columns, so the rows written here
// use the two side by side.
TEST_F(CardTabsTest, MissingNumbersShowTheirPlaceholdersAndDisableTheirButtons)
{
    update(QStringLiteral("UPDATE \"Sports Information\" SET \"Hotline\" = NULL, \"Press Box 2\" = NULL, "
                          "\"Secondary Site Press Box\" = NULL WHERE \"ID\" = ?"),
           {kWestVirginia});
    update(QStringLiteral("UPDATE \"Ticket Offices\" SET \"800 Telephone\" = 'NA' WHERE \"ID\" = ?"), {kWestVirginia});
    update(QStringLiteral("UPDATE \"Radio Stations\" SET \"Play-by-Play\" = 'NA', \"Color Analyst\" = NULL, "
                          "\"Sideline Reporter\" = NULL, \"Host\" = 'Al & Bo' WHERE \"ID\" = ?"),
           {kWestVirginia});
    // This number is withheld by the setting and is not missing from the datafile, a different
    // path from the rows above.
    setKey("ALLOWCALLTOPRESIDENT", QStringLiteral("0"));
    auto *pane = openTab<ContactsRadioPane>(7);
    ASSERT_NE(pane, nullptr);

    EXPECT_EQ(pane->lblHotline.value->text(), QStringLiteral("[None]"));
    EXPECT_FALSE(pane->tbrDial[3]->buttons().item(QStringLiteral("dial")).enabled());
    EXPECT_EQ(pane->lblTitles[7]->text(), QStringLiteral(" Press Box Phone"));
    EXPECT_EQ(pane->lblPressBoxPhone[1].value->text(), QStringLiteral("[None]"));
    EXPECT_FALSE(pane->tbrDial[5]->buttons().item(QStringLiteral("dial")).enabled());

    EXPECT_EQ(pane->lblTollFree->text(), QStringLiteral("[None]"));
    // With the toll-free number missing, its option is disabled and the choice falls to the
    // regular number. The dial button stays usable, and its tip follows the chosen option.
    EXPECT_TRUE(pane->optDialNumber[1]->isChecked());
    EXPECT_FALSE(pane->optDialNumber[0]->isEnabled());
    EXPECT_EQ(pane->tbrDial[2]->buttons().item(QStringLiteral("dial")).toolTipText(),
              QStringLiteral("Dial Regular Number [$]"));
    // The vCard's record takes the main number as its work number, and MainPhone stays empty, so
    // the one number there is does not appear twice.
    EXPECT_EQ(pane->m_Cards[2].WorkPhone, pane->lblMainNumber->text());
    EXPECT_TRUE(pane->m_Cards[2].MainPhone.isEmpty());

    // The pane and the vCard's record are filled separately, so both are checked: the placeholder
    // must show here and nothing may reach the card.
    EXPECT_EQ(pane->lblVoice[4].value->text(), QStringLiteral("[NA]"));
    EXPECT_TRUE(pane->m_Cards[4].WorkPhone.isEmpty()) << "a withheld number stays out of the vCard";
    // Lines without a name are left out altogether, so only the host remains. Two names joined by
    // "&" turn the caption into the plural "Hosts:".
    EXPECT_EQ(pane->txtRadioContacts->toPlainText(), QStringLiteral("Hosts:\t\tAl & Bo"));
}

// The broadcast team's names stand in one column whatever the caption before them.
TEST_F(CardTabsTest, TheBroadcastTeamsNamesStandInOneColumn)
{
    // The second pair of names joins two people with "&", which changes a caption such as the
    // host's to its plural and so its width. The column has to hold for both sets.
    const struct {
        const char *analyst, *host;
    } teams[] = {{"Jack Fleming", "Tony Caridi"}, {"Jack Fleming & Bo Lee", "Al & Bo"}};
    for (const auto &t : teams) {
        // All four columns are filled, because a missing name drops its line and the check for
        // four lines below would fail.
        update(QStringLiteral("UPDATE \"Radio Stations\" SET \"Play-by-Play\" = 'Tony Caridi', \"Color Analyst\" = ?, "
                              "\"Sideline Reporter\" = 'Mike Parsons', \"Host\" = ? WHERE \"ID\" = ?"),
               {QLatin1String(t.analyst), QLatin1String(t.host), kWestVirginia});
        auto *pane = openTab<ContactsRadioPane>(7);
        ASSERT_NE(pane, nullptr);
        window->show();
        QCoreApplication::processEvents();
        QPlainTextEdit *box = pane->txtRadioContacts;
        const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 4) << qPrintable(box->toPlainText());
        QList<int> starts;
        int captionsEnd = 0;
        for (int i = 0; i < lines.size(); ++i) {
            QTextCursor at(box->document()->findBlockByNumber(i));
            // Captions can be followed by more than one tab, so the name starts after the last
            // one. In "Hosts:\t\tAl & Bo" the first tab is at 6, the last at 7 and the name at 8.
            const int name = int(lines[i].lastIndexOf(QLatin1Char('\t'))) + 1;
            // The first tab marks the end of the caption. Positions in a document count from its
            // start, so the start of the block is added to the index within the line.
            at.setPosition(at.block().position() + int(lines[i].indexOf(QLatin1Char('\t'))));
            captionsEnd = std::max(captionsEnd, box->cursorRect(at).left());
            // The cursor has moved but is still in the same block, so the block's start can be
            // used again.
            at.setPosition(at.block().position() + name);
            starts << box->cursorRect(at).left();
        }
        // The expected list repeats the first name's position four times, so one name out of line
        // fails the comparison.
        EXPECT_EQ(starts, QList<int>(4, starts.first())) << qPrintable(lines.join(QLatin1String(" / ")));
        EXPECT_GT(starts.first(), captionsEnd) << "the names stand after every caption";
    }
}

// The School Info tab as the program shows it, pictures and all: the logo and link toolbars lie whole in
// their frames, none over another, and an amount and its "(In-State)", a caption and its value stand two
// blanks apart.
TEST_F(CardTabsTest, SchoolInfoToolbarsLieApartInTheirFramesAndFiguresKeepTheirBlanks)
{
    // On the smallest screen the window is laid out for: a narrower one cuts it to keep it there.
    if (!vtx::test::onScreenOfSize({1024, 768}))
        return;
    // The pictures the tab's buttons show, as the program loads them at start-up.
    const QString system = g_SystemFilesDir;
    // The folder is changed only while the strips are loaded. It is restored before the next
    // assertion, since a failure there leaves the test at once and would leave the global changed
    // for later tests.
    g_SystemFilesDir = vtx::test::builtProgramDir() + QLatin1String("/System");
    auto &lists = mainImageLists();
    // Only lists that were empty are filled and remembered here. A list that was already loaded is
    // left as it is, at the end too.
    std::vector<vtx::platform::ImageList *> loaded;
    const std::tuple<vtx::platform::ImageList *, const char *, int> strips[] = {
        {&lists.imlToolbarIcons, "tools32.dll", 100}, {&lists.imlOrganizationLogos, "org32.dll", 3}, {&lists.imlMap, "vtxgraf.dll", 1}};
    for (const auto &[list, strip, count] : strips)
        if (list->count() == 0) {
            Load_ImageList_Strip(list, QLatin1String(strip), count);
            loaded.push_back(list);
        }
    g_SystemFilesDir = system;
    // Without pictures the toolbars would be measured at another size than in the program, and the
    // checks below would mean little.
    ASSERT_GT(lists.imlOrganizationLogos.count(), 0);

    auto *pane = openTab<SchoolInfoPane>(6);
    ASSERT_NE(pane, nullptr);
    window->show();
    // Handling one layout event can post another, so the queue is run several times before
    // anything is measured.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    for (QFrame *frame : pane->findChildren<QFrame *>()) {
        if (!frame->objectName().startsWith(QLatin1String("fra3D")))
            continue;
        QList<QToolBar *> bars;
        // Only direct children are taken, because their geometry() is in this frame's coordinates.
        // A toolbar nested deeper would be measured from another origin.
        for (QToolBar *bar : frame->findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
            if (bar->isVisible())
                bars << bar;
        for (int i = 0; i < bars.size(); ++i) {
            EXPECT_TRUE(frame->contentsRect().contains(bars[i]->geometry()))
                << qPrintable(bars[i]->objectName()) << " leaves " << qPrintable(frame->objectName());
            // Starting at i + 1 compares each pair once and no toolbar with itself.
            for (int j = i + 1; j < bars.size(); ++j)
                EXPECT_FALSE(bars[i]->geometry().intersects(bars[j]->geometry()))
                    << qPrintable(bars[i]->objectName()) << " over " << qPrintable(bars[j]->objectName());
        }
    }
    const std::pair<const char *, const char *> sideBySide[] = {
        {"lblTuitionandFees", "lblInOutState"}, {"lblExpensesTotal2", "lblExpensesTotal1"}, {"lblACTLbl", "lblACT"}};
    for (const auto &[first, second] : sideBySide) {
        QLabel *a = pane->label(QLatin1String(first));
        QLabel *b = pane->label(QLatin1String(second));
        ASSERT_TRUE(a && b) << first;
        // The gap is measured from the end of the text and not of the label, which may be wider.
        // For a text of several lines the longest one counts.
        int widest = 0;
        for (const QString &line : a->text().split(QLatin1Char('\n')))
            widest = std::max(widest, a->fontMetrics().horizontalAdvance(line));
        // Both ends are mapped to the pane, since the two labels may lie in different parents.
        const int end = a->mapTo(pane, QPoint(a->contentsRect().left() + widest, 0)).x();
        const int start = b->mapTo(pane, b->contentsRect().topLeft()).x();
        EXPECT_GE(start - end, a->fontMetrics().horizontalAdvance(QStringLiteral("  ")))
            << qPrintable(a->text()) << " | " << qPrintable(b->text());
    }
    // The window goes first, as its toolbars show pictures from these lists. Then the lists filled
    // here are emptied again, because they are shared by the whole program.
    window.reset();
    for (vtx::platform::ImageList *list : loaded)
        list->clear();
}

TEST_F(CardTabsTest, SchoolFiguresAndGraduationBarsFollowTheSample)
{
    auto *pane = openTab<SchoolInfoPane>(6);
    ASSERT_NE(pane, nullptr);
    // The expected figures are read from the datafile by its stored query and not written into the
    // test.
    vtx::platform::db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_SCHOOL_INFO"));
    q.setParameter(QStringLiteral("teamid"), kWestVirginia);
    vtx::platform::db::Recordset rs = q.openRecordset(vtx::platform::db::RecordsetType::ForwardOnly);
    ASSERT_FALSE(rs.eof());

    const char *const fields[4] = {"All Students", "Athletes", "Male Athletes", "Football Players"};
    for (int i = 0; i < 4; ++i) {
        const QString stored = rs.value(QLatin1String(fields[i])).toString();
        const int value = stored.toInt();
        // The eight labels are four pairs: the bar at i lies over its background at i + 4.
        QLabel *bar = pane->lblGradPctGraph[i];
        QLabel *background = pane->lblGradPctGraph[i + 4];
        EXPECT_EQ(pane->label(QStringLiteral("lblGrad%1").arg(i))->text(), stored + QLatin1Char('%'));
        EXPECT_EQ(bar->text(), stored + QLatin1Char('%'));
        // Adding 50 before the division rounds to the nearest pixel. For 65% of a background 150
        // wide, (9750 + 50) / 100 gives 98 where plain division would give 97.
        EXPECT_EQ(bar->width(), (value * background->width() + 50) / 100) << fields[i];
        EXPECT_TRUE(bar->toolTip().startsWith(stored + QStringLiteral("% of ")));
    }
    EXPECT_EQ(pane->label(QStringLiteral("lblPublicPrivate1"))->text(), QStringLiteral("Public"));
    EXPECT_EQ(pane->label(QStringLiteral("lblExpensesTotal0"))->text(), QStringLiteral("TOTALS:"));
    const QStringList totals = pane->label(QStringLiteral("lblExpensesTotal2"))->text().split(QLatin1Char('\n'));
    // The totals of a public school take two lines; the first is room and board plus the in-state
    // tuition.
    ASSERT_EQ(totals.size(), 2);
    EXPECT_EQ(totals[0], moneyText(rs.value(QStringLiteral("Room & Board")).toDouble() +
                                   rs.value(QStringLiteral("T&F - Public, In-State")).toDouble()));
    EXPECT_TRUE(pane->cmdLyrics[0]->isEnabled());

    // The school's main address on the clipboard.
    QApplication::clipboard()->clear();
    click(pane->tbrCopy[6], "copy");
    const QStringList main = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(main.first(), rs.value(QStringLiteral("Official Name")).toString());
    // The ZIP is not compared, only the two blanks that come before it.
    EXPECT_TRUE(main.last().startsWith(QStringLiteral("Morgantown, WV  ")));
}

TEST_F(CardTabsTest, AMissingRateHidesItsBarAndAMarkedRateGetsItsNote)
{
    // 'Athletes' is NULL for a missing rate, while '44.' carries a trailing period as its mark.
    // The school also becomes a private one, with a tuition but no amount for room and board.
    update(QStringLiteral("UPDATE \"Schools\" SET \"Athletes\" = NULL, \"Football Players\" = '44.', "
                          "\"Academic Reputation\" = NULL, \"SAT\" = '1.5', \"Type\" = 1, \"Religion\" = 'Lutheran', "
                          "\"T&F - Private\" = 30000, \"Room & Board\" = NULL WHERE \"ID\" = ?"),
           {kWestVirginia});
    auto *pane = openTab<SchoolInfoPane>(6);
    ASSERT_NE(pane, nullptr);
    // The bar is hidden and its background, at 1 + 4, carries the "NA" and the tip in its place.
    EXPECT_TRUE(pane->lblGradPctGraph[1]->isHidden());
    EXPECT_EQ(pane->lblGradPctGraph[5]->text(), QStringLiteral("NA"));
    EXPECT_EQ(pane->lblGradPctGraph[5]->toolTip(), QStringLiteral("Data Not Available"));
    // The mark shows as "^" beside the figure, while the bar itself keeps the plain percentage.
    EXPECT_EQ(pane->label(QStringLiteral("lblGrad3"))->text(), QStringLiteral("44%^"));
    EXPECT_EQ(pane->lblGradPctGraph[3]->text(), QStringLiteral("44%"));
    EXPECT_TRUE(pane->lblReputationRatingGraph[0]->isHidden());
    EXPECT_EQ(pane->lblReputationRatingGraph[1]->toolTip(), QStringLiteral("School Not Rated"));
    EXPECT_EQ(pane->label(QStringLiteral("lblSAT"))->text(), QStringLiteral("NA"));
    EXPECT_EQ(pane->label(QStringLiteral("lblPublicPrivate1"))->text(), QStringLiteral("Private  (Lutheran)"));
    EXPECT_EQ(pane->label(QStringLiteral("lblTuitionandFees"))->text(), QStringLiteral("$30,000"));
    // A private school has one tuition and so a singular caption. With room and board missing the
    // total is "NA", because $30,000 alone would pass for the full cost.
    EXPECT_EQ(pane->label(QStringLiteral("lblExpensesTotal0"))->text(), QStringLiteral("TOTAL:"));
    EXPECT_EQ(pane->label(QStringLiteral("lblExpensesTotal2"))->text(), QStringLiteral("NA"));
}

TEST(SchoolFactsTexts, TestScoresAndRates)
{
    // The caption follows the size of the scores: 1050 to 1250 reads as SAT, 21 to 27 as ACT. With
    // one end missing the test cannot be told and both names stay. The value starts with a line
    // break so that it stands beside the caption's second line.
    const struct {
        QVariant low, high;
        const char *caption, *value;
    } cases[] = {
        {1050, 1250, "Standardized test (SAT)\n25th-75th percentile:", "\n1050-1250"},
        {21, 27, "Standardized test (ACT)\n25th-75th percentile:", "\n21-27"},
        {21, QVariant(), "Standardized test (SAT/ACT)\n25th-75th percentile:", "\nNA"},
    };
    for (const auto &c : cases) {
        const TestScores t = testScores(c.low, c.high);
        EXPECT_EQ(t.caption, QLatin1String(c.caption));
        EXPECT_EQ(t.value, QLatin1String(c.value));
    }
    EXPECT_EQ(percentText(65), QStringLiteral("65%"));
    // A null value is told apart from a rate of 0 and gives "NA".
    EXPECT_EQ(percentText(QVariant()), QStringLiteral("NA"));
    EXPECT_EQ(moneyText(1234567.0), QStringLiteral("$1,234,567"));
}

} // namespace

