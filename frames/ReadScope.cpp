#include "frames/ReadScope.h"

#include "core/Datafiles.h"
#include "core/MainWindowServices.h"
#include "core/Startup.h"
#include "core/globals.h"
#include "platform/db/FailureListener.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxCount.h"
#include "platform/ui/MousePointer.h"

#include <QHash>
#include <QSet>
#include <QWidget>

namespace vtx::frames {

namespace {

ReadScope *innermost = nullptr;

// The failures each open window has said: the same damaged table met again by a later step of the same
// window (a refill, a toolbar action) is not said again; the window already shows what it could read.
QHash<const QObject *, QSet<QString>> &saidBy()
{
    static QHash<const QObject *, QSet<QString>> said;
    return said;
}

// True the first time `owner` says `description`.
bool firstSaying(const QObject *owner, const QString &description)
{
    if (!owner)
        return true;
    auto it = saidBy().find(owner);
    if (it == saidBy().end()) {
        it = saidBy().insert(owner, {});
        QObject::connect(owner, &QObject::destroyed, [owner] { saidBy().remove(owner); });
    }
    if (it->contains(description))
        return false;
    it->insert(description);
    return true;
}

// A click, key or toolbar button that a window's own handler takes is a step of that window too.
[[maybe_unused]] const bool guardingHandlers = [] {
    platform::setHandlerGuard(
        [](QWidget *source, const std::function<void()> &handler) { guardRead(source->window(), handler); });
    return true;
}();

} // namespace

void noteEngineFailure(const QString &description)
{
    if (innermost && innermost->m_description.isNull()) {
        innermost->m_description = description;
        innermost->m_boxesAtFailure = platform::messageBoxesAsked();
    }
}

ReadScope::ReadScope(const QObject *owner) : m_outer(innermost), m_owner(owner)
{
    static const bool listening = [] {
        platform::db::setFailureListener([](const platform::db::DbError &e) { noteEngineFailure(e.description()); });
        return true;
    }();
    Q_UNUSED(listening);
    innermost = this;
}

ReadScope::~ReadScope()
{
    innermost = m_outer;
    if (m_description.isNull())
        return;
    // A step inside a larger step of the same window is said with it; so is a step of a window still being
    // made (its controls answering the fills of its load), which is said with the making.
    if (m_outer && (m_outer->m_owner == m_owner || !m_outer->m_owner)) {
        if (m_outer->m_description.isNull()) {
            m_outer->m_description = m_description;
            m_outer->m_boxesAtFailure = m_boxesAtFailure;
        }
        return;
    }
    // A routine that said it already (a box with its own words since the failure) is not said twice.
    if (platform::messageBoxesAsked() != m_boxesAtFailure)
        return;
    // A table whose link failed at start was said then, as the main window opened; a window of its own
    // says why it lacks what it shows.
    if (m_owner && m_owner == dynamic_cast<const QObject *>(&core::mainWindow()) &&
        core::Is_Said_Link_Failure(m_description))
        return;
    if (firstSaying(m_owner, m_description))
        showDatafileReadError(m_description);
}

void ReadScope::failed(const QString &description)
{
    if (m_description.isNull()) {
        m_description = description;
        m_boxesAtFailure = platform::messageBoxesAsked();
    }
}

bool guardRead(const QObject *owner, const std::function<void()> &step)
{
    ReadScope scope(owner);
    try {
        step();
    } catch (const platform::db::DbError &e) {
        scope.failed(e.description());
        // The hourglass of the step that ended here goes back.
        platform::setMousePointer(platform::MousePointer::Default);
        return false;
    }
    return true;
}

void showDatafileReadError(const QString &description)
{
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    platform::MessageBox::show(QLatin1String("Unable to read ") + core::programTitle() +
                                   QLatin1String(" datafiles at this time.") + crlf2 + QLatin1String("ERROR = ") +
                                   description + crlf2 + QLatin1String("Please check your datafiles and try again."),
                               platform::MessageBox::Exclamation, platform::MessageBox::Ok, core::programTitle());
}

} // namespace vtx::frames
