#pragma once
// The matchup window's arithmetic without a window: the weighted comparison of two teams' records rows,
// the prediction drawn from it, the betting line's effective scores, the final score's winner and the
// texts of the comparison cells.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace vtx::matchups {

// Which column a comparison or prediction favours.
enum class Side { None = -1, Left = 0, Right = 1 };

// Halves to the even neighbour, as the prediction and the effective scores round.
int roundHalfEven(double value);

// The better of two values; a Null on either side or equal values favour nobody.
Side betterSide(const QVariant &left, const QVariant &right, bool lowerIsBetter);
// Percentage texts ("#.000") compared as text: the greater wins, equal texts favour nobody.
Side greaterText(const QString &left, const QString &right);

// One compared row of the records: the field that decides, its direction, the points it earns and the
// value labels it highlights.
struct ComparedField {
    const char *field;
    bool lowerIsBetter;
    float points;
    std::vector<int> labels;
};
const std::vector<ComparedField> &comparedFields();

// Points and highlights of the records rows.
struct Comparison {
    float leftPoints = 0;
    float rightPoints = 0;
    std::vector<int> leftLabels, rightLabels; // value labels drawn in the highlight colour
    void award(Side side, float points, const std::vector<int> &labels);
};
Comparison Compare_Records(const QVariantMap &left, const QVariantMap &right);

// The prediction: the right team's share of all points, whole, halves to even, kept within 1..99. No points
// at all is no prediction, as is an even share.
struct Prediction {
    int share = 50; // the gauge: 1 the left team nearly always wins, 99 the right team
    Side winner = Side::None;
    int percent = 50; // the winner's chance
};
Prediction Predict_Winner(float leftPoints, float rightPoints);
// "Even" or "<p>%".
QString predictionPercentText(const Prediction &p);
// The tool tip of the prediction frame, label and gauge.
QString predictionText(const Prediction &p, const QString &leftName, const QString &rightName);

// Effective scores from the betting line: the favourite gets OverUnder/2 + |line|/2, the other
// OverUnder/2 - |line|/2, both OverUnder/2 for an even line; halves to even.
struct EffectiveScores {
    int left = 0;
    int right = 0;
};
EffectiveScores Effective_Scores(Side favourite, double line, double overUnder);

// The winner of a final score: nobody on equal points.
Side finalScoreWinner(int leftScore, int rightScore);
// A header background that the red circle would not show on: 8-bit colour 12 or one of the red colours.
bool isRedLike(int eightBitColor, qint32 colour);

// Cell texts.
QString winPctText(double w, double l, double t); // (W + T/2) / (W + L + T + 0.00001), "#.000"
QString locationPctText(int w, int l);            // W / (W + L + 0.00001), "#.000"
QString statCellText(const QVariant &value, const QVariant &rank, bool passEfficiencyRank = false);
QString turnoverMarginText(double margin);
// A common opponent's result line for one team: "Won  24 - 10", "Lost   10 - 24", "Tied   7 - 7",
// or "TBD" when not played, padded and followed by the game date "[November 3]".
QString commonResultLine(const QVariant &we, const QVariant &they, const QDate &date);

// Tallies a team's common-opponent results; a game whose scores are both 0 counts as nothing.
struct Tally {
    int w = 0, l = 0, t = 0;
    int games() const { return w + l + t; }
    void add(const QVariant &we, const QVariant &they);
};

} // namespace vtx::matchups
