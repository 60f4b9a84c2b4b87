#include "core/WindowOpeners.h"

#include "core/Datafiles.h"
#include "core/DocumentViewer.h"
#include "core/GameCells.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Startup.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace vtx::core {

using platform::MousePointer;
using platform::setMousePointer;

namespace {

std::function<void()> &boxScoreViewer()
{
    static std::function<void()> f;
    return f;
}

std::function<void(const QString &)> &browserLauncher()
{
    static std::function<void(const QString &)> f;
    return f;
}

// Makes the named window (its load routine runs now), lets `fill` put the caller's values into it and
// shows it modally. A window that is gone when the modal show returns deleted itself.
void showWindowModally(const QString &name, const std::function<void(QWidget *)> &fill = {})
{
    QPointer<QWidget> window = createWindow(name);
    auto *dialog = qobject_cast<QDialog *>(window.data());
    if (!dialog) {
        // Modal windows are dialogs; without one there is nothing to wait for under the hourglass.
        delete window.data();
        setMousePointer(MousePointer::Default);
        return;
    }
    if (fill)
        fill(window);
    platform::showModal(dialog);
    delete window.data();
}

void showDocument(const QString &caption, const char *key, int iconId)
{
    if (!isWindowRegistered(QStringLiteral("frmBoxScore")))
        return;
    const QString rtf = Read_Datafile_Registry(QLatin1String(key));
    // The viewer's load routine reads these two.
    g_ViewerIconID = iconId;
    g_ViewerDocKind = 0;
    showWindowModally(QStringLiteral("frmBoxScore"), [&](QWidget *w) {
        platform::setWindowTitleText(w, caption);
        if (auto *viewer = dynamic_cast<DocumentViewer *>(w))
            viewer->setDocumentRTF(rtf);
    });
}

// The pointer goes back to normal however the routine ends.
struct HourglassScope {
    HourglassScope() { setMousePointer(MousePointer::Hourglass); }
    ~HourglassScope() { setMousePointer(MousePointer::Default); }
};

} // namespace

void Stop_Popup_Timer()
{
    mainWindow().setPopupTimerEnabled(false);
}

void Show_Matchup()
{
    if (!isWindowRegistered(QStringLiteral("frmMatchup")))
        return;
    // The window compares two teams; with one missing it would show a game of nobody.
    if (g_MatchupTeamID == 0 || g_MatchupOpponentID == 0) {
        showMatchupsOnlyForFbsMessage();
        return;
    }
    setMousePointer(MousePointer::Hourglass);
    showWindowModally(QStringLiteral("frmMatchup"));
}

void Show_Team_Properties()
{
    if (!isWindowRegistered(QStringLiteral("frmTeamProperties")))
        return;
    // With the other tabs filled after the load, the user may work while that goes on.
    setMousePointer(g_LoadTabsOnDemand != 0 ? MousePointer::Hourglass : MousePointer::ArrowHourglass);
    showWindowModally(QStringLiteral("frmTeamProperties"));
}

void Show_Box_Score()
{
    if (Read_Datafile_Registry(QStringLiteral("SHOWBOXSCOREHTML")) == QLatin1String("1"))
        Show_Box_Score_Web();
    else if (boxScoreViewer())
        boxScoreViewer()();
}

void Show_Box_Score_Web()
{
    HourglassScope hourglass;
    platform::db::QueryDef q = g_WeeklyDatafile.queryDef(QStringLiteral("GET_GAME_BOX_SCORE"));
    q.setParameter(QStringLiteral("Teamer"), Get_School_Name(g_MatchupTeamID));
    q.setParameter(QStringLiteral("dater"), g_MatchupGameDate);
    platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
    if (!rs.eof() && !rs.isNull(QStringLiteral("Box Score"))) {
        if (browserLauncher())
            browserLauncher()(rs.value(QStringLiteral("Box Score")).toString());
        return;
    }
    platform::MessageBox::show(
        QStringLiteral("No box score is available for this game at this time.") + g_CrLf2 +
            QStringLiteral("If you have not updated your Weekly Statistics Datafile recently, do so and try viewing "
                           "this box score again.") +
            g_CrLf2 +
            QStringLiteral("NOTE: Your current Datafile date is shown in lower right-hand corner of the main screen."),
        platform::MessageBox::Information);
}

void Show_Notes()
{
    showDocument(programTitle() + QLatin1String(" News - ") + g_DatafileDate, "VARSITEXNOTES", 203);
}

void Show_Whats_New()
{
    showDocument(QLatin1String("What's New in ") + g_ProgramTitle, "WHATSNEWINTHISVERSION", 210);
}

void Show_Ratings_Description()
{
    showDocument(programTitle() + QLatin1String(" Ratings System"), "VARSITEX_RATINGS_DESCRIPTION", 203);
}

void Show_NFL_Former_Names()
{
    showDocument(QStringLiteral("Former Names of Current NFL\u00AE Franchises"), "FORMER_NAMES_OF_NFL_FRANCHISES", 100);
}

void Show_Datafile_Document(const QString &caption, const QString &key, int iconId)
{
    showDocument(caption, key.toLatin1().constData(), iconId);
}

void Show_Document_Viewer(const QString &caption, const QString &footnote, const QString &text, bool isRtf)
{
    if (!isWindowRegistered(QStringLiteral("frmBoxScore"))) {
        setMousePointer(MousePointer::Default);
        return;
    }
    showWindowModally(QStringLiteral("frmBoxScore"), [&](QWidget *w) {
        platform::setWindowTitleText(w, caption);
        if (auto *viewer = dynamic_cast<DocumentViewer *>(w)) {
            viewer->setFootnote(footnote);
            if (isRtf)
                viewer->setDocumentRTF(text);
            else
                viewer->setDocumentText(text);
        }
    });
}

void Enable_Notes_Menu()
{
    const bool hasNotes = !Read_Datafile_Registry(QStringLiteral("VARSITEXNOTES")).isEmpty();
    mainWindow().setMenuItemEnabled(QStringLiteral("mnuDataSubGlance"), 5, hasNotes);
}

void Show_Find(QTextEdit *box, const QString &searchText)
{
    g_FindTarget = box;
    showWindowModally(QStringLiteral("frmFind"), [&](QWidget *w) {
        if (searchText.isNull())
            return;
        if (auto *txtFind = w->findChild<QLineEdit *>(QStringLiteral("txtFind")))
            txtFind->setText(searchText);
    });
}

void Show_Window(const QString &name)
{
    if (!isWindowRegistered(name))
        return;
    showWindowModally(name);
}

void openInBrowser(const QString &address)
{
    if (browserLauncher() && !address.isEmpty())
        browserLauncher()(address);
}

void setBoxScoreViewer(std::function<void()> showBoxScoreViewer)
{
    boxScoreViewer() = std::move(showBoxScoreViewer);
}

void setBrowserLauncher(std::function<void(const QString &)> launch)
{
    browserLauncher() = std::move(launch);
}

} // namespace vtx::core
