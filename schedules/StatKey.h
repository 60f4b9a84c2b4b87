#pragma once
// The key to abbreviations of the Stat Monsters: the "Show key" switch above the list and the box below
// it that the key shows in (filled by showRichKey).

class QCheckBox;
class QTextEdit;
class QWidget;

namespace vtx::schedules {

// The switch's tip says what a click will do, read afresh each time the pointer comes over it.
QCheckBox *newKeySwitch(QWidget *parent);
// Read-only and hidden until the key is asked for.
QTextEdit *newKeyBox(QWidget *parent);

} // namespace vtx::schedules
