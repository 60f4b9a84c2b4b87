#include "history/frmTeamCoachingStaff.h"

#include "core/Datafiles.h"
#include "core/Format.h"
#include "core/ListViews.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "history/CoachText.h"
#include "history/FieldTexts.h"
#include "output/OutsidePrograms.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vtx::history {

namespace c = vtx::core;

namespace {

using namespace frames::align;

frames::Columns staffColumns(bool withTelephone)
{
    frames::Columns columns = {
        {"Assistant Coach", 2000, L, "ASC", "FullName"},
        {"Position(s)", 3760, L, "ASC", "All Positions"},
        {"Alma Mater", 2400, L, "ASC", "Alma Mater"},
        {"Class", 600, R, "ASC", "Grad Year"},
    };
    if (withTelephone)
        columns.push_back({"Telephone", 1500, R, "ASC", "Telephone"});
    return columns;
}

QString positions(platform::db::Recordset &rs)
{
    QString all = fieldText(rs, "Position 1");
    for (const char *f : {"Position 2", "Position 3"})
        if (const QString p = fieldText(rs, f); !p.isEmpty())
            all += QLatin1String(" / ") + p;
    return all;
}

} // namespace

frmTeamCoachingStaff::frmTeamCoachingStaff() : ReferenceWindow(QStringLiteral("frmTeamCoachingStaff"))
{
    m_IconID = 206;
    lsvMain = addList(QStringLiteral("lsvMain"), staffColumns(true), 0, [this] { Fill_Coaching_Staff(); });
    setTieBreaks(lsvMain, {{QStringLiteral("FullName"), frames::TieBreak::Direction::Asc}});
    lsvMain->setMinimumSize(platform::twipsToPixelsX(10260 + 700), platform::twipsToPixelsY(2900));
    body()->addWidget(lsvMain, 1);

    auto *row = new QHBoxLayout;
    lblVoiceLbl = new QLabel(QStringLiteral("Head Coach voice:"), this);
    // Numbers from the datafile: cut short in their room, whole in their tool tips.
    lblVoice = new platform::PlainLabel(this);
    lblVoice->setObjectName(QStringLiteral("lblVoice"));
    lblFacsimileLbl = new QLabel(QStringLiteral("Staff FAX:"), this);
    lblFacsimile = new platform::PlainLabel(this);
    lblFacsimile->setObjectName(QStringLiteral("lblFacsimile"));
    for (int i = 0; i < 2; ++i) {
        tbrDial[size_t(i)] = new platform::ToolBar(this);
        tbrDial[size_t(i)]->setObjectName(QStringLiteral("tbrDial") + QString::number(i));
        c::Add_Dial_Button(tbrDial[size_t(i)]);
        connect(tbrDial[size_t(i)], &platform::ToolBar::buttonClick, this, [this, i](platform::ToolButton) { dial(i); });
    }
    tbrDial[0]->buttons().item(1).setToolTipText(QStringLiteral("Dial Selected Assistant Coach [$]"));
    tbrDial[0]->buttons().item(1).setEnabled(false);
    tbrDial[1]->buttons().item(1).setToolTipText(QStringLiteral("Dial Head Coach [$]"));
    row->addWidget(lblVoiceLbl);
    row->addWidget(lblVoice);
    row->addWidget(tbrDial[1]);
    row->addSpacing(platform::twipsToPixelsX(600));
    row->addWidget(lblFacsimileLbl);
    row->addWidget(lblFacsimile);
    row->addStretch(1);
    body()->addLayout(row);
    bottomRow()->insertWidget(bottomRow()->count() - 1, tbrDial[0]);

    followChosenRow(lsvMain, [this](const platform::ListItem &) { updateAssistantDial(); });
}

void frmTeamCoachingStaff::Load_Window()
{
    m_Caption = c::g_FilterTeamName + QLatin1String(" Assistant Coaches");
    m_DialAssistants = c::settingNumber(core::Read_Datafile_Registry("ALLOWDIALASSISTANTCOACHES")) == 1;
    m_DialHeadCoach = c::settingNumber(core::Read_Datafile_Registry("ALLOWDIALHEADCOACH")) == 1;
    if (!m_DialAssistants)
        replaceColumns(lsvMain, staffColumns(false));
    tbrDial[0]->buttons().item(1).setVisible(m_DialAssistants);
    tbrDial[0]->setVisible(m_DialAssistants);
    lblVoiceLbl->setVisible(m_DialHeadCoach);
    lblVoice->setVisible(m_DialHeadCoach);
    tbrDial[1]->setVisible(m_DialHeadCoach);
    setFootnote(QStringLiteral("Coordinators are shown in boldface"));
    // The staff window offers no export, copy or print.
    if (tbrExportCopy)
        tbrExportCopy->hide();
}

void frmTeamCoachingStaff::Fill_Coaching_Staff()
{
    // The standard toolbar is made after the window's own steps: it stays hidden all the same.
    if (tbrExportCopy)
        tbrExportCopy->hide();
    platform::ListItems items = lsvMain->listItems();
    items.clear();
    QString head;
    bool any = false;
    try {
        platform::db::QueryDef q = c::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ASSISTANT_COACHES"));
        q.setParameter(QStringLiteral("Teamer"), c::g_FilterTeamName);
        platform::db::Recordset rs = openSorted(q, lsvMain);
        for (; !rs.eof(); rs.moveNext()) {
            any = true;
            if (rs.value(QStringLiteral("Type")).toInt() == 0) {
                head = fieldText(rs, "First Name") + QLatin1Char(' ') + fieldText(rs, "Last Name") +
                       QLatin1String(" - ") + positions(rs);
                const QString voice = fieldText(rs, "Telephone");
                m_VoiceNumber = voice;
                platform::setLineText(lblVoice, voice.isEmpty() ? QStringLiteral("NA") : output::telephoneLayout(voice));
                for (QWidget *w : {static_cast<QWidget *>(lblVoice), static_cast<QWidget *>(lblVoiceLbl),
                                   static_cast<QWidget *>(tbrDial[1])})
                    w->setEnabled(!voice.isEmpty());
                const QString fax = fieldText(rs, "FAX");
                platform::setLineText(lblFacsimile, fax.isEmpty() ? QStringLiteral("NA") : output::telephoneLayout(fax));
                lblFacsimile->setEnabled(!fax.isEmpty());
                lblFacsimileLbl->setEnabled(!fax.isEmpty());
                continue;
            }
            platform::ListItem item =
                items.add(QString(), fieldText(rs, "First Name") + QLatin1Char(' ') + fieldText(rs, "Last Name"));
            item.setSubItem(1, positions(rs));
            item.setSubItem(2, rs.value(QStringLiteral("Alma Mater")).isNull() ? QStringLiteral("NA")
                                                                               : fieldText(rs, "Alma Mater"));
            const QVariant grad = rs.value(QStringLiteral("Grad Year"));
            item.setSubItem(3, grad.isNull() ? QStringLiteral("NA") : classYear(grad));
            if (grad.isNull())
                item.listSubItems().item(3).setToolTipText(QStringLiteral("No Degree"));
            if (m_DialAssistants) {
                const QString phone = fieldText(rs, "Telephone");
                item.setSubItem(4, phone.isEmpty() ? QStringLiteral("NA") : output::telephoneLayout(phone));
                item.listSubItems().item(4).setTag(phone);
            }
            if (rs.value(QStringLiteral("IsCoordinator")).toInt() != 0) {
                item.setBold(true);
                for (int k = 1; k < lsvMain->columnHeaders().count(); ++k)
                    item.listSubItems().item(k).setBold(true);
            }
            if (rs.value(QStringLiteral("Alma Mater ID")).toInt() == c::g_FavoriteTeamID && c::g_FavoriteTeamID != 0)
                c::Highlight_Favorite_Team(item);
            c::Set_SubItem_ToolTip(this, lsvMain, item.listSubItems().item(1));
        }
    } catch (const platform::db::DbError &) {
    }
    if (!any) {
        platform::ListItem item = items.add(QString(), QStringLiteral("[Assistant Data to Come]"));
        for (int k = 1; k < lsvMain->columnHeaders().count(); ++k)
            item.setSubItem(k, QStringLiteral(" "));
    } else {
        m_Caption = c::g_FilterTeamName + QLatin1String(" Assistant Coaches  (") + head + QLatin1Char(')');
        platform::setWindowTitleText(this, m_Caption);
    }
    stretchColumn(lsvMain, 2, 10);
    showSortArrow(lsvMain);
}

void frmTeamCoachingStaff::updateAssistantDial()
{
    if (!m_DialAssistants)
        return;
    // The chosen assistant's telephone, where the row has one.
    const platform::ListItem item = lsvMain->selectedItem();
    const QString cell = item.isNull() ? QString() : item.subItem(4);
    tbrDial[0]->buttons().item(1).setEnabled(!cell.isEmpty() && cell != QLatin1String("NA") &&
                                             cell != QLatin1String(" "));
}

void frmTeamCoachingStaff::dial(int index)
{
    c::Play_Sound(9, 0);
    QString number = m_VoiceNumber;
    if (index == 0) {
        const platform::ListItem item = lsvMain->selectedItem();
        if (item.isNull())
            return;
        number = item.listSubItems().item(4).tag();
    }
    output::Dial_Phone(c::Phone_Letters_To_Digits(number));
}

} // namespace vtx::history
