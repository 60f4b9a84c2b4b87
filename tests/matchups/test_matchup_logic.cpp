// The prediction, the line's effective scores and the comparison texts, without a window.

#include "matchups/MatchupLogic.h"

#include <gtest/gtest.h>

using namespace vtx::matchups;

namespace {

// The share is the right team's part of the points in whole percent: 1 against 3 gives 75. The
// shown text speaks for the winner instead, so a left win with a share of 12 reads 88%.
TEST(MatchupPrediction, SharesOfThePoints)
{
    struct Case {
        float left, right;
        int share;
        Side winner;
        const char *shown;
    } cases[] = {
        {4.5f, 4.5f, 50, Side::None, "Even"},
        {1, 3, 75, Side::Right, "75%"},
        {7, 1, 12, Side::Left, "88%"},  // 12.5 goes to the even neighbour
        {3, 5, 62, Side::Right, "62%"}, // 62.5 likewise
        {0, 0, 50, Side::None, "Even"}, // no points: no prediction, not the left team at 100%
        // Winning every compared row is not a certainty: the share stays within 1..99.
        {0, 2.333f, 99, Side::Right, "99%"},
        {5, 0, 1, Side::Left, "99%"},
        {0.4f, 99.6f, 99, Side::Right, "99%"},
        {99.7f, 0.3f, 1, Side::Left, "99%"},
    };
    for (const Case &c : cases) {
        const Prediction p = Predict_Winner(c.left, c.right);
        EXPECT_EQ(p.share, c.share) << c.left << "/" << c.right;
        EXPECT_EQ(p.winner, c.winner) << c.left << "/" << c.right;
        EXPECT_EQ(predictionPercentText(p), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(predictionText(Predict_Winner(1, 3), QStringLiteral("Navy"), QStringLiteral("Army")),
              QStringLiteral("Army Should Win 75 out of Every 100 Games Played"));
    // 0 against 3 would be a full 100; the sentence must use the share already held at 99, as the
    // percentage does.
    EXPECT_EQ(predictionText(Predict_Winner(0, 3), QStringLiteral("Navy"), QStringLiteral("Army")),
              QStringLiteral("Army Should Win 99 out of Every 100 Games Played"));
    EXPECT_EQ(predictionText(Predict_Winner(0, 0), QStringLiteral("Navy"), QStringLiteral("Army")),
              QStringLiteral("Too Close To Call / Teams Should Split Every 100 Games Played 50-50"));
}

TEST(MatchupPrediction, RecordsRowsEarnTheirWeights)
{
    QVariantMap left{{QStringLiteral("O%"), 0.8},
                     {QStringLiteral("Scoring Offense Rank"), 5},
                     {QStringLiteral("Scoring Defense Rank"), 40},
                     {QStringLiteral("Turnover Margin Rank"), 3},
                     {QStringLiteral("Rating"), QVariant()},
                     {QStringLiteral("PED Rank"), 9}};
    QVariantMap right{{QStringLiteral("O%"), 0.8},
                      {QStringLiteral("Scoring Offense Rank"), 10},
                      {QStringLiteral("Scoring Defense Rank"), 20},
                      {QStringLiteral("Turnover Margin Rank"), 7},
                      {QStringLiteral("Rating"), 90.0},
                      {QStringLiteral("PED Rank"), 2}};
    // A lower rank wins its row. The left team wins two rows here yet marks three labels, so one
    // row can mark more than one label.
    const Comparison c = Compare_Records(left, right);
    // Equal O% and a Null rating give nothing; 0.5 + 1 left, 0.5 + 0.333 right.
    EXPECT_FLOAT_EQ(c.leftPoints, 1.5f);
    EXPECT_FLOAT_EQ(c.rightPoints, 0.833f);
    EXPECT_EQ(c.leftLabels, (std::vector<int>{20, 60, 61}));
    EXPECT_EQ(c.rightLabels, (std::vector<int>{21, 51}));

    // Pins the sum of the weights in the table: the fields alone come to 5.998, so changing a
    // weight or adding a row fails here.
    float most = 0;
    for (const ComparedField &f : comparedFields())
        most += f.points;
    EXPECT_NEAR(most + 1 + 2, 8.998, 1e-4); // with the location record and the common opponents
    // A field missing on one side counts like a Null: the left team earns nothing from the values
    // only it has.
    EXPECT_EQ(Compare_Records(left, {}).leftPoints, 0.0f);
}

// The favourite gets half of the total plus the line, the other team half of the total less the
// line. The line's sign does not matter: 45 and -3.5 give the favourite 24.25, shown as 24, and
// 3.5 gives the underdog 20.75, shown as 21.
TEST(MatchupLine, EffectiveScoresRoundHalvesToEven)
{
    EXPECT_EQ(Effective_Scores(Side::Right, -3.5, 45).right, 24);
    EXPECT_EQ(Effective_Scores(Side::Right, 3.5, 45).left, 21);
    // 26.5 and 20.5 both go down to their even neighbours, so the two scores add up to 46 and not
    // to the total of 47.
    EXPECT_EQ(Effective_Scores(Side::Left, 6, 47).left, 26);
    EXPECT_EQ(Effective_Scores(Side::Left, 6, 47).right, 20);
    EXPECT_EQ(Effective_Scores(Side::None, 0, 41).left, 20);
    EXPECT_EQ(Effective_Scores(Side::None, 0, 41).right, 20);
}

TEST(MatchupLine, FinalScoreCirclesNobodyOnATie)
{
    EXPECT_EQ(finalScoreWinner(24, 21), Side::Left);
    EXPECT_EQ(finalScoreWinner(21, 24), Side::Right);
    EXPECT_EQ(finalScoreWinner(17, 17), Side::None);
    EXPECT_TRUE(isRedLike(12, 0));
    // With 4 the second argument decides: 255 is red and 0x00FF0000 is not, so red sits in the
    // lowest byte, the reverse of Qt's QRgb.
    EXPECT_TRUE(isRedLike(4, 255));
    EXPECT_FALSE(isRedLike(4, 0x00FF0000));
}

TEST(MatchupCells, TextsOfTheComparison)
{
    EXPECT_EQ(winPctText(2, 1, 0), QStringLiteral(".667"));
    // No games must give .000 instead of a division by zero.
    EXPECT_EQ(winPctText(0, 0, 0), QStringLiteral(".000"));
    EXPECT_EQ(locationPctText(1, 1), locationPctText(2, 2));
    EXPECT_EQ(locationPctText(3, 0), QStringLiteral("1.000"));
    // Two spaces stand in for each missing digit: one digit fewer before the point, and two fewer
    // in the rank.
    EXPECT_EQ(statCellText(37.2, 8), QStringLiteral("  37.2      (8)"));
    EXPECT_EQ(statCellText(324.7, 105, true), QStringLiteral("324.7  (105)*"));
    EXPECT_EQ(turnoverMarginText(0.36), QStringLiteral("+0.36"));
    EXPECT_EQ(turnoverMarginText(-0.5), QStringLiteral("- 0.50"));
    // The sign is chosen after rounding, so a tiny negative margin shows neither a minus nor a
    // plus.
    EXPECT_EQ(turnoverMarginText(-0.001), QStringLiteral("0.00"));
    const QDate nov3(2007, 11, 3);
    EXPECT_EQ(commonResultLine(24, 10, nov3), QStringLiteral("Won  24 - 10   [November 3]"));
    // The winner's score comes first even in a loss: 10 to 24 is written 24 - 10.
    EXPECT_EQ(commonResultLine(10, 24, nov3), QStringLiteral("Lost   24 - 10   [November 3]"));
    EXPECT_EQ(commonResultLine(QVariant(), QVariant(), nov3), QStringLiteral("TBD    [November 3]"));
    Tally t;
    t.add(24, 10);
    t.add(7, 7);
    // 0-0 and Null scores are not counted as games, while 7-7 is a tie, which leaves two games of
    // the four added.
    t.add(0, 0);
    t.add(QVariant(), QVariant());
    EXPECT_EQ(t.w, 1);
    EXPECT_EQ(t.t, 1);
    EXPECT_EQ(t.games(), 2);
}

} // namespace
