#pragma once
// Every school's graduation rates, academic figures and academic index, with its graduation-rates report
// on the web and explanatory notes on demand.

#include "frames/ReferenceWindow.h"

#include <QVariant>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vtx::frames {
class RichTextPane;
}

namespace vtx::history {

// The figures a school's value is compared with; a value equal to one shows the average in brackets.
struct StudentAthleteAverages {
    double footballRate = 0;
    double gpa = 0;
    double sat = 0;
    double act = 0;
};

// The four marked cells of a row: "Football Players", "GPA" ("0.00"), "SAT" ("#,##0") and "ACT"; "-" for
// Null, "[<average>]" for a value equal to its average.
QString studentAthleteCell(int column, const QVariant &value, const StudentAthleteAverages &averages);

// The graduation-rates report address of a school: prefix, report address, suffix; "" when the school has
// no report address.
QString graduationReportLink(const QVariant &reportUrl, const QString &prefix, const QString &suffix);

class frmStudentAthletes : public frames::ReferenceWindow {
    Q_OBJECT
public:
    frmStudentAthletes();

    platform::ListView *lsvMain = nullptr;
    QCheckBox *chkNotes = nullptr;
    frames::RichTextPane *rtfNotes = nullptr;
    QPushButton *cmdMore = nullptr;
    // The group captions over the columns: graduation rates, academics, the academic index.
    std::array<QLabel *, 3> lblGroup{};

    void Fill_Student_Athletes();
    // The address the link button and a double-click open for the selected row; "" when none.
    QString currentLink() const { return m_Link; }

protected:
    QString caption() const override { return QStringLiteral("NCAA Division I-A Football Student-Athletes"); }
    void Load_Window() override;
    void Fill_Lists() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectRow(const platform::ListItem &item);
    void openLink();
    void Arrange_Notes();
    void placeGroups();

    StudentAthleteAverages m_Averages;
    bool m_LinksOn = false;
    QString m_LinkPrefix;
    QString m_LinkSuffix;
    QString m_Link;
    QWidget *m_Groups = nullptr;
    std::array<std::array<QFrame *, 2>, 3> m_GroupLines{};
};

} // namespace vtx::history
