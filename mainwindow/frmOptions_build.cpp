// The options dialog's pages and controls, with their captions and tool tips.
#include "mainwindow/frmOptions.h"

#include "platform/ui/DatafileText.h"
#include "platform/ui/ToolBar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vtx::mainwindow {

namespace {

// Sets the tool tip and object name on a new widget and hands back the same pointer with its own
// type, so a control can be created, described and assigned in one expression. Both strings are
// copied into QStrings, so callers may pass pointers into temporaries that last only for the call.
// The object name is what findChild and style sheets match on, so renaming one can break a lookup
// elsewhere.
template <class W> W *tip(W *w, const char *toolTip, const char *name)
{
    // Null means no tool tip; fully spelled-out rows such as the rankings box use it.
    if (toolTip)
        w->setToolTip(QString::fromUtf8(toolTip));
    w->setObjectName(QLatin1String(name));
    return w;
}

// The box is created without a parent. It gets one, and with it an owner, when it is added to a
// layout that sits on a widget; a box that is never added needs an explicit setParent.
QCheckBox *check(const char *caption, const char *toolTip, const char *name)
{
    return tip(new QCheckBox(QString::fromUtf8(caption)), toolTip, name);
}

// Creates the button outside any group and unchecked. Callers put related buttons in a
// QButtonGroup, because buttons that merely share a parent would exclude one another.
QRadioButton *radio(const char *caption, const char *toolTip, const char *name)
{
    return tip(new QRadioButton(QString::fromUtf8(caption)), toolTip, name);
}

QPushButton *button(const char *caption, const char *toolTip, const char *name)
{
    auto *b = tip(new QPushButton(QString::fromUtf8(caption)), toolTip, name);
    // Browse buttons have just three dots as caption, so they get a narrow fixed width in place of
    // the usual push button size. The test compares the whole caption: "&Edit Sounds..." keeps its
    // natural width.
    if (qstrcmp(caption, "...") == 0)
        b->setFixedWidth(32);
    return b;
}

// Takes no tool tip; a label that needs one is passed on through tip, which sets the same object
// name again. Long explanatory texts ask for wrapping, since an unwrapped label would make its
// page as wide as the whole sentence.
QLabel *label(const char *caption, const char *name, bool wrap = false)
{
    auto *l = new QLabel(QString::fromUtf8(caption));
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(wrap);
    return l;
}

QComboBox *combo(const char *toolTip, const char *name)
{
    auto *c = tip(new QComboBox, toolTip, name);
    // Sizes the box for 18 characters plus an icon and not for its longest entry. Lists filled
    // later with long names therefore can't widen the page, and with it the dialog, which is sized
    // for its largest page.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(18);
    return c;
}

QLabel *iconBox(const char *name)
{
    auto *l = label("", name);
    // The fixed size keeps the space reserved while the box is still empty, so the controls beside
    // it don't shift when a picture is set.
    l->setFixedSize(36, 36);
    return l;
}

// A folder row: caption, the folder (the label's tag keeps the full path) and the "..." button.
QLabel *pathLabel(const char *toolTip, const char *name)
{
    auto *l = tip(new QLabel, toolTip, name);
    l->setFrameShape(QFrame::StyledPanel);
    // Keeps the row usable when the folder is short or not yet set; without a minimum the framed
    // label would shrink to its text.
    l->setMinimumWidth(260);
    return l;
}

// Makes the given buttons exclude one another, and nothing else. Qt's default rule works per
// parent widget, which is too coarse when one box holds two choices: in the Startup box, picking
// "Centered" would also clear "Remember size". The group belongs to the owner and is deleted with
// it; the buttons stay owned by their own parent widget.
void exclusive(QWidget *owner, std::initializer_list<QRadioButton *> buttons)
{
    auto *group = new QButtonGroup(owner);
    // No id is passed, so Qt hands out negative ones, starting at -2. checkedId therefore doesn't
    // give the array index of a button; test the array's entries with isChecked instead.
    for (QRadioButton *b : buttons)
        group->addButton(b);
}

} // namespace

// Builds the General page from the top down: startup choices, conference view beside map zoom,
// folders, then the two program options. It only creates and arranges. Combo boxes stay empty,
// folder labels blank and radio buttons unchecked until settings are loaded, so reading a choice
// straight after this call gives nothing meaningful.
void frmOptions::buildGeneral(QWidget *page)
{
    auto *layout = new QGridLayout(page);

    fra3D[10] = new QGroupBox(QStringLiteral("Startup"));
    auto *startup = new QGridLayout(fra3D[10]);
    cbxConference = combo("Select Conference to Be Displayed at Startup", "cbxConference");
    cboSortMethod = combo("Select Method by Which to Arrange Teams at Startup", "cboSortMethod");
    chkWelcome = check("&Tip of the Day", "Display Tip of the Day Screen at Startup", "chkWelcome");
    // Index 1 is the "remember" choice but stands to the left of index 0 on screen. The index
    // carries the meaning and the grid column only the position, so rearranging the row must not
    // swap the indexes.
    optDisplay[1] = radio("&Remember position", "Place Main Window at Last Used Position at Startup", "optDisplay1");
    optDisplay[0] = radio("&Centered", "Center Main Window on Screen at Startup", "optDisplay0");
    optSize[1] = radio("Remember &size", "Show Main Window at Last Used Size at Startup", "optSize1");
    optSize[0] = radio("&Default", "Show Main Window at Default Size at Startup", "optSize0");
    // Position and size are separate choices inside one box, hence two groups.
    exclusive(this, {optDisplay[0], optDisplay[1]});
    exclusive(this, {optSize[0], optSize[1]});
    auto *conferenceLabel = label("&Favorite/Startup conference:", "lblStartup2");
    // The ampersand in a label's caption works only through its buddy: Alt+F here moves the focus
    // to the combo box. A label without a buddy has no such shortcut.
    conferenceLabel->setBuddy(cbxConference);
    auto *sortLabel = label("Arrange teams &by:", "lblStartup3");
    sortLabel->setBuddy(cboSortMethod);
    startup->addWidget(conferenceLabel, 0, 0);
    startup->addWidget(cbxConference, 0, 1, 1, 2);
    startup->addWidget(sortLabel, 1, 0);
    startup->addWidget(cboSortMethod, 1, 1, 1, 2);
    startup->addWidget(label("Window placement:", "lblStartup0"), 2, 0);
    startup->addWidget(optDisplay[1], 2, 1);
    startup->addWidget(optDisplay[0], 2, 2);
    startup->addWidget(label("Window size:", "lblStartup1"), 3, 0);
    startup->addWidget(optSize[1], 3, 1);
    startup->addWidget(optSize[0], 3, 2);
    startup->addWidget(chkWelcome, 4, 0);
    // Spans both columns of the page grid, as the Folders box does further down; the row between
    // them is shared by the conference view and map zoom boxes.
    layout->addWidget(fra3D[10], 0, 0, 1, 2);

    fra3D[1] = new QGroupBox(QStringLiteral("Conference view"));
    auto *view = new QVBoxLayout(fra3D[1]);
    optScope[0] =
        radio("E&xpanded  (Show divisions)", "Show Multidivision Conferences with Their Divisions", "optScope0");
    optScope[1] = radio("Co&llapsed", "Show Multidivision Conferences without Their Divisions", "optScope1");
    exclusive(this, {optScope[0], optScope[1]});
    view->addWidget(optScope[0]);
    view->addWidget(optScope[1]);
    layout->addWidget(fra3D[1], 1, 0);

    // A group box takes a shortcut from its title and passes the focus to a child that accepts it.
    // The box has one combo box, so no separate label with a buddy is needed.
    fra3D[7] = new QGroupBox(QStringLiteral("Map &zoom level"));
    auto *zoom = new QVBoxLayout(fra3D[7]);
    cboMapZoomLevel =
        combo("Select Default Zoom Level for Internet Maps  (Higher = More Zoomed In)", "cboMapZoomLevel");
    zoom->addWidget(cboMapZoomLevel);
    layout->addWidget(fra3D[7], 1, 1);

    fra3D[4] = new QGroupBox(QStringLiteral("Folders"));
    auto *folders = new QGridLayout(fra3D[4]);
    picFolderIcon = iconBox("picFolderIcon");
    // The label helper has no tool tip argument, so tip adds it, giving the caption the same help
    // text as the folder field beside it.
    lblDataDir = tip(label("Datafiles:", "lblDataDir"), "Folder Containing Program Datafiles (*.sdf)", "lblDataDir");
    lblDataPath = pathLabel("Folder Containing Program Datafiles (*.sdf)", "lblDataPath");
    cmdGetDataPath = button("...", "Browse for Datafiles Folder", "cmdGetDataPath");
    chkMultiuser = check("Allow &others to share your datafiles",
                         "Check to Allow Multi-User Shared Access to Datafiles", "chkMultiuser");
    lblImportPath = pathLabel("Folder from Which Program Will Import by Default", "lblImportPath");
    cmdGetImportPath = button("...", "Browse for Default Datafile Import Folder", "cmdGetImportPath");
    lblExportPath = pathLabel("Folder to Which Program Will Export by Default", "lblExportPath");
    cmdGetExportPath = button("...", "Browse for Default Export Folder", "cmdGetExportPath");
    // Occupies rows 0 to 3 of the first column and is aligned to the top, so the icon stays level
    // with the first folder and not in the middle of the block.
    folders->addWidget(picFolderIcon, 0, 0, 4, 1, Qt::AlignTop);
    folders->addWidget(lblDataDir, 0, 1);
    folders->addWidget(lblDataPath, 0, 2);
    folders->addWidget(cmdGetDataPath, 0, 3);
    folders->addWidget(chkMultiuser, 1, 2, 1, 2);
    folders->addWidget(label("Imports:", "lblImportDir"), 2, 1);
    folders->addWidget(lblImportPath, 2, 2);
    folders->addWidget(cmdGetImportPath, 2, 3);
    folders->addWidget(label("Exports:", "lblExportFolder"), 3, 1);
    folders->addWidget(lblExportPath, 3, 2);
    folders->addWidget(cmdGetExportPath, 3, 3);
    layout->addWidget(fra3D[4], 2, 0, 1, 2);

    chkReadyrun = check("Varsit&ex Football Readyrun",
                        "Run Varsitex Football Readyrun in the Desktop's System Tray for Quick Program Access and "
                        "Faster Startup",
                        "chkReadyrun");
    chkSmartDoubleClick = check("Smart double-click:",
                                "Show Opponent-Specific Screen When Date or Next Opponent is Double-Clicked on Main "
                                "Screen",
                                "chkSmartDoubleClick");
    cboSmartDoubleClickType = combo("Type of Opponent-Specific Screen to Show When Date or Next Opponent is "
                                    "Double-Clicked on Main Screen",
                                    "cboSmartDoubleClickType");
    layout->addWidget(chkReadyrun, 3, 0);
    auto *smart = new QHBoxLayout;
    smart->addWidget(chkSmartDoubleClick);
    smart->addWidget(cboSmartDoubleClickType);
    // The check box and combo box get the page as parent only here: a layout that isn't on a
    // widget yet can't adopt what is added to it. Without this line both would remain parentless
    // and unshown.
    layout->addLayout(smart, 3, 1);
    // Row 4 is empty. Giving it the stretch collects spare height below the last controls, which
    // matters because this page is shown in a dialog sized for a possibly taller one.
    layout->setRowStretch(4, 1);
}

// Builds the Display page: ten list options in two columns with two reset buttons, the team
// properties and time boxes side by side, and the highlighting box across the bottom. Two further
// check boxes are created without a place in the grid, so code that loads and stores their
// settings can treat them like the visible ones.
void frmOptions::buildDisplay(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    auto *lists = new QGroupBox(QStringLiteral("Display"));
    auto *grid = new QGridLayout(lists);
    chkUseSpecialDisplayFont =
        check("&Use \"Tahoma\" display font", "Display Program Text Using the Tahoma (tm) TrueType Font",
              "chkUseSpecialDisplayFont");
    chkESPNGamePlanChannels = check("ESPN Ga&mePlan (tm) listings",
                                    "Display ESPN GamePlan (tm) Channel (Where Applicable) Instead of Originating "
                                    "Network",
                                    "chkESPNGamePlanChannels");
    chkDivisionIndicators = check("Di&vision indicators [(E), (W), etc.]",
                                  "Display Division Indicators for Teams from Multidivision Conferences (ACC, Big 12, "
                                  "CUSA, MAC, and SEC)",
                                  "chkDivisionIndicators");
    chkHomeGamesToggle =
        check("&Home games in CAPITAL letters", "Show Home Games in Capital Letters", "chkHomeGamesToggle");
    chkAllConferencesSmallIcons =
        check("Small team ico&ns", "Display Small Team Icons on Main Screen When in All Conferences Mode",
              "chkAllConferencesSmallIcons");
    chkLSVGridlines =
        check("&Gridlines", "Display Horizontal and Vertical Gridlines in All Tabular Lists", "chkLSVGridlines");
    chkShadeSortedColumn = check("Shade currently sorte&d column", "Shade Currently Sorted Column in Tabular Lists",
                                 "chkShadeSortedColumn");
    chkLSVSortArrowsAlways = check("Sort &indicator arrows always on",
                                   "Always Display Column Sort Indicator Arrows in Tabular Lists (Even on Narrow "
                                   "Columns Whose Label May Be Cut Off)",
                                   "chkLSVSortArrowsAlways");
    chkOpenDates =
        check("Op&en dates", "Display Open Date Placeholders [OPEN] on Future Schedules Tab of Team Properties Screen",
              "chkOpenDates");
    chkShowTeamRankings = check("R&ankings", nullptr, "chkShowTeamRankings");
    // The two arrays are local and serve only to place the boxes. Their order sets the row on
    // screen and has no bearing on which setting a box stands for.
    QCheckBox *left[] = {chkUseSpecialDisplayFont, chkESPNGamePlanChannels, chkDivisionIndicators, chkHomeGamesToggle,
                         chkAllConferencesSmallIcons};
    QCheckBox *right[] = {chkLSVGridlines, chkShadeSortedColumn, chkLSVSortArrowsAlways, chkOpenDates,
                          chkShowTeamRankings};
    // Both arrays must have exactly as many entries as the loop has steps. Entry i of each goes on
    // row i, so the gridlines box lands beside the font box on row 0, and rows 0 to 4 are used up.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(left[i], i, 0);
        grid->addWidget(right[i], i, 1);
    }
    cmdResetColumnWidths =
        button("Reset Main Screen La&yout and Size",
               "Reset Main Screen Column Order and Widths to Their Default Values", "cmdResetColumnWidths");
    cmdResetPrintLayoutOptions =
        button("Reset Print Layout &Options", "Reset All Print Layout Options to Their Default Values",
               "cmdResetPrintLayoutOptions");
    // Row 5 is the first one free after the five rows of check boxes; adding a pair above means
    // moving both buttons down.
    grid->addWidget(cmdResetColumnWidths, 5, 0);
    grid->addWidget(cmdResetPrintLayoutOptions, 5, 1);
    layout->addWidget(lists, 0, 0, 1, 2);

    fra3D[2] = new QGroupBox(QStringLiteral("Team Properties screen"));
    auto *tabs = new QGridLayout(fra3D[2]);
    optPreLoadTabs[0] = radio("&Preload all tabs", "Load All Tabs at Once  (300 MHz Processor or Faster Recommended)",
                              "optPreLoadTabs0");
    optPreLoadTabs[1] = radio("&Load tabs on demand", "Load Tabs Individually as Needed  (Default)", "optPreLoadTabs1");
    exclusive(this, {optPreLoadTabs[0], optPreLoadTabs[1]});
    chkStickyTabs = check("Use \"Stic&ky Tabs\"", "Remember Which Tab You Last Viewed", "chkStickyTabs");
    chkAutoSave = check("Auto&save User Notes:", "Automatically Save User Notes Every X Minutes", "chkAutoSave");
    // Wraps the minutes box and its scroll bar in one widget, so that enabling, disabling or
    // hiding the wrapper acts on both. The "min." label lies outside it and has to be handled
    // separately.
    picMinCont = new QWidget;
    picMinCont->setObjectName(QStringLiteral("picMinCont"));
    auto *minutes = new QHBoxLayout(picMinCont);
    // Drops the layout's default margins, which would otherwise set the pair apart from the check
    // box and the label in the same row.
    minutes->setContentsMargins(0, 0, 0, 0);
    txtMinutes =
        tip(new QLineEdit, "Scroll or Type Number of Minutes After Which Autosave Will Be Performed", "txtMinutes");
    // Two characters are enough for the scroll bar's maximum of 99, but they limit only the
    // length. The box still accepts nothing at all, "0" or letters, so code that reads it has to
    // check for 1 to 99 itself.
    txtMinutes->setMaxLength(2);
    txtMinutes->setFixedWidth(36);
    scrMinutes = tip(new QScrollBar(Qt::Vertical), nullptr, "scrMinutes");
    // 99 at the top, 1 at the bottom: the up arrow counts up.
    scrMinutes->setRange(1, 99);
    // A vertical scroll bar puts its minimum at the top by default; this turns the drawing round
    // so that the maximum is there.
    scrMinutes->setInvertedAppearance(true);
    // Governs the keys and the mouse wheel, separately from the drawing above. QScrollBar switches
    // this on for itself to suit a bar that grows downward; with it off, Page Up and wheel up
    // raise the minutes, in step with the turned-round arrows.
    scrMinutes->setInvertedControls(false);
    // Ties the bar to the height of the text box, so that it works as a pair of arrows. At its
    // natural height a vertical bar would stretch the row.
    scrMinutes->setFixedHeight(txtMinutes->sizeHint().height());
    minutes->addWidget(txtMinutes);
    minutes->addWidget(scrMinutes);
    lblMinutes = label("min.", "lblMinutes");
    tabs->addWidget(optPreLoadTabs[0], 0, 0);
    tabs->addWidget(optPreLoadTabs[1], 1, 0);
    tabs->addWidget(chkStickyTabs, 2, 0);
    auto *autosave = new QHBoxLayout;
    autosave->addWidget(chkAutoSave);
    autosave->addWidget(picMinCont);
    autosave->addWidget(lblMinutes);
    autosave->addStretch();
    tabs->addLayout(autosave, 3, 0);
    layout->addWidget(fra3D[2], 1, 0);

    auto *fraTimeZone = new QGroupBox(QStringLiteral("Dates and times"));
    fraTimeZone->setObjectName(QStringLiteral("fraTimeZone"));
    auto *tz = new QGridLayout(fraTimeZone);
    picDateTimeIcon = iconBox("picDateTimeIcon");
    optMyTimes[0] =
        radio("U.S. Eastern time &zone", "Display Dates and Times Using U.S. Eastern Time Zone", "optMyTimes0");
    optMyTimes[1] = radio("&Computer's time zone:", "Display Dates and Times Using This Computer's Time Zone",
                          "optMyTimes1");
    exclusive(this, {optMyTimes[0], optMyTimes[1]});
    lblMyTimeZone = tip(label("", "lblMyTimeZone"), "This Computer's Current Time Zone Setting", "lblMyTimeZone");
    cmdEditMyTimeZone = button("...", "Change This Computer's Time Zone", "cmdEditMyTimeZone");
    // Wraps, because the note is longer than the column it shares with the zone name and its
    // button.
    lblTZWarning = label("NOTE:  Changing this setting affects all programs on this computer", "lblTZWarning", true);
    tz->addWidget(picDateTimeIcon, 0, 0, 3, 1, Qt::AlignTop);
    tz->addWidget(optMyTimes[0], 0, 1, 1, 2);
    tz->addWidget(optMyTimes[1], 1, 1, 1, 2);
    tz->addWidget(lblMyTimeZone, 2, 1);
    tz->addWidget(cmdEditMyTimeZone, 2, 2);
    tz->addWidget(lblTZWarning, 3, 1, 1, 2);
    layout->addWidget(fraTimeZone, 1, 1);

    fra3D[3] = new QGroupBox(QStringLiteral("Highlighting"));
    auto *hl = new QGridLayout(fra3D[3]);
    chkHighlightConference =
        check("Favorite/Startup &conference", "Highlight Favorite/Startup Conference on Main Screen with an Asterisk",
              "chkHighlightConference");
    chkHighlightTeam = check("Favorite &team:", "Bold and/or Color Favorite Team in Team Lists", "chkHighlightTeam");
    chkHighlightBold = check("&Bold", "Highlight Favorite Team Using Boldface", "chkHighlightBold");
    lblHighlightColor = label("Colo&r:", "lblHighlightColor");
    picHighlightColor = tip(new QLabel, "Favorite Team Highlight Color", "picHighlightColor");
    picHighlightColor->setFixedSize(40, 20);
    // A QLabel doesn't paint its own background by default. With this on, setting the background
    // color in the palette is enough to turn the label into a color sample; without it the color
    // set there would not show.
    picHighlightColor->setAutoFillBackground(true);
    picHighlightColor->setFrameShape(QFrame::Box);
    cmdProxy = button("...", "Change Favorite Team Highlight Color", "cmdProxy");
    // The color sample takes no keyboard focus, so the caption's shortcut leads to the button that
    // changes the color.
    lblHighlightColor->setBuddy(cmdProxy);
    cboHighlightTeam = combo("Select Favorite Team", "cboHighlightTeam");
    auto *favLabel = label("&Favorite team:", "lblFavoriteTeamLbl");
    favLabel->setBuddy(cboHighlightTeam);
    picFavoriteTeam = iconBox("picFavoriteTeam");
    chkSysTrayIcon = check("Show ne&xt game in System Tray",
                           "Show Details of Favorite Team's Next Game in the Desktop's System Tray", "chkSysTrayIcon");
    hl->addWidget(chkHighlightConference, 0, 0, 1, 4);
    // This row fills columns 0 to 4 from left to right: favorite team switch, bold switch, color
    // caption, sample and button. The rows around it span several columns to line up with it.
    hl->addWidget(chkHighlightTeam, 1, 0);
    hl->addWidget(chkHighlightBold, 1, 1);
    hl->addWidget(lblHighlightColor, 1, 2);
    hl->addWidget(picHighlightColor, 1, 3);
    hl->addWidget(cmdProxy, 1, 4);
    hl->addWidget(favLabel, 2, 0);
    hl->addWidget(cboHighlightTeam, 2, 1, 1, 3);
    hl->addWidget(picFavoriteTeam, 2, 4);
    hl->addWidget(chkSysTrayIcon, 3, 0, 1, 4);
    layout->addWidget(fra3D[3], 2, 0, 1, 2);

    // Carried through the dialog, never shown.
    chkStatusBarHelp = check("Help and &messages on status bar", nullptr, "chkStatusBarHelp");
    chkStatusBarDataDate = check("&Datafile date on status bar", nullptr, "chkStatusBarDataDate");
    for (QCheckBox *hidden : {chkStatusBarHelp, chkStatusBarDataDate}) {
        // No layout takes these two, so the page is made their parent by hand; it then deletes
        // them with the rest.
        hidden->setParent(page);
        // Hiding them explicitly is what keeps them off the screen. A child that was merely never
        // shown would appear together with its page, in the top left corner and on top of other
        // controls.
        hidden->hide();
    }
    layout->setRowStretch(3, 1);
}

// Builds the sound box and, below it, the spelling and thesaurus box. The feedback switches come
// from a table and the spelling options from a short array; both are laid out column by column
// with a remainder for the row and a quotient for the column.
void frmOptions::buildSound(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    // Has no title, since the "Sound effects" check box in the first row serves as the heading.
    fra3D[6] = new QGroupBox;
    auto *sounds = new QGridLayout(fra3D[6]);
    chkUseSound =
        check("Sound e&ffects", "Use Sound Effects to Provide Feedback Throughout the Program", "chkUseSound");
    picSoundIcon = iconBox("picSoundIcon");
    lblSoundMsg = label("[APP NAME] can provide feedback through the use of various sound effects (PC sound card "
                        "required).  Select the types of feedback sounds below that you would like to hear.",
                        "lblSoundMsg", true);
    struct Switch {
        const char *caption;
        const char *toolTip;
    };
    // The position in this table becomes the index in chkSoundFX and the number in the object
    // name. Inserting or reordering an entry would therefore move later captions onto other
    // switches; row 3, for example, has to stay "Check boxes" for as long as chkSoundFX[3] means
    // that.
    static const Switch switches[11] = {
        {"&Startup", "Play Sound Effect at Program Startup"},
        {"&Column sorting", "Play Sound Effect When Sorting Data Columns (i.e., Clicking on Column Headers)"},
        {"&Option buttons", "Play Sound Effect When Selecting Options Buttons (AKA \"Radio Buttons\")"},
        {"C&heck boxes", "Play Sound Effect When Clicking Check Boxes"},
        {"&Typing", "Play Typewriter Sound Effect When Typing"},
        {"&Game kickoff", "Play Sound Effect When Game Featured on Kickoff Countdown Window is Scheduled to Begin"},
        {"&Browsing*", "Play Sound Effect When Changing Conferences on the Main Screen or Tabs on Other Screens"},
        {"B&uttons", "Play Sound Effect When Pushing (Non-Toolbar) Buttons Like \"OK\" and \"Close\""},
        {"&Window open", "Play Sound Effect When Opening a Window"},
        {"Window c&lose", "Play Sound Effect When Closing a Window"},
        {"&Dropdowns", "Play Sound Effect When Dropdown Controls Open or Close"},
    };
    sounds->addWidget(chkUseSound, 0, 0, 1, 3);
    sounds->addWidget(picSoundIcon, 1, 0, Qt::AlignTop);
    sounds->addWidget(lblSoundMsg, 1, 1, 1, 3);
    for (int i = 0; i < 11; ++i) {
        // Kept in a local variable so that the characters outlive the building of the name;
        // constData points into this array.
        const QByteArray name = "chkSoundFX" + QByteArray::number(i);
        chkSoundFX[i] = check(switches[i].caption, switches[i].toolTip, name.constData());
        // Fills four rows before starting the next column, beginning at row 2, column 1. Switch 6
        // goes to row 2 + 6 % 4 = 4 and column 1 + 6 / 4 = 2. The last one, 10, goes to row 4,
        // column 3, so the block covers rows 2 to 5 and columns 1 to 3.
        sounds->addWidget(chkSoundFX[i], 2 + i % 4, 1 + i / 4);
    }
    cmdEditSounds = button("&Edit Sounds...", nullptr, "cmdEditSounds");
    // Row 6 lies just under the four rows of switches. A thirteenth switch would start a fourth
    // column, not a fifth row, so this number depends only on the divisor above.
    sounds->addWidget(cmdEditSounds, 6, 1);
    lblSoundEditNote =
        label("* Uses the \"Start Navigation\" and \"Complete Navigation\" sound events kept in the program's "
              "settings.  "
              "Note that the sound output can be tried and adjusted in the desktop's sound settings "
              "(the above \"Edit Sounds\" button opens them); the [APP NAME] sound effects are the "
              "sound files in the program's Sounds folder.",
              "lblSoundEditNote", true);
    sounds->addWidget(lblSoundEditNote, 7, 1, 1, 3);
    layout->addWidget(fra3D[6]);

    fra3D[5] = new QGroupBox(QStringLiteral("Spelling and Thesaurus"));
    auto *spell = new QGridLayout(fra3D[5]);
    chkSpellCheckAsYouType = check("Chec&k spelling as you type",
                                   "Show Words Suspected of Being Misspelled with Temporary Red Squiggly Underline",
                                   "chkSpellCheckAsYouType");
    chkAlwaysSuggestCorrections = check("Always suggest correct&ions",
                                        "Show Popup Menu of Suggested Corrections for Words Suspected of Being "
                                        "Misspelled",
                                        "chkAlwaysSuggestCorrections");
    chkIgnoreNumbers =
        check("Ignore words with nu&mbers", "Exclude from Spell Checking Words Containing Numbers", "chkIgnoreNumbers");
    chkIgnoreUppercase = check("Ignore words in U&PPERCASE",
                               "Exclude from Spell Checking Words in All Uppercase Letters", "chkIgnoreUppercase");
    chkIgnoreMixedCase = check("Ignore words in mi&Xed cAse",
                               "Exclude from Spell Checking Words that Contain a Capital Letter after a Lowercase "
                               "Letter",
                               "chkIgnoreMixedCase");
    QCheckBox *boxes[] = {chkSpellCheckAsYouType, chkAlwaysSuggestCorrections, chkIgnoreNumbers, chkIgnoreUppercase,
                          chkIgnoreMixedCase};
    // Three rows to a column: box 2 is at row 2, column 0, and box 3 starts the second column at
    // row 0. The dictionary controls can therefore begin at row 3.
    for (int i = 0; i < 5; ++i)
        spell->addWidget(boxes[i], i % 3, i / 3);
    cboDictionary = combo("Select Dictionary to be Used for Spell Checking", "cboDictionary");
    lblDictionaryLbl[0] = label("Dictionar&y:", "lblDictionaryLbl0");
    lblDictionaryLbl[0]->setBuddy(cboDictionary);
    lblDictionaryLbl[1] = label("[X] American English words", "lblDictionaryLbl1", true);
    cboThesaurus = combo("Select Thesaurus to be Used for Synonym Lookup", "cboThesaurus");
    lblThesaurusLbl[0] = label("Thes&aurus:", "lblThesaurusLbl0");
    lblThesaurusLbl[0]->setBuddy(cboThesaurus);
    lblThesaurusLbl[1] = label("[X] American English synonyms", "lblThesaurusLbl1", true);
    spell->addWidget(lblDictionaryLbl[0], 3, 0);
    spell->addWidget(cboDictionary, 3, 1);
    spell->addWidget(lblDictionaryLbl[1], 4, 0, 1, 2);
    spell->addWidget(lblThesaurusLbl[0], 5, 0);
    spell->addWidget(cboThesaurus, 5, 1);
    spell->addWidget(lblThesaurusLbl[1], 6, 0, 1, 2);
    layout->addWidget(fra3D[5]);
    layout->addStretch();
}

// Builds the Custom Conference page: the conference type and name on top, and below them two team
// lists with the Add and Remove buttons between. List 0 is the source for Add and list 1 for
// Remove. The lists start empty, and filling them and moving teams is left to the dialog's other
// functions.
void frmOptions::buildCustom(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    layout->addWidget(label("Create and name your own user-defined Custom Conference, or choose from various popular "
                            "pre-defined Custom Conferences.  This is an excellent way to follow and compare a select "
                            "subset of NCAA Division I-A teams side by side.",
                            "lblCustomExplanation", true),
                      0, 0, 1, 3);
    cboCustomConferences = combo("Select Custom Conference Type", "cboCustomConferences");
    auto *typeLabel = label("&Custom Conference:", "lblCustomConferences");
    typeLabel->setBuddy(cboCustomConferences);
    txtCustomConferencesName = tip(new QLineEdit, "Type Custom Conference Name", "txtCustomConferencesName");
    // The limit also applies to text set by code: QLineEdit cuts a longer name to its first 30
    // characters, so a stored name beyond that would not come back whole.
    txtCustomConferencesName->setMaxLength(30);
    lblCustomConferencesName = label("Custom Conference &name:", "lblCustomConferencesName");
    lblCustomConferencesName->setBuddy(txtCustomConferencesName);
    layout->addWidget(typeLabel, 1, 0);
    layout->addWidget(cboCustomConferences, 1, 1, 1, 2);
    layout->addWidget(lblCustomConferencesName, 2, 0);
    layout->addWidget(txtCustomConferencesName, 2, 1, 1, 2);
    const char *captions[] = {"A&vailable teams:", "Custom Con&ference teams:"};
    const char *tips[] = {"Teams Available for Custom Conference", "Teams Selected for Custom Conference"};
    // Builds caption, list and tool tip for each side from the same index, so the two arrays above
    // must keep the order available, then chosen.
    for (int k = 0; k < 2; ++k) {
        const QByteArray n = QByteArray::number(k);
        // The joined name is a temporary that lasts to the end of this statement, which is enough
        // because tip copies it.
        lstCustom[k] = tip(new QListWidget, tips[k], ("lstCustom" + n).constData());
        // The list places an item by its text as it is inserted, so teams moved across need no
        // sorting step. In return, a row number noted before an insertion may point to another
        // team afterward; hold on to the items instead.
        lstCustom[k]->setSortingEnabled(true);
        // Allows several teams to be marked with Ctrl or Shift, so a move has to work through the
        // selected items and not just the current one.
        lstCustom[k]->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The datafile's team names, one line each.
        platform::showItemsOnOneLine(lstCustom[k]);
        lblTeams[k] = label(captions[k], ("lblTeams" + n).constData());
        lblTeams[k]->setBuddy(lstCustom[k]);
        // k * 2 puts the sides in columns 0 and 2 and leaves column 1 free for the buttons added
        // after the loop.
        layout->addWidget(lblTeams[k], 3, k * 2);
        layout->addWidget(lstCustom[k], 4, k * 2);
    }
    cmdMoveTeam[0] = button("A&dd >", "Add Selected Available Team(s) to Custom Conference", "cmdMoveTeam0");
    cmdMoveTeam[1] = button("< &Remove", "Remove Selected Team(s) from Custom Conference", "cmdMoveTeam1");
    auto *moves = new QVBoxLayout;
    // Together with the stretch after the loop this centers the two buttons vertically beside the
    // lists.
    moves->addStretch();
    for (QPushButton *b : cmdMoveTeam) {
        // Nothing is selected in a new list, so there is nothing to move yet.
        b->setEnabled(false);
        moves->addWidget(b);
    }
    moves->addStretch();
    layout->addLayout(moves, 4, 1);
}

// Builds the Communications page: four link rows, then the Internet box, then the modem and e-mail
// boxes side by side, then a closing note. A link row consists of a caption, a combo box and a
// toolbar, tied together by one index.
void frmOptions::buildCommunications(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *fraWebLinks = new QGroupBox(QStringLiteral("Default WebLinks*"));
    auto *links = new QGridLayout(fraWebLinks);
    cboTeamPages = combo("Select Default Team WebLink Type", "cboTeamPages");
    cboWeatherPages = combo("Select Default Game Site Weather WebLink Type", "cboWeatherPages");
    cboNewsHeadlines = combo("Select Default Headline News WebLink Type", "cboNewsHeadlines");
    cboTicketPages = combo("Select Default Tickets WebLink Type", "cboTicketPages");
    const char *captions[] = {"&Team WebLinks:", "&Weather WebLinks:", "News &headlines WebLink:*",
                              "Tic&ket WebLinks:"};
    const char *names[] = {"lblTeamPages", "lblWeatherPages", "lblHeadlines", "lblTicketPages"};
    QComboBox *combos[] = {cboTeamPages, cboWeatherPages, cboNewsHeadlines, cboTicketPages};
    // The index reads captions, names and combos in parallel and also numbers the toolbar. At 3,
    // for example, the ticket caption gets cboTicketPages as its buddy and tbrURL3 as its
    // neighbor. A new row needs an entry at the same place in the three arrays and a larger
    // tbrURL.
    for (int i = 0; i < 4; ++i) {
        QLabel *l = label(captions[i], names[i]);
        l->setBuddy(combos[i]);
        // The headlines caption is the only one of the four kept in a member, so it can be changed
        // after the page is built; the others are reached by object name.
        if (i == 2)
            lblHeadlines = l;
        tbrURL[i] = new platform::ToolBar;
        tbrURL[i]->setObjectName(QStringLiteral("tbrURL%1").arg(i));
        links->addWidget(l, i, 0);
        links->addWidget(combos[i], i, 1);
        links->addWidget(tbrURL[i], i, 2);
    }
    layout->addWidget(fraWebLinks);

    fra3DINET = new QGroupBox(QStringLiteral("Internet"));
    auto *inet = new QGridLayout(fra3DINET);
    picInternetIcon = iconBox("picInternetIcon");
    cmdINET = button("&Internet Settings...", "Edit the Desktop's Network Settings", "cmdINET");
    // Covers the button's row and the row of the tips, so both texts start at the same left edge
    // beside the icon.
    inet->addWidget(picInternetIcon, 0, 0, 2, 1, Qt::AlignTop);
    inet->addWidget(cmdINET, 0, 1, Qt::AlignLeft);
    inet->addWidget(label("TIPS:  In the settings that appear, be sure your Internet connection is set up, and choose "
                          "your web browser and e-mail program under the desktop's Default Applications.  Please "
                          "note that not all communications features may function if you use a proprietary online "
                          "service to connect to and/or browse the Internet.",
                          "lblInternetHints", true),
                    1, 1);
    layout->addWidget(fra3DINET);

    auto *row = new QHBoxLayout;
    fra3DTAPI = new QGroupBox(QStringLiteral("Modem"));
    auto *tapi = new QHBoxLayout(fra3DTAPI);
    picTAPIIcon = iconBox("picTAPIIcon");
    cmdTAPI = button("&Modem Settings...", "Edit Modem and Telephone Settings in the Desktop's Settings", "cmdTAPI");
    tapi->addWidget(picTAPIIcon);
    tapi->addWidget(cmdTAPI);
    fra3DMAPI = new QGroupBox(QStringLiteral("E-Mail"));
    auto *mapi = new QHBoxLayout(fra3DMAPI);
    picMAPIIcon = iconBox("picMAPIIcon");
    cmdMAPI = button("Mail &Program...", "Choose Your E-Mail Program in the Desktop's Settings (Default Applications)",
                     "cmdMAPI");
    mapi->addWidget(picMAPIIcon);
    mapi->addWidget(cmdMAPI);
    row->addWidget(fra3DTAPI);
    row->addWidget(fra3DMAPI);
    // Adding the row to the page's layout is what gives the modem and e-mail boxes their parent.
    layout->addLayout(row);
    layout->addWidget(label("* All WebLinks lead to content of other parties; each site and its content are owned by "
                            "that site.",
                            "lblDisclaimer", true));
    layout->addStretch();
}

// Builds the Add-In page: five exclusive program choices, the path and name of a custom program,
// the optional parameters and a test button. The path, browse button and name fields are created
// in their normal enabled state, so matching them to the chosen program is up to the code that
// handles the choice.
void frmOptions::buildAddIn(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    picIcon = tip(new QLabel, "Icon for Selected Add-In Program", "picIcon");
    picIcon->setFixedSize(40, 40);
    layout->addWidget(picIcon, 0, 0, Qt::AlignTop);
    layout->addWidget(label("This user-defined, add-in program or Internet shortcut can be run from the main screen "
                            "using either the Add-In toolbar button or the Tools menu.  You can supply optional "
                            "program parameters for your Add-In.",
                            "lblAddinMsg", true),
                      0, 1);
    fra3D[8] = new QGroupBox(QStringLiteral("Program"));
    auto *program = new QGridLayout(fra3D[8]);
    const char *captions[] = {"&File Manager*", "&Word Processor", "&Text Editor", "&Calculator",
                              "C&ustom (program or Internet shortcut):"};
    const char *tips[] = {"File Manager", "Word Processor", "Text Editor", "Calculator",
                          "User-Defined Custom Program or Internet Shortcut"};
    // Made before the loop, since the buttons are added one at a time. As with the other groups,
    // the ids are automatic and negative, so the chosen program is found by going through
    // optAddIn.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        // The wrapped temporary lives until the call has finished, and the name is copied by then.
        optAddIn[i] = radio(captions[i], tips[i], QByteArray("optAddIn" + QByteArray::number(i)).constData());
        group->addButton(optAddIn[i]);
        program->addWidget(optAddIn[i], i, 0, 1, 3);
    }
    lblAddInProgram = pathLabel("Path and Filename of Custom Program or Internet Shortcut", "lblAddInProgram");
    cmdGetAddIn = button("...", "Browse for Path and Filename of Custom Program or Internet Shortcut", "cmdGetAddIn");
    txtTooltip = tip(new QLineEdit, "Custom Name for Program or Internet Shortcut", "txtTooltip");
    lblTooltip = label("Custom na&me:", "lblTooltip");
    lblTooltip->setBuddy(txtTooltip);
    // Rows 5 and 6 follow the five choices. The path starts in column 1, indented under the custom
    // choice in row 4 to which it belongs.
    program->addWidget(lblAddInProgram, 5, 1);
    program->addWidget(cmdGetAddIn, 5, 2);
    program->addWidget(lblTooltip, 6, 0);
    program->addWidget(txtTooltip, 6, 1, 1, 2);
    layout->addWidget(fra3D[8], 1, 0, 1, 2);

    // The title's shortcut takes the focus to the text box, the only child here that accepts it.
    fra3D[9] = new QGroupBox(QStringLiteral("&Parameters (optional)*"));
    auto *params = new QVBoxLayout(fra3D[9]);
    txtParams = tip(new QLineEdit, "Optional Parameters (or URL) to Pass Custom Program", "txtParams");
    params->addWidget(txtParams);
    params->addWidget(label("Note:  Place any long file names in quotation marks", "lblLongFileNames"));
    layout->addWidget(fra3D[9], 2, 0, 1, 2);
    layout->addWidget(label("* By selecting \"File Manager\" and typing a valid URL into the Parameters box, you "
                            "can have the Add-In load your favorite website",
                            "URLTip", true),
                      3, 0, 1, 2);
    cmdPreview = button("&Test Add-In", "Test Run Add-In Program or Internet Shortcut", "cmdPreview");
    layout->addWidget(cmdPreview, 4, 1, Qt::AlignRight);
    layout->setRowStretch(5, 1);
}

// Builds the update page: introduction, note, current version, then three numbered steps and the
// import button. The version and the web address are left blank here. The explanation labels and
// the address label all report their mouse events to the dialog, which makes the address label's
// behavior a matter for eventFilter.
void frmOptions::buildUpdate(QWidget *page)
{
    auto *layout = new QGridLayout(page);
    const char *texts[] = {
        "From time to time, Tolvar Software may update [APP NAME]'s Historic Information Datafile.  This datafile "
        "includes such items as historic game scores, box scores, etc.  If an updated Historic Information Datafile "
        "is provided, you may update your copy of the program by following the simple 3-step process below.",
        "NOTE:  The HISTORIC INFORMATION datafile should not be confused with the WEEKLY STATISTICS datafile provided "
        "each week during the season.",
        "The version of the Historic Information Datafile currently in use is:",
        "To update your Historic Information Datafile:",
        "Connect to Tolvar Software's website at:",
        "See if a newer version of the Historic Information Datafile is available from the \"Download\" menu on our "
        "website.  For example, Version 2007.1 would be newer than Version 2007.0.",
        "If a newer version is available, download and extract it and then click on the button below to begin your "
        "import.  NOTE: If the button is disabled, [APP NAME] has determined that you are using the latest available "
        "Historic Information Datafile and that no update is therefore needed."};
    // The loop count, the texts and lblUpdateExplanation must agree at seven. The placement below
    // picks the labels by number, so the order of the texts matters too.
    for (int i = 0; i < 7; ++i) {
        lblUpdateExplanation[i] =
            label(texts[i], QByteArray("lblUpdateExplanation" + QByteArray::number(i)).constData(), true);
        // Without tracking, a widget receives mouse moves only while a button is held down. With
        // it, plain hovering over these labels is reported as well.
        lblUpdateExplanation[i]->setMouseTracking(true);
        // Sends the label's events to the dialog's eventFilter first. A true result there swallows
        // the event, so the filter has to return false, or call the base class, for events it
        // doesn't handle.
        lblUpdateExplanation[i]->installEventFilter(this);
    }
    lblHistoricDatafileVersion =
        tip(label("", "lblHistoricDatafileVersion"), "Version of Historic Information Datafile Currently In Use",
            "lblHistoricDatafileVersion");
    lblURL = tip(label("", "lblURL"), "Visit Tolvar Software's Website", "lblURL");
    // The address label needs the same setup as its neighbors; this way the dialog sees the
    // pointer both on the address and on the texts around it.
    lblURL->setMouseTracking(true);
    lblURL->installEventFilter(this);
    cmdUpdate = button("&Import Updated Historic Information Datafile...",
                       "Import Updated Historic Information Datafile", "cmdUpdate");
    layout->addWidget(lblUpdateExplanation[0], 0, 0, 1, 3);
    layout->addWidget(lblUpdateExplanation[1], 1, 0, 1, 3);
    layout->addWidget(lblUpdateExplanation[2], 2, 0, 1, 2);
    layout->addWidget(lblHistoricDatafileVersion, 2, 2);
    layout->addWidget(lblUpdateExplanation[3], 3, 0, 1, 3);
    // Puts the step numbers in column 0, counted from 1 on screen but from 0 in the object names:
    // step 0 shows "1" at row 4, step 2 shows "3" at row 6. The step texts, labels 4 to 6, go on
    // the same rows in column 1.
    for (int step = 0; step < 3; ++step)
        layout->addWidget(label(QByteArray::number(step + 1).constData(),
                                QByteArray("lblStep" + QByteArray::number(step)).constData()),
                          4 + step, 0, Qt::AlignTop);
    // The first step has two labels, its text and the address. Stacking them in a layout of their
    // own keeps them in one grid row, level with the number 1.
    auto *first = new QVBoxLayout;
    first->addWidget(lblUpdateExplanation[4]);
    first->addWidget(lblURL);
    layout->addLayout(first, 4, 1, 1, 2);
    layout->addWidget(lblUpdateExplanation[5], 5, 1, 1, 2);
    layout->addWidget(lblUpdateExplanation[6], 6, 1, 1, 2);
    layout->addWidget(cmdUpdate, 7, 1, 1, 2, Qt::AlignLeft);
    // Columns 1 and 2 share the spare width equally and column 0 gets none, which keeps the step
    // numbers close to their texts.
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    // Row 8 lies below the import button and takes the spare height, so the steps stay together at
    // the top.
    layout->setRowStretch(8, 1);
}

} // namespace vtx::mainwindow
