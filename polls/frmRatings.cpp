/*
 * Shows the ratings of one computer system for one year, with a combo box to change the system and
 * a picker to change the year. A system change runs System_Selected and then Fill_Ratings_List; a
 * year change needs only the second, because the system's name, decimals, link and notice stay the
 * same. System_Selected leaves m_SystemName and m_Decimals for the fill to read. The Tolvar system
 * is the default choice and is handled apart: its link is disabled, and its information button
 * calls Show_Ratings_Description instead of building a message.
 */
#include "polls/frmRatings.h"

#include "core/Controls.h"
#include "core/Datafiles.h"
#include "core/NumberFormat.h"
#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "polls/FieldTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace vtx::polls {

namespace c = vtx::core;

namespace {

using namespace frames::align;

// The first column has width 0 and carries a blank as the row's text, so the visible columns start
// at sub-item 1.
const frames::Columns kRatingColumns = {
    {"", 0, L, "ASC", "Rank"},      {"Rank", 600, R, "ASC", "Rank"},      {"Team", 1920, L, "ASC", "Team"},
    {"W", 500, R, "DESC", "OW"},    {"L", 400, R, "ASC", "OL"},           {"T", 400, R, "DESC", "OT"},
    {"%", 700, R, "DESC", "OPctg"}, {"Rating", 700, R, "DESC", "Rating"},
};

const QString kTolvar = QStringLiteral("Tolvar");

} // namespace

frmRatings::frmRatings() : ReferenceWindow(QStringLiteral("frmRatings"))
{
    m_IconID = 206;
    lsvMain = addList(QStringLiteral("lsvMain"), kRatingColumns, 0, [this] { Fill_Ratings_List(); });
    // A row is its team, whichever system's or year's rating it shows.
    setRowKeyFields(lsvMain, {QStringLiteral("ID")});
    setTieBreaks(lsvMain, {{QStringLiteral("Rank"), frames::TieBreak::Direction::Asc}});
    // The widths add up to 5220 twips; the extra 400 makes the minimum 5620.
    int width = 0;
    for (const auto &col : kRatingColumns)
        width += col.width;
    lsvMain->setMinimumSize(platform::twipsToPixelsX(width + 400), platform::twipsToPixelsY(6000));

    cboSystems = new QComboBox(this);
    cboSystems->setObjectName(QStringLiteral("cboSystems"));
    cboSystems->setToolTip(QStringLiteral("Select Team Ratings System"));
    auto *lblSystems = new QLabel(QStringLiteral("&System:"), this);
    lblSystems->setBuddy(cboSystems);
    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    QFont small = lblCopyright->font();
    small.setPointSizeF(7);
    lblCopyright->setFont(small);

    auto *row = new QHBoxLayout;
    row->addWidget(lblSystems);
    row->addWidget(cboSystems, 1);
    body()->addLayout(row);
    body()->addWidget(lsvMain, 1);
    body()->addWidget(lblCopyright);
}

// The patterns round 91.237 to 91, 91.2 or 91.24 for 0, 1 or 2 decimals. Any other count, such as
// the -1 that System_Selected stores for a system without a setting, gives up to 15 significant
// digits with a decimal point whatever the user's locale: 91.237.
QString frmRatings::formatRating(const QVariant &rating, int decimals)
{
    // A missing rating stays blank instead of reading as 0.
    if (rating.isNull() || !rating.isValid())
        return QString();
    switch (decimals) {
    case 0:
        return c::Format_Number(rating, QStringLiteral("#,##0"));
    case 1:
        return c::Format_Number(rating, QStringLiteral("0.0"));
    case 2:
        return c::Format_Number(rating, QStringLiteral("0.00"));
    default:
        return QLocale::c().toString(rating.toDouble(), 'g', 15);
    }
}

void frmRatings::Load_Window()
{
    setupYearPicker(1991, QStringLiteral("NEWYEARITERATETEAMRATINGS"), 9999);
    // Index 0 stands if no system bears the Tolvar name, so the first one read is selected.
    int tolvar = 0;
    // A database error ends the loop quietly; the systems read up to then stay in the combo box.
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_RATINGS_INFO"));
        for (platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly); !rs.eof();
             rs.moveNext()) {
            const QString name = rs.value(QStringLiteral("Name")).toString();
            // The count before the item is added is the index it will get: 2 for the third system.
            if (name.compare(kTolvar, Qt::CaseInsensitive) == 0)
                tolvar = cboSystems->count();
            // The decimals travel as the item's data, which System_Selected reads back.
            cboSystems->addItem(name, rs.value(QStringLiteral("Decimals")));
        }
    } catch (const platform::db::DbError &) {
    }
    cboSystems->setCurrentIndex(cboSystems->count() > 0 ? tolvar : -1);
    // Connected last, so filling and preselecting the combo box does not run a fill for each
    // change.
    connectCombo(cboSystems, [this] {
        System_Selected();
        Fill_Ratings_List();
    });
}

// The keys are shared with System_Selected, which sets the tooltips left empty here, and with
// ownButtonClick, which tells the buttons apart by them.
void frmRatings::Add_Window_Buttons(platform::ToolBar *toolbar)
{
    addToolbarSeparator(toolbar);
    addToolbarButton(toolbar, QStringLiteral("info"), 62, QString());
    addToolbarButton(toolbar, QStringLiteral("www"), 11, QString());
}

void frmRatings::Fill_Lists()
{
    // Comes first because the fill reads the name and decimals it stores.
    System_Selected();
    Fill_Ratings_List();
}

void frmRatings::System_Selected()
{
    m_SystemName = cboSystems->currentText();
    // Null data means the datafile gives no decimals for the system, or that no system is
    // selected.
    m_Decimals = cboSystems->currentData().isNull() ? -1 : cboSystems->currentData().toInt();
    const bool tolvar = m_SystemName.compare(kTolvar, Qt::CaseInsensitive) == 0;
    if (tbrExportCopy) {
        platform::ToolButton www = tbrExportCopy->buttons().item(QStringLiteral("www"));
        www.setToolTipText(tolvar ? QString() : m_SystemName + QStringLiteral(" Team Ratings System WebLink"));
        www.setEnabled(!tolvar);
        // The tag holds the address that the www button opens, so it must follow each change of
        // system.
        www.setTag(core::Read_Datafile_Registry(m_SystemName + QStringLiteral("SYSTEMURL")));
        tbrExportCopy->buttons()
            .item(QStringLiteral("info"))
            .setToolTipText(QStringLiteral("View ") + m_SystemName + QStringLiteral(" Team Ratings System Information"));
    }
    lblCopyright->setText(QStringLiteral("Data ") + core::Read_Datafile_Registry(m_SystemName + QStringLiteral("SYSTEMCOPYRIGHT")) +
                          QLatin1Char('\n') + QStringLiteral("All Rights Reserved."));
}

void frmRatings::Fill_Ratings_List()
{
    beginFill();
    platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_HISTORIC_RATINGS"));
    q.setParameter(QStringLiteral("whichyear"), m_Year);
    q.setParameter(QStringLiteral("WhichSystem"), m_SystemName);
    const int decimals = m_Decimals;
    fillList(lsvMain, q, [&](platform::db::Recordset &rs, platform::ListItem item) {
        item.setText(QStringLiteral(" "));
        item.setSubItem(1, rs.value(QStringLiteral("Rank")).toString());
        item.setSubItem(2, rs.value(QStringLiteral("Team")).toString());
        item.setSubItem(3, rs.value(QStringLiteral("OW")).toString());
        item.setSubItem(4, rs.value(QStringLiteral("OL")).toString());
        item.setSubItem(5, rs.value(QStringLiteral("OT")).toString());
        // No leading zero: 0.75 reads .750 and a perfect record 1.000.
        item.setSubItem(6, c::Format_Number(rs.value(QStringLiteral("OPctg")), QStringLiteral("#.000")));
        item.setSubItem(7, formatRating(rs.value(QStringLiteral("Rating")), decimals));
        markFirstFavorite(item, rs.value(QStringLiteral("ID")).toInt());
    });
    // An empty result gets a row without a key or favourite mark, its message in sub-item 2 under
    // Team.
    if (lsvMain->listItems().count() == 0) {
        platform::ListItem none = lsvMain->listItems().add(QString(), QStringLiteral(" "));
        for (int k = 1; k < static_cast<int>(kRatingColumns.size()); ++k)
            none.setSubItem(k, k == 2 ? QStringLiteral("[No data available]") : QStringLiteral(" "));
    } else {
        lsvMain->setEnabled(true);
    }
    // Counted from 1, so 8 is the Rating column, written above as sub-item 7.
    stretchColumn(lsvMain, 8, 25);
    showSortArrow(lsvMain);
    m_Caption = m_SystemName + QStringLiteral(" Team Ratings System");
    platform::setWindowTitleText(this, m_Caption);
    if (txtYear)
        c::Select_All_Text(txtYear);
}

QString frmRatings::documentTitle() const
{
    // The window title names no year, so it is added here, as in 'Tolvar Team Ratings System -
    // 2003'.
    return windowTitle() + QStringLiteral(" - ") + QString::number(m_Year);
}

void frmRatings::ownButtonClick(const QString &key)
{
    if (key == QLatin1String("info")) {
        c::Play_Sound(9);
        if (m_SystemName.compare(kTolvar, Qt::CaseInsensitive) == 0) {
            c::Show_Ratings_Description();
            return;
        }
        QStringList paragraphs;
        // The details are optional: no record, a null or a database error leaves the message with
        // its standard paragraphs.
        try {
            platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_RATINGS_SYSTEM_DETAILS"));
            q.setParameter(QStringLiteral("namer"), m_SystemName);
            platform::db::Recordset rs = q.openRecordset(platform::db::RecordsetType::ForwardOnly);
            if (!rs.eof() && !rs.value(QStringLiteral("Details")).isNull())
                paragraphs << rs.value(QStringLiteral("Details")).toString();
        } catch (const platform::db::DbError &) {
        }
        paragraphs << QStringLiteral("For the latest information on the ") + m_SystemName +
                          QStringLiteral(" Ratings System and how its ratings are calculated, please visit its online "
                                         "home at:")
                   << QStringLiteral("     ") + core::Read_Datafile_Registry(m_SystemName + QStringLiteral("SYSTEMURL"))
                   << QStringLiteral("(TIP: You can quickly go to this website by using the WebLink toolbar button on "
                                     "this screen)")
                   << QStringLiteral("NOTE:  The ") + m_SystemName +
                          QStringLiteral(" Ratings System is separate and distinct from the Varsitex Football Ratings "
                                         "System.");
        platform::MessageBox::show(paragraphs.join(c::g_CrLf2), platform::MessageBox::Information);
    } else if (key == QLatin1String("www")) {
        c::Play_Sound(9);
        if (tbrExportCopy)
            c::openInBrowser(tbrExportCopy->buttons().item(QStringLiteral("www")).tag());
    }
}

} // namespace vtx::polls
