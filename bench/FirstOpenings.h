#pragma once
// First openings: a window opened as a new user opens it, the first of its kind in the run, from a
// shown main window, before any of its pictures or fonts are loaded. Each run is a process of its own
// (the bench started again with --first), the window against a bare window of the same widgets (made
// from the window's widget lines, WidgetClone.h) with the same queries and picture files, best of
// several runs.

#include "bench/WidgetClone.h"
#include "core/Conferences.h"
#include "core/ProgramFolder.h"
#include "core/WindowOpeners.h"
#include "core/WindowRegistry.h"
#include "core/globals.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace vtx::bench {

struct FirstOpening {
    const char *window;
    const char *how;
    // Opens the window from the main window (its modal show returns at once, see runFirstOpening).
    std::function<void(mainwindow::frmMain &)> open;
    // The window's queries, bare, into models for the bare window's lists.
    std::function<void(std::vector<std::unique_ptr<QStandardItemModel>> &)> bareQueries;
    // The picture files the window shows cells of, in the program's System folder.
    std::vector<const char *> pictures;
};

// Double-clicks the team's row in the main window's team list, as a user does.
inline void doubleClickTeam(mainwindow::frmMain &main, int teamId)
{
    platform::ListView *list = main.lsvMain;
    for (int i = 1; i <= list->listItems().count(); ++i) {
        platform::ListItem item = list->listItems().item(i);
        if (core::keyId(item.key()) != teamId)
            continue;
        item.setSelected(true);
        item.ensureVisible();
        const QModelIndex index = list->model()->index(i - 1, 1);
        const QPoint at = list->visualRect(index).center();
        QWidget *viewport = list->viewport();
        const QPoint global = viewport->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &event);
        }
        return;
    }
}

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// In the process of one run: the main window filled and shown, then the window (mode "window"), or
// the bare window from the widget lines in `linesFile` (mode "bare"), or the window's widget lines
// written to `linesFile` (mode "describe"). Prints the milliseconds to the shown window.
inline int runFirstOpening(const FirstOpening &f, const QString &mode, const QString &linesFile)
{
    // The main window loaded and shown as at a start, the windows it shows at start closed at once.
    platform::closeModalsAtOnce();
    core::g_StartupConferenceID = 40;
    std::unique_ptr<QWidget> made(core::createWindow(QStringLiteral("frmMain")));
    auto *mainWindow = qobject_cast<mainwindow::frmMain *>(made.get());
    if (!mainWindow)
        return 1;
    mainwindow::frmMain &main = *mainWindow;
    core::g_CurrentConferenceID = 40;
    main.Fill_Records(0);
    main.show();
    QApplication::processEvents();
    platform::setModalHandler({});

    double shown = -1;
    Clock::time_point t0;
    if (mode == QLatin1String("bare")) {
        QFile in(linesFile);
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        t0 = Clock::now();
        std::vector<std::unique_ptr<QStandardItemModel>> models;
        f.bareQueries(models);
        std::vector<QPixmap> pictures;
        for (const char *name : f.pictures) {
            QImageReader reader(core::programFolder() + QLatin1String("/System/") + QLatin1String(name));
            pictures.push_back(QPixmap::fromImage(reader.read()));
        }
        QDialog dialog(&main);
        std::vector<QTreeView *> lists;
        makeWidgets(lines, dialog, lists, pictures);
        for (size_t i = 0; i < lists.size() && i < models.size(); ++i)
            lists[i]->setModel(models[i].get());
        dialog.show();
        QApplication::processEvents();
        shown = msSince(t0);
    } else {
        platform::setModalHandler([&](QDialog *dialog) {
            dialog->show();
            QApplication::processEvents();
            shown = msSince(t0);
            if (mode == QLatin1String("describe")) {
                QFile out(linesFile);
                if (out.open(QIODevice::WriteOnly))
                    out.write(describeWidgets(dialog).join(QLatin1Char('\n')).toUtf8());
            }
            dialog->reject();
            return int(QDialog::Rejected);
        });
        t0 = Clock::now();
        f.open(main);
        platform::setModalHandler({});
    }
    std::printf("%.3f\n", shown);
    return shown < 0 ? 1 : 0;
}

// One run in a process of its own; its milliseconds, or -1.
inline double firstOpeningRun(int index, const char *mode, const QString &linesFile)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--first"), QString::number(index), QLatin1String(mode), linesFile});
    if (!run.waitForFinished(120000) || run.exitCode() != 0)
        return -1;
    bool ok = false;
    const double ms = QString::fromLatin1(run.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

// The first openings' lines of the table: each window and its bare window run in turn, best of `runs`.
inline void reportFirstOpenings(const std::vector<FirstOpening> &openings, int runs)
{
    QTemporaryDir dir;
    for (size_t i = 0; i < openings.size(); ++i) {
        const FirstOpening &f = openings[i];
        const QString lines = dir.filePath(QStringLiteral("widgets%1").arg(i));
        if (firstOpeningRun(int(i), "describe", lines) < 0) {
            std::printf("%-34s %-28s could not be opened\n", f.window, f.how);
            continue;
        }
        double shown = 1e99, bare = 1e99;
        for (int r = 0; r < runs; ++r) {
            const double s = firstOpeningRun(int(i), "window", lines), b = firstOpeningRun(int(i), "bare", lines);
            if (s >= 0)
                shown = std::min(shown, s);
            if (b >= 0)
                bare = std::min(bare, b);
        }
        const double ratio = shown / std::max(bare, 1e-6);
        std::printf("%-34s %-28s %10.2f %10.2f %7.2f%s\n", f.window, f.how, shown, bare, ratio,
                    ratio <= 2.0 ? "" : "  (target <= 2)");
    }
}

} // namespace vtx::bench
