#pragma once
// The conference tree of the main window, the conference pickers of several windows and the custom
// conference's team list. Ids: 0 all conferences, 1 the custom conference, multiples of ten the
// conferences, the nine numbers after one its divisions, 120 the teams without a conference. Tree nodes
// are keyed "<id>a".

#include <QList>
#include <QString>
#include <Qt>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace vtx::core {

// What a tree node and a picker item carry besides their text.
constexpr int kNodeKeyRole = Qt::UserRole + 1;   // "<id>a"
constexpr int kNodeTagRole = Qt::UserRole + 2;   // the "Medium Name"; a picker item's conference id
constexpr int kNodeImageRole = Qt::UserRole + 3; // index in the toolbar icon strip
constexpr int kComboIndentRole = Qt::UserRole + 4;

// The leading whole number of a key: "40a" gives 40, anything else 0.
int keyId(const QString &key);
QString nodeKey(const QTreeWidgetItem *node);
// The first node with this key (keys compare without case); nullptr when there is none.
QTreeWidgetItem *findNode(const QTreeWidget *tree, const QString &key);

void Fill_Conference_Tree(QTreeWidget *tree);
void Mark_Favorite_Conference(QTreeWidget *tree);
// Applies a change of g_ConferencesCollapsed to the main window's tree and team list.
void Refresh_Conferences();
// collapsed 0 lists divisions under their conference; withExtras -1 adds "[All Conferences]" and the
// custom conference first; doSelect -1 selects the first item whose tag is selectId.
void Fill_Conference_Combo(QComboBox *combo, int collapsed, int selectId, int withExtras, int doSelect);
// Divisions drawn indented in the combo's list. Fill_Conference_Combo leaves it to the list's first
// dropping down by mouse or key; a combo that drops its list from code calls it first.
void indentComboDivisions(QComboBox *combo);
// The picker item's conference id; -1 for none.
int comboItemTag(const QComboBox *combo, int index);
void Build_Custom_Conference();

// The status bar's key to the division marks of a conference with divisions ("" when marks are off).
QString divisionLegend(int conferenceId);
// g_CustomConferenceTeams as numbers.
QList<int> customConferenceTeamIds();

} // namespace vtx::core
