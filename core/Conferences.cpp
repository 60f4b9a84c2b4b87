/*
 * Fills the conference tree and the conference pickers from stored queries of the weekly datafile,
 * and works out which teams belong to the custom conference. Nodes and picker items carry their
 * ids and images in item data, so later lookups need not parse captions. The custom conference's
 * teams live as comma-separated text in g_CustomConferenceTeams, which Build_Custom_Conference
 * writes and customConferenceTeamIds reads, so the first must have run before the second gives
 * anything current. A database error ends a filling early and keeps what was gathered.
 */
#include "core/Conferences.h"

#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/MainWindowServices.h"
#include "core/Settings.h"
#include "core/SoundEvents.h"
#include "core/globals.h"
#include "platform/db/Database.h"
#include "platform/db/FieldText.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"

#include <QComboBox>
#include <QEvent>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace vtx::core {

using platform::db::fieldText;

using platform::db::DbError;
using platform::db::Recordset;
using platform::db::RecordsetType;

namespace {

constexpr int kRootImage = 19;
constexpr int kCustomPickerImage = 20;
// Added to a record's "Icon Number" to get its place in the toolbar strip: number 1 gives 19, the
// same picture as kRootImage, and 2 gives 20.
constexpr int kIconOffset = 18;
constexpr int kComboIndentPixels = 16;

// A null field comes out as 0, which is also a valid id, so callers that must tell the two apart
// test isNull themselves.
int number(const Recordset &rs, const char *field) { return rs.value(QLatin1String(field)).toInt(); }

// Read from the settings at each call, so a new name appears at the next filling of the tree or
// picker.
QString customConferenceCaption()
{
    return QLatin1Char('[') + Read_Setting(QStringLiteral("Conferences"), QStringLiteral("CurrentCustomConferenceName")) +
           QLatin1Char(']');
}

QIcon toolbarIcon(int index) { return mainImageLists().imlToolbarIcons.icon(index); }

// The node has no parent yet; the caller must add it to a tree or to another node, which then owns
// it.
QTreeWidgetItem *makeNode(const QString &key, const QString &caption, int image, const QString &tag)
{
    auto *node = new QTreeWidgetItem(QStringList{caption});
    node->setData(0, kNodeKeyRole, key);
    node->setData(0, kNodeTagRole, tag);
    // The index is kept beside the icon because an icon cannot be turned back into its place in
    // the strip.
    node->setData(0, kNodeImageRole, image);
    node->setIcon(0, toolbarIcon(image));
    return node;
}

// Divisions are drawn indented under their conference, as the image combo does.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        // Only the left edge moves, so the row gets narrower rather than sliding out on the right:
        // indent 1 starts 16 pixels in. An item without the role reads as 0 and is drawn in its
        // usual place.
        shifted.rect.setLeft(option.rect.left() + index.data(kComboIndentRole).toInt() * kComboIndentPixels);
        QStyledItemDelegate::paint(painter, shifted, index);
    }

protected:
    // A name from the datafile takes one line.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class copies the model's text into the option, so it has to run before the text
        // is cut to one line.
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = platform::oneLine(option->text);
    }
};

// A helper object of ours among a combo's children (they carry no type of their own for qobject_cast).
template <class T>
bool ownChild(const QComboBox *combo)
{
    // Looks at direct children only, so a helper is found only if it was created with the combo as
    // its parent.
    const QObjectList &children = combo->children();
    return std::any_of(children.begin(), children.end(), [](QObject *o) { return dynamic_cast<T *>(o); });
}

// The indented drawing goes on a combo's list when the list is about to drop down (the combo pressed or
// keyed): making the list at every filling would cost each opening of a window a pop-up it may never show.
class IndentOnDropDown : public QObject {
public:
    // Being the combo's child, the filter dies with it and can be found by ownChild.
    explicit IndentOnDropDown(QComboBox *combo) : QObject(combo) { combo->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            // Works once: the filter takes itself off before the delegate goes on. It is still
            // running its own eventFilter here, so it must be deleted later and not at once.
            watched->removeEventFilter(this);
            indentComboDivisions(static_cast<QComboBox *>(watched));
            deleteLater();
            break;
        default:
            break;
        }
        // The press or key goes on to the combo, which then opens its list with the delegate
        // already in place.
        return false;
    }
};

// Appends each id with a comma after it, as in "12,40,". The empty entry left by the last comma is
// dropped when Build_Custom_Conference filters the list.
void appendIds(QString &list, Recordset &rs, bool bySchoolName)
{
    for (; !rs.eof(); rs.moveNext()) {
        const int id = bySchoolName ? Get_School_ID(fieldText(rs, "Varsitex Full Name")) : number(rs, "ID");
        // Without this test a null id would be added as 0.
        if (!bySchoolName && rs.isNull(QStringLiteral("ID")))
            continue;
        list += QString::number(id) + QLatin1Char(',');
    }
}

} // namespace

int keyId(const QString &key)
{
    // Digits must come first, after optional spaces or a minus sign. A number too large for an int
    // also gives 0, so 0 can mean either an unreadable key or the id of all conferences.
    static const QRegularExpression leading(QStringLiteral("^\\s*(-?\\d+)"));
    const auto match = leading.match(key);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString nodeKey(const QTreeWidgetItem *node) { return node ? node->data(0, kNodeKeyRole).toString() : QString(); }

QTreeWidgetItem *findNode(const QTreeWidget *tree, const QString &key)
{
    // The iterator accepts only a non-const tree, hence the cast; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        if (nodeKey(*it).compare(key, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return nullptr;
}

// Relies on the order of the query's rows: the first becomes the root, and each division must come
// after its conference, since it is hung under the last conference seen.
void Fill_Conference_Tree(QTreeWidget *tree)
{
    if (!tree)
        return;
    const bool collapsed = g_ConferencesCollapsed != 0;
    // Rebuilding is no choice of the user's: the tree's own events stay quiet meanwhile.
    const QSignalBlocker quiet(tree);
    // Deletes the old items, so node pointers held from before this call are no longer valid.
    tree->clear();
    tree->setHeaderHidden(true);
    tree->setIconSize(mainImageLists().imlToolbarIcons.imageSize());
    // The datafile's conference and division names, one line each.
    platform::showItemsOnOneLine(tree);
    // The collapsed view has no expand buttons: divisions stay in the tree but cannot be opened.
    tree->setRootIsDecorated(!collapsed);
    tree->setItemsExpandable(!collapsed);

    QTreeWidgetItem *root = nullptr;
    QTreeWidgetItem *conference = nullptr;
    try {
        Recordset rs = g_WeeklyDatafile.openRecordset(QStringLiteral("GET_CONFERENCES_TREEVIEW"),
                                                      RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            const QString key = fieldText(rs, "ID") + QLatin1Char('a');
            const QString tag = fieldText(rs, "Medium Name");
            if (!root) {
                root = makeNode(key, fieldText(rs, "TreeView Name"), kRootImage, tag);
                tree->addTopLevelItem(root);
                // Expanding has an effect only on an item already in a tree, so the root is added
                // first.
                root->setExpanded(true);
                continue;
            }
            const QVariant collapsible = rs.value(QStringLiteral("Collapsible"));
            // A row with no value here is neither conference nor division and gets no node.
            if (collapsible.isNull())
                continue;
            const int image = number(rs, "Icon Number") + kIconOffset;
            QString caption = fieldText(rs, "TreeView Name");
            // False marks a conference, true a division of the conference before it. A division
            // that comes before any conference is left out.
            if (!collapsible.toBool()) {
                if (caption == QLatin1String("[Custom]"))
                    caption = customConferenceCaption();
                conference = makeNode(key, caption, image, tag);
                conference->setChildIndicatorPolicy(collapsed ? QTreeWidgetItem::DontShowIndicator
                                                              : QTreeWidgetItem::DontShowIndicatorWhenChildless);
                root->addChild(conference);
            } else if (conference) {
                conference->addChild(makeNode(key, caption, image, tag));
                conference->setExpanded(!collapsed);
            }
        }
    } catch (const DbError &) {
        // The tree stays as far as it was filled.
    }

    // Has to follow the filling, because it adds the star to captions that must be there already.
    // The menu caption below is taken afterwards and so includes a star on the first conference.
    Mark_Favorite_Conference(tree);

    if (root && root->childCount() > 0)
        mainWindow().setMenuItemCaption(QStringLiteral("mnuViewConferenceSub"), 3, root->child(0)->text(0));
}

// Changes only the caption; key and tag stay as they were, so findNode still works. Each call adds
// another star, so it should run once for each filling.
void Mark_Favorite_Conference(QTreeWidget *tree)
{
    if (!tree || g_HighlightFavoriteConference != 1)
        return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (keyId(nodeKey(*it)) == g_StartupConferenceID)
            (*it)->setText(0, (*it)->text(0) + QLatin1Char('*'));
    }
}

void Refresh_Conferences()
{
    // Replaces a division by its conference, since the collapsed view offers no divisions: 43 % 10
    // is 3, so 43 becomes 40. Ids 0 and 1 are kept out, as 1 would otherwise turn into 0, all
    // conferences. This comes first so that the tree and the records are refilled with the final
    // id.
    if (g_CurrentConferenceID > 1 && g_CurrentConferenceID % 10 != 0)
        g_CurrentConferenceID -= g_CurrentConferenceID % 10;
    Write_Setting(QStringLiteral("Conferences"), QStringLiteral("Collapsed"), g_ConferencesCollapsed);

    platform::setMousePointer(platform::MousePointer::Hourglass);
    Play_Sound(3, 0);
    Fill_Conference_Tree(mainWindow().conferenceTree());
    mainWindow().Fill_Records(0);
    Play_Sound(4, 0);
    platform::setMousePointer(platform::MousePointer::Default);
}

void indentComboDivisions(QComboBox *combo)
{
    // The delegate is created as the combo's child, which is how a second call finds it and does
    // nothing.
    if (combo && !ownChild<IndentDelegate>(combo))
        combo->setItemDelegate(new IndentDelegate(combo));
}

void Fill_Conference_Combo(QComboBox *combo, int collapsed, int selectId, int withExtras, int doSelect)
{
    if (!combo)
        return;
    combo->clear();
    // Pickers are filled repeatedly. The filter is added only if neither it nor the delegate it
    // leaves behind is there, so helpers do not pile up.
    if (!ownChild<IndentDelegate>(combo) && !ownChild<IndentOnDropDown>(combo))
        new IndentOnDropDown(combo);

    // The tag is stored twice, as the item's ordinary user data and under kNodeTagRole, which
    // comboItemTag reads.
    auto addItem = [combo](const QString &caption, int image, int tag, int indent) {
        combo->addItem(toolbarIcon(image), caption, tag);
        const int index = combo->count() - 1;
        combo->setItemData(index, tag, kNodeTagRole);
        combo->setItemData(index, image, kNodeImageRole);
        combo->setItemData(index, indent, kComboIndentRole);
    };

    // The tags 0 and 1 are the ids of all conferences and of the custom conference, so selectId
    // can name these two as well.
    if (withExtras == -1) {
        addItem(QStringLiteral("[All Conferences]"), kRootImage, 0, 0);
        addItem(customConferenceCaption(), kCustomPickerImage, 1, 0);
    }
    try {
        Recordset rs =
            g_WeeklyDatafile.openRecordset(QStringLiteral("GET_CONFS_FOR_COMBO"), RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            // A null reads as false here, so such a row is listed as a conference, while the tree
            // skips it.
            const bool division = rs.value(QStringLiteral("Collapsible")).toBool();
            if (collapsed != 0 && division)
                continue;
            addItem(fieldText(rs, "Short Name"), number(rs, "Icon Number") + kIconOffset, number(rs, "ID"),
                    collapsed == 0 && division ? 1 : 0);
        }
    } catch (const DbError &) {
        // The picker stays as far as it was filled.
    }

    // A combo may select its first item by itself while being filled. Clearing that leaves nothing
    // selected when no selection is asked for or no tag matches.
    combo->setCurrentIndex(-1);
    if (doSelect == -1) {
        for (int i = 0; i < combo->count(); ++i) {
            if (comboItemTag(combo, i) == selectId) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
}

int comboItemTag(const QComboBox *combo, int index)
{
    // An index outside the list, such as -1 for no selection, gives an invalid value and so -1.
    const QVariant tag = combo->itemData(index, kNodeTagRole);
    return tag.isValid() ? tag.toInt() : -1;
}

// Gathers ids from one of three sources chosen by g_CustomConferenceID: 0 takes the user's saved
// list, 10 the leaders of every conference, and other values a stored query named in the datafile.
// The result is then filtered, and it holds at least one team on return.
void Build_Custom_Conference()
{
    g_CustomConferenceTeams.clear();
    QString list;
    try {
        if (g_CustomConferenceID == 0) {
            list = Read_Setting(QStringLiteral("Conferences"), QStringLiteral("Custom"));
        } else if (g_CustomConferenceID == 10) {
            Recordset info = g_WeeklyDatafile.openRecordset(QStringLiteral("Conference Info"), RecordsetType::Table);
            // The first two records are all conferences and the custom conference.
            for (int skip = 0; skip < 2 && !info.eof(); ++skip)
                info.moveNext();
            for (; !info.eof(); info.moveNext()) {
                const int id = number(info, "ID");
                auto leaders = g_WeeklyDatafile.queryDef(QStringLiteral("CUSTOM_CONF_CONFERENCE_LEADERS"));
                leaders.setParameter(QStringLiteral("Bottom"), id);
                // Covers the conference and the nine numbers after it: an id of 40 asks for 40 to
                // 49.
                leaders.setParameter(QStringLiteral("Top"), id + 9);
                Recordset rs = leaders.openRecordset(RecordsetType::ForwardOnly);
                appendIds(list, rs, false);
            }
        } else {
            auto nameQuery = g_WeeklyDatafile.queryDef(QStringLiteral("GET_CUSTOM_CONFERENCE_QUERY_NAME"));
            nameQuery.setParameter(QStringLiteral("ConfID"), g_CustomConferenceID);
            Recordset names = nameQuery.openRecordset(RecordsetType::ForwardOnly);
            // With no row, a null name or an unknown query the list stays empty, and the default
            // team below takes over.
            if (!names.eof() && !names.isNull(QStringLiteral("Query Name"))) {
                // The name is data: it only picks one of the program's own stored queries.
                const QString queryName = fieldText(names, "Query Name");
                if (g_WeeklyDatafile.hasQuery(queryName)) {
                    Recordset rs = g_WeeklyDatafile.queryDef(queryName).openRecordset(RecordsetType::ForwardOnly);
                    // The queries for 12 and 13 are read by school name, which is looked up to get
                    // the id; the others supply the id directly.
                    appendIds(list, rs, g_CustomConferenceID == 12 || g_CustomConferenceID == 13);
                }
            }
        }
    } catch (const DbError &) {
        // What was gathered before the failure stands; an empty list falls back below.
    }

    // Keeps whole numbers only: "12,,x,40," becomes "12,40". Order and repeated ids are kept, and
    // an entry with a space in it is dropped.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?\\d+$"));
    QStringList kept;
    for (const QString &entry : list.split(QLatin1Char(','))) {
        if (wholeNumber.match(entry).hasMatch())
            kept << entry;
    }
    g_CustomConferenceTeams = kept.join(QLatin1Char(','));

    // Changes only the list in memory; the saved setting is not rewritten. If the school's name
    // cannot be read, the message appears without it.
    if (g_CustomConferenceTeams.isEmpty()) {
        g_CustomConferenceTeams = QStringLiteral("768");
        QString school;
        try {
            school = Get_School_Name(768);
        } catch (const DbError &) {
        }
        platform::MessageBox::show(
            QStringLiteral("Your chosen Custom Conference would contain no teams.  To be valid, however, a Custom "
                           "Conference must have at least one team.  Thus ") +
                school + QStringLiteral(" (default favorite team) will be added back to the Custom Conference."),
            platform::MessageBox::Exclamation, platform::MessageBox::Ok,
            QStringLiteral("Custom Conference Override"));
    }
}

QList<int> customConferenceTeamIds()
{
    QList<int> ids;
    for (const QString &entry : g_CustomConferenceTeams.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Digits alone do not prove that the number fits an int; one that is too large fails here
        // and is left out.
        const int id = entry.toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

QString divisionLegend(int conferenceId)
{
    if (g_DivisionIndicators != 1)
        return QString();
    // Matches conference ids exactly, so a division such as 31 gets no legend. Each text starts
    // with a full stop in order to follow on from other text.
    switch (conferenceId) {
    case 10: return QStringLiteral(".  (A) = Atlantic Division;  (C) = Coastal Division.");
    case 30: return QStringLiteral(".  (N) = North Division;  (S) = South Division.");
    case 50: case 60: case 90: return QStringLiteral(".  (E) = East Division;  (W) = West Division.");
    default: return QString();
    }
}

} // namespace vtx::core
