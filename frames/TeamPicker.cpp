#include "frames/TeamPicker.h"

#include "core/Datafiles.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"

#include <QHash>
#include <algorithm>
#include <QVBoxLayout>

namespace vtx::frames {

namespace db = platform::db;

QIcon teamIcon(const platform::ImageList &preferred, int iconId)
{
    if (iconId >= 1 && iconId <= preferred.count())
        return preferred.icon(iconId);
    return core::mainImageLists().imlTeamIconsSmall.icon(iconId);
}

namespace {

// A team combo. Qt sizes a combo by measuring every item's text, once for its size and once more for
// its minimum size, which comes out the same; the picker's second combo, filled with the same teams in
// the same font, takes the first one's size instead of measuring them again.
class TeamCombo : public QComboBox {
public:
    TeamCombo(QWidget *parent, const bool &sameTeams) : QComboBox(parent), m_sameTeams(sameTeams) {}
    const TeamCombo *first = nullptr;

    QSize sizeHint() const override
    {
        if (first && m_sameTeams && matches(*first))
            return first->sizeHint();
        return QComboBox::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        if (minimumContentsLength() == 0 && sizeAdjustPolicy() != AdjustToMinimumContentsLengthWithIcon)
            return sizeHint();
        return QComboBox::minimumSizeHint();
    }

private:
    bool matches(const QComboBox &other) const
    {
        return count() == other.count() && font() == other.font() && iconSize() == other.iconSize() &&
               style() == other.style() && sizeAdjustPolicy() == other.sizeAdjustPolicy() &&
               minimumContentsLength() == other.minimumContentsLength() &&
               placeholderText() == other.placeholderText();
    }
    const bool &m_sameTeams;
};

} // namespace

TeamPicker::TeamPicker(int combos, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int n = 0; n < std::clamp(combos, 1, 2); ++n) {
        auto *combo = new TeamCombo(this, m_sameTeams);
        if (n == 1)
            combo->first = static_cast<TeamCombo *>(cboTeam[0]);
        cboTeam[n] = combo;
        // Items the window adds or takes away later make the combos differ.
        const auto changed = [this] {
            if (!m_filling)
                m_sameTeams = false;
        };
        connect(combo->model(), &QAbstractItemModel::rowsInserted, this, changed);
        connect(combo->model(), &QAbstractItemModel::rowsRemoved, this, changed);
        connect(combo->model(), &QAbstractItemModel::dataChanged, this, changed);
        connect(combo->model(), &QAbstractItemModel::modelReset, this, changed);
        cboTeam[n]->setObjectName(QStringLiteral("cboTeam(%1)").arg(n));
        cboTeam[n]->setMaxVisibleItems(20);
        layout->addWidget(cboTeam[n]);
        platform::connectHandler(cboTeam[n], &QComboBox::currentIndexChanged, this, [this, n] { chosen(n); });
    }
}

void TeamPicker::fill(const QStringList &leftOut)
{
    m_filling = true;
    m_sameTeams = false;
    for (QComboBox *combo : cboTeam)
        if (combo)
            combo->clear();
    try {
        const QHash<int, int> iconOf = core::Get_All_Icon_Numbers();
        db::QueryDef q = core::g_WeeklyDatafile.queryDef(QStringLiteral("GET_ALL_TEAMS"));
        db::Recordset rs = q.openRecordset(db::RecordsetType::ForwardOnly);
        const platform::ImageList &icons = core::mainImageLists().imlTeamIcons;
        for (; !rs.eof(); rs.moveNext()) {
            const QString name = rs.value(QStringLiteral("Varsitex Full Name")).toString();
            if (leftOut.contains(name))
                continue;
            const int id = rs.value(QStringLiteral("ID")).toInt();
            const QIcon icon = teamIcon(icons, iconOf.value(id, 120));
            for (QComboBox *combo : cboTeam)
                if (combo)
                    combo->addItem(icon, name, id);
        }
    } catch (const db::DbError &) {
        // The combos keep what was read.
    }
    for (QComboBox *combo : cboTeam)
        if (combo)
            combo->setCurrentIndex(-1);
    m_filling = false;
    m_sameTeams = true;
}

int TeamPicker::teamId(int n) const
{
    const QComboBox *combo = n >= 0 && n < 2 ? cboTeam[n] : nullptr;
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
}

bool TeamPicker::setTeamId(int n, int id)
{
    QComboBox *combo = n >= 0 && n < 2 ? cboTeam[n] : nullptr;
    if (!combo)
        return false;
    const int index = combo->findData(id);
    combo->setCurrentIndex(index);
    return index >= 0;
}

bool TeamPicker::bothChosen() const
{
    return teamId(0) != 0 && (comboCount() == 1 || teamId(1) != 0);
}

void TeamPicker::chosen(int n)
{
    if (m_filling)
        return;
    core::Play_Sound(13);
    // The window sees the pair first (a pair of one team has no game, which empties what showed the last
    // one's), then the same team twice is refused.
    emit teamChosen(n, teamId(n));
    const int other = 1 - n;
    if (!m_uniqueMessage.isEmpty() && cboTeam[other] && teamId(n) != 0 && teamId(n) == teamId(other)) {
        platform::MessageBox::show(m_uniqueMessage, platform::MessageBox::Information);
        cboTeam[n]->setCurrentIndex(-1); // which tells the window of the emptied combo
    }
}

} // namespace vtx::frames
