// The conference picker keeps the chosen conference's id; the team picker lists every team with its own
// picture and refuses the same team twice.
#include "frames/ConferencePicker.h"
#include "frames/TeamPicker.h"

#include "core/Conferences.h"
#include "core/ImageLists.h"
#include "core/Toolbars.h"
#include "core/globals.h"
#include "platform/ui/MessageBox.h"
#include "support/OpenDatafiles.h"

#include <QComboBox>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vtx;

namespace {

class PickerTest : public test::OpenDatafilesTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDatafilesTest::SetUp());
        m_oldSystem = core::g_SystemFilesDir;
        core::g_SystemFilesDir = test::builtProgramDir() + QLatin1String("/System");
        auto &lists = core::mainImageLists();
        if (lists.imlTeamIcons.count() == 0)
            core::Load_ImageList_Strip(&lists.imlTeamIcons, QStringLiteral("vtxtl32.dll"), 439);
        if (lists.imlToolbarIcons.count() == 0)
            core::Load_ImageList_Strip(&lists.imlToolbarIcons, QStringLiteral("tools32.dll"), 100);
        if (lists.imlTeamIconsSmall.count() == 0)
            core::Load_ImageList_Strip(&lists.imlTeamIconsSmall, QStringLiteral("vtxts32.dll"), 439);
    }
    void TearDown() override
    {
        core::g_SystemFilesDir = m_oldSystem;
        OpenDatafilesTest::TearDown();
    }
    QString m_oldSystem;
};

QByteArray pictureBytes(const QIcon &icon)
{
    const QImage image = icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
}

} // namespace

TEST_F(PickerTest, ConferencePickerKeepsTheChosenId)
{
    frames::ConferencePicker picker;
    QSignalSpy chosen(&picker, &frames::ConferencePicker::conferenceChosen);
    picker.fill(10, {.collapsed = true, .withExtras = true, .withCustom = false});
    EXPECT_EQ(chosen.count(), 0); // filling is no choice
    EXPECT_EQ(picker.conferenceId(), 10);
    EXPECT_EQ(core::comboItemTag(&picker, 0), 0); // "[All Conferences]" first
    QList<int> ids;
    for (int i = 0; i < picker.count(); ++i)
        ids << core::comboItemTag(&picker, i);
    EXPECT_FALSE(ids.contains(1)); // no custom conference
    EXPECT_FALSE(picker.itemIcon(1).isNull());

    ASSERT_TRUE(picker.setConferenceId(ids.last()));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), ids.last());
    EXPECT_EQ(picker.conferenceId(), ids.last());
    EXPECT_FALSE(picker.setConferenceId(9999));
    EXPECT_EQ(picker.conferenceId(), ids.last());

    // With divisions and the custom conference; an unknown start chooses the first item.
    picker.fill(9999, {.collapsed = false, .withExtras = true, .withCustom = true});
    EXPECT_EQ(picker.conferenceId(), 0);
    EXPECT_EQ(core::comboItemTag(&picker, 1), 1);
}

TEST_F(PickerTest, TeamPickerShowsEveryTeamWithItsOwnPicture)
{
    frames::TeamPicker picker(2);
    picker.fill({QStringLiteral("Navy")});
    ASSERT_GT(picker.cboTeam[0]->count(), 100);
    EXPECT_EQ(picker.cboTeam[0]->count(), picker.cboTeam[1]->count());
    EXPECT_EQ(picker.cboTeam[0]->findText(QStringLiteral("Navy")), -1);
    EXPECT_EQ(picker.teamId(0), 0);
    QSet<QByteArray> pictures;
    for (int i = 0; i < picker.cboTeam[0]->count(); ++i) {
        const QIcon icon = picker.cboTeam[0]->itemIcon(i);
        ASSERT_FALSE(icon.isNull()) << picker.cboTeam[0]->itemText(i).toStdString();
        pictures.insert(pictureBytes(icon));
    }
    EXPECT_EQ(pictures.size(), picker.cboTeam[0]->count());

    // An icon id beyond a strip's cells still finds the team's picture.
    platform::ImageList short120;
    for (int i = 1; i <= 3; ++i)
        short120.add(core::mainImageLists().imlTeamIcons.picture(i));
    EXPECT_EQ(pictureBytes(frames::teamIcon(short120, 2)), pictureBytes(short120.icon(2)));
    EXPECT_EQ(pictureBytes(frames::teamIcon(short120, 100)),
              pictureBytes(core::mainImageLists().imlTeamIconsSmall.icon(100)));
}

TEST_F(PickerTest, TeamCombosTakeTheSizeAPlainComboOfTheirTeamsTakes)
{
    frames::TeamPicker picker(2);
    picker.fill();
    QComboBox plain;
    for (int i = 0; i < picker.cboTeam[0]->count(); ++i)
        plain.addItem(picker.cboTeam[0]->itemIcon(i), picker.cboTeam[0]->itemText(i));
    for (QComboBox *combo : picker.cboTeam) {
        EXPECT_EQ(combo->sizeHint(), plain.sizeHint());
        EXPECT_EQ(combo->minimumSizeHint(), plain.minimumSizeHint());
    }

    // A second combo whose teams a window changes measures its own.
    QComboBox shorter;
    shorter.addItem(picker.cboTeam[1]->itemIcon(0), picker.cboTeam[1]->itemText(0));
    while (picker.cboTeam[1]->count() > 1)
        picker.cboTeam[1]->removeItem(1);
    EXPECT_EQ(picker.cboTeam[1]->sizeHint(), shorter.sizeHint());
    EXPECT_EQ(picker.cboTeam[0]->sizeHint(), plain.sizeHint());
    // Filled again, both hold every team again.
    picker.fill();
    EXPECT_EQ(picker.cboTeam[1]->sizeHint(), plain.sizeHint());
}

TEST_F(PickerTest, TeamPickerRefusesTheSameTeamTwice)
{
    frames::TeamPicker picker(2);
    picker.setUniqueTeamMessage(
        QStringLiteral("Please pick a unique team for each opponent in the Hypothetical Head-to-Head Matchup."));
    picker.fill();
    QSignalSpy chosen(&picker, &frames::TeamPicker::teamChosen);
    const int a = picker.cboTeam[0]->itemData(3).toInt(), b = picker.cboTeam[0]->itemData(5).toInt();
    ASSERT_TRUE(picker.setTeamId(0, a));
    EXPECT_FALSE(picker.bothChosen());
    platform::MessageBox::clearShownMessages();
    picker.setTeamId(1, a);
    ASSERT_EQ(platform::MessageBox::shownMessages().size(), 1);
    EXPECT_TRUE(platform::MessageBox::shownMessages().first().text.startsWith(QStringLiteral("Please pick a unique")));
    EXPECT_EQ(picker.teamId(1), 0);
    EXPECT_FALSE(picker.bothChosen());
    picker.setTeamId(1, b);
    EXPECT_TRUE(picker.bothChosen());
    EXPECT_EQ(chosen.last().at(0).toInt(), 1);
    EXPECT_EQ(chosen.last().at(1).toInt(), b);
}
