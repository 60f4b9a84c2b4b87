#pragma once
// Exports and saves over the sample datafiles, opened once for a suite: each test answers the file
// dialog and the input box as a user would, and finds the program's globals as a fresh start sets them.

#include "core/Datafiles.h"
#include "core/globals.h"
#include "output/ExportCommon.h"
#include "platform/ui/MessageBox.h"
#include "support/TestSupport.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vtx::test {

class ExportFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new ProgramFolder;
        core::g_DataPath = s_folder->dataPath();
        core::Open_Datafiles();
    }
    static void TearDownTestSuite()
    {
        core::g_WeeklyDatafile.close();
        core::g_HistoricDatafile.close();
        core::g_Workspace.reset();
        delete s_folder;
    }
    void SetUp() override
    {
        core::g_ProgramTitle = QStringLiteral("Varsitex Football 2008");
        core::g_DatafileDate = QStringLiteral("December 2, 2007");
        core::g_SeasonYear = 2007;
        core::g_ExportPath = m_dir.path();
        core::g_ImportPath = m_dir.path();
        core::g_WordVersion = -1; // looked for again with each test's own programs
        output::exportcommon::g_WordRichTextNoticed = 0;
        platform::MessageBox::clearShownMessages();
        platform::MessageBox::setUnattended(true);
    }
    void TearDown() override { platform::closeModalsAtOnce(); }

    // The user picks the entry whose pattern is `pattern` and types `name`; an input box gets `answer`.
    void choose(const QString &pattern, const QString &name, const QString &answer = QString())
    {
        m_dialogTitles.clear();
        platform::setModalHandler([=, this](QDialog *d) {
            m_dialogTitles << d->windowTitle();
            if (auto *f = qobject_cast<QFileDialog *>(d)) {
                m_offered = f->nameFilters();
                m_preselected = f->selectedNameFilter();
                for (const QString &filter : f->nameFilters())
                    if (filter.contains(pattern))
                        f->selectNameFilter(filter);
                f->selectFile(name);
                return int(QDialog::Accepted);
            }
            if (auto *input = qobject_cast<QInputDialog *>(d)) {
                m_inputDefault = input->textValue();
                input->setTextValue(answer);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    static inline ProgramFolder *s_folder = nullptr;
    QTemporaryDir m_dir;
    QStringList m_dialogTitles, m_offered;
    QString m_preselected, m_inputDefault;
};

} // namespace vtx::test
