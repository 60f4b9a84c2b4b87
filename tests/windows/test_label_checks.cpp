// The ampersand rule itself: which label texts show "&&" or lose an ampersand, for each kind of label.

#include "core/Format.h"
#include "windows/LabelChecks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs a table of label texts through ampersandFaults and compares the number of faults with the
// number expected. For each row the test makes an empty window with a layout, addLabel puts one
// widget of the row's kind in it, and the checker judges that window, which is never shown.
enum class Kind { PlainLabel, BuddyLabel, RichLabel, Button, CheckBox, Frame };

// The window must already have a layout, since its pointer is used unchecked; the new widgets
// belong to the window and are deleted with it.
void addLabel(QWidget *window, Kind kind, const QString &text)
{
    auto *layout = window->layout();
    switch (kind) {
    case Kind::PlainLabel:
    case Kind::BuddyLabel:
    case Kind::RichLabel: {
        auto *label = new QLabel(text, window);
        // Set outright, because QLabel's default format guesses from the text whether it is
        // markup.
        label->setTextFormat(kind == Kind::RichLabel ? Qt::RichText : Qt::PlainText);
        // Only a label with a buddy reads "&" as an access key; without one, "&&" is drawn as two
        // characters.
        if (kind == Kind::BuddyLabel) {
            auto *edit = new QLineEdit(window);
            label->setBuddy(edit);
            layout->addWidget(edit);
        }
        layout->addWidget(label);
        break;
    }
    case Kind::Button:
        layout->addWidget(new QPushButton(text, window));
        break;
    case Kind::CheckBox:
        layout->addWidget(new QCheckBox(text, window));
        break;
    case Kind::Frame:
        layout->addWidget(new QGroupBox(text, window));
        break;
    }
}

} // namespace

TEST(LabelChecks, AmpersandsShowAsTypedOnPlainLabelsAndEscapedOnceWhereAccessKeysAre)
{
    using vtx::core::Escape_Ampersands;
    const QString bowl = QStringLiteral("Payout & TV/Radio:");
    // On a button, "Texas A&&M" draws one ampersand, while escaping twice gives "A&&&&M", which
    // draws "&&" and is a fault. "&& &&" draws "& &", so it passes.
    const struct {
        Kind kind;
        QString text;
        bool fault;
    } cases[] = {
        {Kind::PlainLabel, bowl, false},
        {Kind::PlainLabel, Escape_Ampersands(bowl), true},
        {Kind::PlainLabel, QStringLiteral("ACC  (Atlantic && Coastal)"), true},
        {Kind::BuddyLabel, QStringLiteral("Con&ference:"), false},
        {Kind::BuddyLabel, QStringLiteral("&") + Escape_Ampersands(QStringLiteral("Texas A&M:")), false},
        {Kind::BuddyLabel, QStringLiteral("&Texas A&M:"), true},
        {Kind::RichLabel, QStringLiteral("<b>Atlantic &amp; Coastal</b>"), false},
        {Kind::RichLabel, QStringLiteral("<b>Atlantic &amp;&amp; Coastal</b>"), true},
        {Kind::Button, QStringLiteral("View &Matchup..."), false},
        {Kind::Button, Escape_Ampersands(QStringLiteral("Texas A&M")), false},
        {Kind::Button, Escape_Ampersands(Escape_Ampersands(QStringLiteral("Texas A&M"))), true},
        {Kind::CheckBox, QStringLiteral("Tom & Jerry"), true},
        {Kind::Frame, Escape_Ampersands(QStringLiteral("Texas A&M")) + QStringLiteral(" coordinators"), false},
        {Kind::Frame, QStringLiteral("Offense && && Defense"), false},
        {Kind::Frame, QStringLiteral("Offense &&&& Defense"), true},
    };
    // A new window for each row keeps one row's widget out of the next row's count.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QWidget window;
        new QVBoxLayout(&window);
        addLabel(&window, c.kind, c.text);
        // A faulty text must be reported exactly once, so a duplicate report fails too.
        EXPECT_EQ(vtx::test::ampersandFaults(&window).size(), c.fault ? 1 : 0)
            << qPrintable(vtx::test::ampersandFaults(&window).join(QLatin1Char('\n')));
    }
}
