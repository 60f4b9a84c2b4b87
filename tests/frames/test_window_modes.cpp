// One small window of each kind on the frame, through the frame's public steps: a pane of a tabbed window
// with a sorted list and the standard toolbar, a window of its own toolbars, a window without a list that
// prints a picture, and a modeless window; and the column table's sort clause with tie-breaks that depend
// on the sorted column.

#include "frames/ListPane.h"
#include "frames/ListWindow.h"
#include "frames/ReferenceWindow.h"

#include "core/Datafiles.h"
#include "core/Registry.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "output/PrintJob.h"
#include "platform/db/Database.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/os/Process.h"
#include "platform/ui/ToolBar.h"
#include "support/ListReading.h"
#include "support/OpenDatafiles.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vtx::core;
using vtx::output::g_ExportPDF;
using vtx::output::g_ExportPDFFile;
using namespace vtx::frames::align;
using vtx::frames::Columns;
using vtx::frames::ListFrame;
using vtx::frames::ListPane;
using vtx::frames::ListWindow;
using vtx::frames::TieBreak;
using vtx::platform::ListView;
namespace db = vtx::platform::db;

namespace {

// ---- the column table ----

TEST(ColumnTable, DirectionsExpandAndTieBreaksFollowTheSortedColumn)
{
    // A column gives its caption, width, alignment, sort direction and sort key. A single
    // direction is doubled ("ASC" becomes "ASC|ASC"), while a pair is kept as written. "Note" has
    // neither direction nor key, so it is shown but cannot sort.
    const Columns columns = {
        {"Visitor", 1900, L, "ASC", "Opponent"},
        {"Line", 600, R, "DESC", "AbsLine"},
        {"Home", 3100, L, "DESC|ASC", "Team"},
        {"Note", 1000},
    };
    EXPECT_EQ(columns[0].sortTag, QStringLiteral("ASC|ASC"));
    EXPECT_EQ(columns[1].sortTag, QStringLiteral("DESC|DESC"));
    EXPECT_EQ(columns[2].sortTag, QStringLiteral("DESC|ASC"));
    EXPECT_TRUE(columns[3].sortTag.isEmpty());
    EXPECT_TRUE(columns[3].key.isEmpty()) << "a column shown under its caption has no key";

    // The number after the direction limits a tie-break to one sorted column, with -1 for no
    // limit; a further number names a column for which it is left out. So Favorite applies only
    // under Line, Team only under Visitor, and Opponent everywhere but under Visitor, where it is
    // the main key already.
    const std::vector<TieBreak> ties = {{QStringLiteral("Favorite"), TieBreak::Direction::Asc, 1},
                                        {QStringLiteral("Team"), TieBreak::Direction::Opposite, 0},
                                        {QStringLiteral("Opponent"), TieBreak::Direction::Current, -1, 0}};
    struct Case {
        int sortIndex;
        const char *current;
        const char *clause;
    };
    // Traced for index 0 with ASC: the column gives [Opponent] ASC, Favorite is skipped, Team
    // takes the opposite direction, DESC, and Opponent is skipped. For index 1 with DESC, Favorite
    // stays ASC whatever the direction, and Opponent follows the current one, DESC. Index 9 lies
    // past the four columns and gives an empty clause, not an error.
    const Case cases[] = {
        {0, "ASC", "[Opponent] ASC, [Team] DESC"},
        {1, "DESC", "[AbsLine] DESC, [Favorite] ASC, [Opponent] DESC"},
        {2, "ASC", "[Team] ASC, [Opponent] ASC"},
        {3, "ASC", ""}, // a column that does not sort
        {9, "ASC", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(vtx::frames::sortClause(columns, c.sortIndex, QLatin1String(c.current), ties),
                  QLatin1String(c.clause))
            << c.sortIndex;
}

// ---- a pane ----

// A tabbed host with one place for a pane, as Team Properties has nine.
class frmPaneHost : public ListFrame {
public:
    // The host widget exists before the pane is made on it, and the pane adds its lists in its own
    // constructor, so initLists runs only after that. The factory is looked up here, by window
    // name and place, so a pane must be registered before the window is constructed.
    frmPaneHost() : ListFrame(QStringLiteral("frmPaneHost"))
    {
        setWindowTitle(QStringLiteral("Pane Host"));
        host = new QWidget(this);
        if (auto make = vtx::frames::paneFactory(objectName(), 0))
            pane = make(this, host);
        initLists();
        m_Ready = 1;
    }
    QWidget *host = nullptr;
    // Stays null when no factory is registered for this window and place.
    ListPane *pane = nullptr;
};

// Teams by name, or by id with the name as the tie-break only while ids sort.
class SampleTeamsPane : public ListPane {
public:
    SampleTeamsPane(ListFrame *window, QWidget *host) : ListPane(window, host, QStringLiteral("picPane0"))
    {
        // The fifth value of a column is the query's field name, which goes into the sort clause
        // in brackets and so has to match the query. The callback refills the list after a header
        // click, when the rows must be read again in the new order.
        lsvTeams = addList(QStringLiteral("lsvTeams"), {{"Team", 3000, L, "ASC", "Varsitex Full Name"}, {"ID", 900, R, "DESC", "ID"}},
                           0, [this] { Fill_Teams(); });
        setTieBreaks(lsvTeams, {{QStringLiteral("Varsitex Full Name"), TieBreak::Direction::Asc, 1}});
        toolbar = addStandardToolbar();
        addToolbarSeparator(toolbar);
        // A key that is not one of the standard buttons, so its clicks are passed on to
        // ownButtonClick.
        addToolbarButton(toolbar, QStringLiteral("own"), 11, QStringLiteral("Own Button"));
    }
    // The constructor does not fill the list; rows appear once this is called or a header is
    // clicked.
    void Fill_Pane() override { Fill_Teams(); }
    QString documentTitle() const override { return QStringLiteral("Teams of the Pane"); }
    void ownButtonClick(const QString &key) override { ownKeys << key; }

    ListView *lsvTeams = nullptr;
    vtx::platform::ToolBar *toolbar = nullptr;
    QStringList ownKeys;
    int fills = 0;

private:
    void Fill_Teams()
    {
        ++fills;
        // Each refill starts from an empty list, since add() appends and a second sort would
        // otherwise show the teams twice.
        lsvTeams->listItems().clear();
        db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL_TEAMS"));
        // Opens the query in the list's current order, so the rows arrive sorted and are added as
        // they come.
        db::Recordset rs = openSorted(q, lsvTeams);
        for (; !rs.eof(); rs.moveNext())
            lsvTeams->listItems()
                .add(QString(), rs.value(QStringLiteral("Varsitex Full Name")).toString())
                .setSubItem(1, rs.value(QStringLiteral("ID")).toString());
        // Set after the rows, so that the arrow matches the order in which they were just read.
        showSortArrow(lsvTeams);
    }
};

class PaneTest : public vtx::test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        // Registered before the window is made, because the window's constructor asks for the
        // factory.
        vtx::frames::registerPane(QStringLiteral("frmPaneHost"), 0, [](ListFrame *w, QWidget *host) {
            return new SampleTeamsPane(w, host);
        });
        window = std::make_unique<frmPaneHost>();
        // The cast holds because the factory above makes nothing but a SampleTeamsPane. A missing
        // pane stays null and is caught by the test that uses it.
        pane = static_cast<SampleTeamsPane *>(window->pane);
    }
    void TearDown() override
    {
        window.reset();
        // The registration outlives the fixture, so it is replaced by an empty factory, which the
        // host takes as no pane. This follows the window's destruction.
        vtx::frames::registerPane(QStringLiteral("frmPaneHost"), 0, {});
        OpenDatafilesTest::TearDown();
    }
    std::unique_ptr<frmPaneHost> window;
    SampleTeamsPane *pane = nullptr;
};

TEST_F(PaneTest, RegisteredPaneSortsByHeaderAndItsToolbarActsOnItsList)
{
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->parentWidget(), window->host);
    EXPECT_EQ(window->list(QStringLiteral("lsvTeams")), pane->lsvTeams) << "the window knows the pane's lists";
    pane->Fill_Pane();
    const QStringList names = vtx::test::columnTexts(pane->lsvTeams, 0);
    // A list of one or no rows is sorted in any case, so a fair number of rows is required first.
    ASSERT_GT(names.size(), 10);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }));
    EXPECT_EQ(window->sortClause(pane->lsvTeams), QStringLiteral("[Varsitex Full Name] ASC"));

    // Headers are counted from 1 and sort columns from 0, so clicking header 2 gives sort index 1,
    // the ID column. Its first click uses its own direction, DESC, and brings in the tie-break by
    // name.
    vtx::test::clickColumnHeader(pane->lsvTeams, 2);
    EXPECT_EQ(window->sortIndex(pane->lsvTeams), 1);
    EXPECT_EQ(window->sortClause(pane->lsvTeams), QStringLiteral("[ID] DESC, [Varsitex Full Name] ASC"));
    const QStringList ids = vtx::test::columnTexts(pane->lsvTeams, 1);
    // Compared as numbers, because as text "9" would come after "10".
    for (int i = 1; i < ids.size(); ++i)
        ASSERT_GE(ids[i - 1].toInt(), ids[i].toInt());

    // The standard buttons act on the pane's list under the pane's title; other keys reach the pane.
    QStringList keys;
    // Buttons are counted from 1, and separators are buttons with an empty key. The second empty
    // key is the separator that the pane added before its own button.
    for (int i = 1; i <= pane->toolbar->buttons().count(); ++i)
        keys << pane->toolbar->buttons().item(i).key();
    EXPECT_EQ(keys, (QStringList{"export", "copy", "", "print", "printpreview", "", "own"}));
    // Emptied first, so that text left from earlier cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    window->toolbarButtonClick(pane->toolbar, QStringLiteral("copy"));
    const QString copied = QGuiApplication::clipboard()->text();
    // The first row as copied: the team's name, a tab, then its ID, in the order the list shows
    // after the click.
    EXPECT_TRUE(copied.contains(pane->lsvTeams->listItems().item(1).text() + QLatin1Char('\t') + ids.first()))
        << copied.left(200).toStdString();
    window->toolbarButtonClick(pane->toolbar, QStringLiteral("own"));
    EXPECT_EQ(pane->ownKeys, QStringList{QStringLiteral("own")});
    EXPECT_EQ(window->tbrExportCopy, nullptr) << "a pane's toolbar is not the window's";
}

// ---- a window of its own toolbars ----

class frmOwnToolbars : public ListWindow {
public:
    // With this kind the frame adds no standard toolbar, no Close button and no layout, so the
    // window sets its own size and places its controls by coordinates.
    frmOwnToolbars() : ListWindow(QStringLiteral("frmOwnToolbars"), Kind::OwnToolbars)
    {
        m_KeyPreview = true;
        setFixedSize(300, 200);
    }
    vtx::platform::ToolBar *tbrTools = nullptr;
    QLabel *lblValue = nullptr;
    QString positionAtSave;
    QStringList clicked;

protected:
    QString caption() const override { return QStringLiteral("Own Toolbars"); }
    void Load_Window() override
    {
        tbrTools = new vtx::platform::ToolBar(this);
        tbrTools->move(10, 10);
        addToolbarButton(tbrTools, QStringLiteral("calendar"), 55, QStringLiteral("Calendar"));
        // This toolbar is made by hand, so its clicks are connected here. The key goes to
        // toolbarButtonClick, the same entry the standard toolbar uses, and comes back through
        // ownButtonClick because it is not a standard key.
        connect(tbrTools, &vtx::platform::ToolBar::buttonClick, this,
                [this](const vtx::platform::ToolButton &b) { toolbarButtonClick(tbrTools, b.key()); });
        lblValue = new QLabel(this);
        lblValue->move(10, 60);
    }
    // Runs after Load_Window, which creates the label; in the other order this would use a null
    // pointer.
    void Fill_Lists() override { lblValue->setText(QStringLiteral("filled")); }
    void ownButtonClick(const QString &key) override { clicked << key; }
    void Save_Settings() override
    {
        // The position is already saved when the window's own settings are written.
        positionAtSave = Read_Setting(QStringLiteral("Windows"), QStringLiteral("OwnToolbarsXPos"));
        Write_Setting(QStringLiteral("Options"), QStringLiteral("OwnToolbarsSetting"), QStringLiteral("7"));
    }
};

TEST_F(PaneTest, OwnToolbarWindowLoadsAndClosesThroughTheFrame)
{
    std::unique_ptr<frmOwnToolbars> w(ListWindow::create<frmOwnToolbars>());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Own Toolbars"));
    EXPECT_EQ(w->m_Ready, 1);
    EXPECT_EQ(w->lblValue->text(), QStringLiteral("filled"));
    EXPECT_EQ(w->tbrExportCopy, nullptr);
    EXPECT_EQ(w->cmdClose, nullptr);
    EXPECT_EQ(w->layout(), nullptr) << "the window places its own controls";
    EXPECT_TRUE(w->isModal());
    // Triggering the button's action takes the whole path of a click, from the toolbar's signal
    // through the frame to ownButtonClick.
    w->tbrTools->buttons().item(QStringLiteral("calendar")).action()->trigger();
    EXPECT_EQ(w->clicked, QStringList{QStringLiteral("calendar")});

    w->show();
    // Moved after it is shown, so that closing has a chosen position to save.
    w->move(140, 90);
    QTest::keyClick(w.get(), Qt::Key_Escape); // keys previewed: Esc closes at once
    EXPECT_FALSE(w->isVisible());
    // The string stays empty if Save_Settings never ran or found no position yet, so this check
    // covers both the call and its order.
    EXPECT_NE(w->positionAtSave, QString()) << "position saved before the window's own settings";
    EXPECT_NE(w->positionAtSave, QStringLiteral("-1"));
    EXPECT_EQ(Read_Setting(QStringLiteral("Options"), QStringLiteral("OwnToolbarsSetting")), QStringLiteral("7"));
}

// ---- a window without a list, printing a picture ----

class frmPicture : public ListWindow {
public:
    frmPicture() : ListWindow(QStringLiteral("frmPicture")) {}
    QLabel *picSignal = nullptr;

protected:
    QString caption() const override { return QStringLiteral("Signals"); }
    void Load_Window() override
    {
        QPixmap picture(240, 160);
        // A new pixmap has undefined contents, so it is filled before anything is drawn on it.
        picture.fill(Qt::white);
        QPainter p(&picture);
        p.fillRect(40, 40, 160, 80, Qt::darkGreen);
        // The painter must be finished before the label takes the pixmap, as a pixmap should not
        // be copied while it is being painted on.
        p.end();
        picSignal = new QLabel(this);
        picSignal->setPixmap(picture);
        body()->addWidget(picSignal);
        // There is no list to print, so the frame is told which widget its Print button acts on.
        setPrintTarget(picSignal);
    }
    void Fill_Lists() override {}
};

TEST_F(PaneTest, ListLessWindowPrintsItsPicture)
{
    // The test needs an outside program to look into the PDF, so it is skipped, not failed, where
    // that is missing.
    if (vtx::platform::os::findProgram(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    std::unique_ptr<frmPicture> w(ListWindow::create<frmPicture>());
    ASSERT_TRUE(w->tbrExportCopy);
    EXPECT_TRUE(w->cmdClose);
    QTemporaryDir out;
    // Sends the print job to the file named below instead of a printer.
    g_ExportPDF = -1;
    g_ExportPDFFile = out.filePath(QStringLiteral("signals.pdf"));
    w->toolbarButtonClick(w->tbrExportCopy, QStringLiteral("print"));
    // Set back before the next assertion, which could leave the test early and keep later print
    // jobs going to a file.
    g_ExportPDF = 0;
    ASSERT_TRUE(vtx::output::Print_Succeeded());
    QProcess images;
    images.start(QStringLiteral("pdfimages"), QStringList{QStringLiteral("-list"), g_ExportPDFFile});
    // False when the program could not start or did not end in time, so its output is read only
    // after a finished run.
    ASSERT_TRUE(images.waitForFinished());
    // Empty parts are dropped because the output ends in a newline. Kept, that last empty part
    // would raise two header lines to three and pass without a picture.
    const QStringList lines =
        QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 3) << "a header of two lines and the picture"; // page num type width height ...
}

// ---- a modeless window ----

class frmModeless : public ListWindow {
public:
    // The settings name is the window's name without its "frm": "frmModelessSample" saves its
    // place under "ModelessSampleXPos".
    frmModeless() : ListWindow(QStringLiteral("frmModelessSample"), Kind::Modeless) { setFixedSize(200, 120); }

protected:
    QString caption() const override { return QStringLiteral("Countdown"); }
    void Fill_Lists() override {}
};

TEST_F(PaneTest, ModelessWindowKeepsOnlyItsPlaceAndSounds)
{
    {
        // The inner block destroys the window before the settings are read, so what is found below
        // was stored and not merely held by the window.
        std::unique_ptr<frmModeless> w(ListWindow::create<frmModeless>());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->tbrExportCopy, nullptr);
        EXPECT_EQ(w->cmdClose, nullptr);
        EXPECT_EQ(w->m_Ready, 1);
        w->show();
        w->move(210, 130);
        w->close(); // the close box
        EXPECT_FALSE(w->isVisible());
    }
    const QString x = Read_Setting(QStringLiteral("Windows"), QStringLiteral("ModelessSampleXPos"));
    EXPECT_NE(x, QStringLiteral("-1"));
    EXPECT_FALSE(x.isEmpty());
}

// ---- the web-link toolbar ----

class frmWithLink : public ListWindow {
public:
    frmWithLink() : ListWindow(QStringLiteral("frmWithLink")) {}

protected:
    QString caption() const override { return QStringLiteral("Drafts"); }
    // With no kind given the toolbar is an address one, and false asks for a plain button without
    // a drop-down.
    void Load_Window() override { addWebLinkToolbar(0, false, QStringLiteral("Draft Site")); }
    void Fill_Lists() override {}
};

TEST_F(PaneTest, WebLinkToolbarFollowsTheStandardToolbar)
{
    std::unique_ptr<frmWithLink> w(ListWindow::create<frmWithLink>());
    ASSERT_EQ(w->tbrURL.size(), 1);
    vtx::frames::WebLinkToolbar *link = w->tbrURL[0];
    ASSERT_TRUE(link);
    EXPECT_EQ(link->kind(), vtx::frames::WebLinkToolbar::Kind::Address);
    // The name is "tbrURL" followed by the index passed to addWebLinkToolbar.
    EXPECT_EQ(link->objectName(), QStringLiteral("tbrURL0"));
    EXPECT_EQ(link->buttons().item(1).key(), QStringLiteral("www"));
    EXPECT_EQ(link->buttons().item(1).toolTipText(), QStringLiteral("Draft Site"));
    // The first item of the window's layout is itself a layout, the row of toolbars. Were it a
    // widget, layout() would give null and the assertion below would stop the test.
    auto *row = qobject_cast<QBoxLayout *>(w->layout()->itemAt(0)->layout());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->indexOf(w->tbrExportCopy), 0);
    EXPECT_EQ(row->indexOf(link), 1);
}

// ---- a combo's drop-down ----

class frmWithCombo : public ListWindow {
public:
    frmWithCombo() : ListWindow(QStringLiteral("frmWithCombo"), Kind::OwnToolbars) { setFixedSize(300, 200); }
    QComboBox *cboChoice = nullptr;
    int refills = 0;

protected:
    QString caption() const override { return QStringLiteral("Choices"); }
    void Load_Window() override
    {
        cboChoice = new QComboBox(this);
        cboChoice->addItems({QStringLiteral("Rushing"), QStringLiteral("Passing")});
        // Connected after the entries are added: the first entry moves the current index from -1
        // to 0, which would otherwise count as a choice and refill the window while it loads.
        connectCombo(cboChoice, [this] { ++refills; });
    }
    void Fill_Lists() override {}
};

// Opening the window makes no drop-down list; dropping it down plays the DropDown sound once each time,
// and a choice refills the window.
TEST_F(PaneTest, ComboListIsMadeOnlyWhenDroppedDownAndSoundsEachTime)
{
    namespace audio = vtx::platform::audio;
    // The file need not exist. The observer records the path asked for, and the null device keeps
    // the test silent.
    const QString ddopen = QStringLiteral("/nowhere/ddopen.wav");
    Write_Registry_String(HKEY_CURRENT_USER, soundSchemeAppKey() + QLatin1String("Varsitex-Dropdown-Open\\.current"),
                          QString(), ddopen);
    g_UseSoundEffects = 1;
    g_SoundDropdownOpen = 1;
    QStringList played;
    audio::setOutputDevice(QStringLiteral("null"));
    // The observer holds a reference to the local list, so it has to be removed before this test
    // returns.
    audio::setPlayObserver([&](const QString &path, bool) { played << path; });

    std::unique_ptr<frmWithCombo> w(ListWindow::create<frmWithCombo>());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Looked for among the children because calling the combo's view() would itself create the
    // list whose absence is being checked.
    EXPECT_TRUE(w->cboChoice->findChildren<QAbstractItemView *>().isEmpty());
    EXPECT_TRUE(played.isEmpty());

    // The count must be 1 after the first drop and 2 after the second. A sound tied to the making
    // of the list would stop at 1, as the list is made once. The popup is hidden each time so that
    // the next showPopup is a new drop.
    for (int drop = 1; drop <= 2; ++drop) {
        w->cboChoice->showPopup();
        EXPECT_EQ(played.count(ddopen), drop);
        w->cboChoice->hidePopup();
    }
    // Moves from entry 0 to 1; setting the index it already has would signal no change and cause
    // no refill.
    w->cboChoice->setCurrentIndex(1);
    EXPECT_EQ(w->refills, 1);

    // The observer, the device and the two flags are shared by the whole test program, so all are
    // put back for the tests that follow.
    audio::setPlayObserver({});
    audio::setOutputDevice(QStringLiteral("default"));
    g_UseSoundEffects = 0;
    g_SoundDropdownOpen = 0;
}

} // namespace
