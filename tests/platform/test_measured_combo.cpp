// The measured combo takes the room a QComboBox with the same items takes, in a window's layout and after
// it is shown, whether it measured its items itself or another combo of the same items did; it keeps its
// first-shown size when its items change later and sizes again for a new font, as QComboBox does.
#include "platform/ui/MeasuredCombo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using vtx::platform::MeasuredCombo;

namespace {

// A window of a caption and a combo stretched beside it, as windows lay them out.
struct ComboWindow {
    explicit ComboWindow(QComboBox *c) : combo(c)
    {
        auto *row = new QHBoxLayout(&window);
        combo->setParent(&window);
        row->addWidget(combo, 1);
        row->setSizeConstraint(QLayout::SetFixedSize);
    }
    QWidget window;
    QComboBox *combo;
};

void fill(QComboBox *combo, const QStringList &texts, bool icons)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    for (qsizetype i = 0; i < texts.size(); ++i)
        combo->addItem(icons && i % 2 == 0 ? QIcon(picture) : QIcon(), texts[i]);
}

QStringList descriptions(const QString &longest)
{
    return {QStringLiteral("Touchdown"), QStringLiteral("Illegal forward pass"), longest,
            QStringLiteral("Personal foul"), QStringLiteral("Delay of game")};
}

} // namespace

TEST(MeasuredCombo, TakesTheRoomOfAQComboBoxWithTheSameItems)
{
    struct Case {
        const char *what;
        QString longest;
        bool icons;
    };
    const Case cases[] = {
        {"plain texts", QStringLiteral("Ball illegally touched, kicked or batted by the receiving team"), false},
        {"texts with icons", QStringLiteral("Sideline warning against the team on defence"), true},
        {"short texts", QStringLiteral("Safety"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList items = descriptions(c.longest);
        ComboWindow reference(new QComboBox);
        fill(reference.combo, items, c.icons);
        reference.window.show();
        QApplication::processEvents();
        // The first combo measures its items; the second takes the size the first was shown at.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ComboWindow measured(new MeasuredCombo);
            fill(measured.combo, items, c.icons);
            EXPECT_EQ(measured.combo->sizeHint(), reference.combo->sizeHint());
            measured.window.show();
            QApplication::processEvents();
            EXPECT_EQ(measured.combo->sizeHint(), reference.combo->sizeHint());
            EXPECT_EQ(measured.combo->minimumSizeHint(), reference.combo->minimumSizeHint());
            EXPECT_EQ(measured.window.size(), reference.window.size());
            EXPECT_EQ(measured.combo->size(), reference.combo->size());
        }
    }
}

TEST(MeasuredCombo, KeepsItsFirstShownSizeWhenItsItemsChangeAndSizesAgainForANewFont)
{
    ComboWindow reference(new QComboBox), measured(new MeasuredCombo);
    for (ComboWindow *w : {&reference, &measured}) {
        fill(w->combo, descriptions(QStringLiteral("Offside, defence")), false);
        w->window.show();
        QApplication::processEvents();
        w->combo->addItem(QStringLiteral("An item added after the combo was shown, longer than any other"));
        QApplication::processEvents();
    }
    EXPECT_EQ(measured.combo->sizeHint(), reference.combo->sizeHint());
    EXPECT_EQ(measured.combo->size(), reference.combo->size());

    for (ComboWindow *w : {&reference, &measured}) {
        QFont bigger = w->combo->font();
        bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
        w->combo->setFont(bigger);
        QApplication::processEvents();
    }
    // (QComboBox keeps its minimum size of the old font; the room it takes is its size.)
    EXPECT_EQ(measured.combo->sizeHint(), reference.combo->sizeHint());
    EXPECT_EQ(measured.combo->size(), reference.combo->size());
}
