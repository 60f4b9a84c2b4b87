// vtxmain: the main program.
#include "core/ProgramFolder.h"
#include "core/StoredQueries.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

using namespace vtx;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Varsitex Football");
    platform::db::Workspace ws(title);
    platform::db::Database historic, weekly;
    try {
        const QString data = core::programFolder() + QLatin1String("/Data/");
        historic = ws.openDatabase(data + QLatin1String("vtxmain.sdf"), true, false, core::datafileConnect(),
                                   &core::historicQueries());
        weekly = ws.openDatabase(data + QLatin1String("zezidudu.sdf"), true, false, core::datafileConnect(),
                                 &core::weeklyQueries());
    } catch (const platform::db::DbError &e) {
        QMessageBox::critical(nullptr, title,
                              QStringLiteral("Unable to open %1 datafiles at this time.\n\nERROR = %2")
                                  .arg(title, e.description()));
        return 1;
    }
    QMainWindow w;
    w.setWindowTitle(title);
    w.resize(800, 600);
    w.show();
    return app.exec();
}
