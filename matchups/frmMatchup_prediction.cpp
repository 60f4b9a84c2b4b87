// The row-by-row comparison of the two columns, the location, common-opponent and favourite/underdog
// records, and the prediction with its gauge.

#include "matchups/frmMatchup.h"

#include "core/Controls.h"
#include "core/Format.h"
#include "core/ImageLists.h"
#include "core/Lookups.h"
#include "core/NumberFormat.h"
#include "core/globals.h"
#include "matchups/MatchupData.h"
#include "platform/db/Database.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>

namespace vtx::matchups {

namespace c = vtx::core;

namespace {

// Only the WindowText role changes; the rest of the label's palette is read first and put back as
// it was. The last call on a label decides its colour.
void paint(QLabel *l, const QColor &colour)
{
    // at() hands over null for an index the column doesn't have, so a list of labels may name one
    // that is missing.
    if (!l)
        return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

// Looks up with find because operator[] on the map would insert a null label under an unknown
// index, and later walks over the map would meet it.
QLabel *at(std::map<int, QLabel *> &labels, int index)
{
    auto it = labels.find(index);
    return it == labels.end() ? nullptr : it->second;
}

// A null field becomes an empty text rather than "0", so an unknown number doesn't read as a real
// zero.
QString numberText(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toInt());
}

} // namespace

// Column 0 is the left team and 1 the right. The colour goes on through paint(), so it replaces
// whatever text colour the label had.
void frmMatchup::highlight(int column, const std::vector<int> &labels)
{
    for (int index : labels)
        paint(at(lblTeam[column], index), platform::colorFromValue(c::g_LinkColor));
}

// Adds the points to one side's running total and highlights the labels that earned them, so the
// score and the colours stay in step. Side::None changes neither.
void frmMatchup::award(Side side, float points, const std::vector<int> &labels)
{
    if (side == Side::None)
        return;
    (side == Side::Left ? m_LeftPoints : m_RightPoints) += points;
    highlight(side == Side::Left ? 0 : 1, labels);
}

// Starts the scoring afresh, so it has to run before Fill_Location_Records and
// Fill_Common_Opponents, which add to the same two totals, and before Fill_Prediction, which reads
// them. Run later, it would wipe their points.
void frmMatchup::Fill_Comparison()
{
    m_LeftPoints = m_RightPoints = 0;
    for (int col = 0; col < 2; ++col) {
        const QVariantMap &r = m_ColumnRecords[col];
        // A column without a record keeps the texts its labels already have; the other column is
        // still filled.
        if (r.isEmpty())
            continue;
        auto &l = lblTeam[col];
        auto v = [&](const char *f) { return r.value(QLatin1String(f)); };
        l[0]->setText(numberText(v("OW")) + QLatin1String(" - ") + numberText(v("OL")));
        l[1]->setText(QLatin1Char('(') + c::Format_Number(v("O%"), QStringLiteral("#.000")) + QLatin1Char(')'));
        l[20]->setText(statCellText(v("Scoring Offense"), v("Scoring Offense Rank")));
        l[21]->setText(statCellText(v("Scoring Defense"), v("Scoring Defense Rank")));
        l[30]->setText(statCellText(v("Total Offense"), v("Total Offense Rank")));
        l[31]->setText(statCellText(v("Total Defense"), v("Total Defense Rank")));
        l[40]->setText(statCellText(v("Rushing Offense"), v("Rushing Offense Rank")));
        l[41]->setText(statCellText(v("Rushing Defense"), v("Rushing Defense Rank")));
        l[50]->setText(statCellText(v("Passing Offense"), v("Passing Offense Rank")));
        // Stays null when there are no yards on record, so statCellText gets a null and not a
        // computed zero. The small addend keeps the division from failing at zero games and hardly
        // moves the result: 2400 yards in 12 games give 199.9998 instead of 200.
        QVariant perGame;
        if (!v("Passing Defense Yards").isNull())
            perGame = v("Passing Defense Yards").toDouble() / (v("Passing Defense Games").toDouble() + 0.00001);
        l[51]->setText(statCellText(perGame, v("PED Rank"), true));
        // Without a margin label 60 keeps its text, while the rank below is written in any case
        // and shows "()" when it is null.
        if (!v("Turnover Margin").isNull())
            l[60]->setText(turnoverMarginText(v("Turnover Margin").toDouble()));
        l[61]->setText(QLatin1Char('(') + numberText(v("Turnover Margin Rank")) + QLatin1Char(')'));
        l[70]->setText(c::Format_Number(v("Rating"), QStringLiteral("0")));
    }
    // Both sides can score in this comparison, so the points and labels are added for each side
    // here instead of through award(), which serves a single winner.
    const Comparison cmp = Compare_Records(m_ColumnRecords[0], m_ColumnRecords[1]);
    m_LeftPoints += cmp.leftPoints;
    m_RightPoints += cmp.rightPoints;
    highlight(0, cmp.leftLabels);
    highlight(1, cmp.rightLabels);
}

// Compares how each team has done at the kind of site this game is played on: the left team in its
// away games and the right in its home games, or both in their neutral-site games. The better
// percentage is worth one point. Without a site code no label is touched and no point given.
void frmMatchup::Fill_Location_Records()
{
    if (m_SiteCode.isEmpty())
        return;
    const bool neutral = m_SiteCode == QLatin1String("N");
    QString pct[2];
    for (int col = 0; col < 2; ++col) {
        const QString letter = neutral ? QStringLiteral("N") : (col == 0 ? QStringLiteral("A") : QStringLiteral("H"));
        const QString &name = col == 0 ? m_LeftTeamName : m_RightTeamName;
        // Counted in our own statement with the name and letter bound as values.
        const QString count = QStringLiteral("SELECT COUNT(*) FROM \"Schedule & Results\" WHERE \"Team\" = ? AND "
                                             "\"Where\" = ? AND \"we\" %1 \"they\"");
        // The sign put in for %1 is one of two fixed characters; everything that varies is bound.
        // Games with equal scores meet neither condition, so three wins, a loss and a tie show as
        // "3 - 1". A game whose scores are still null isn't counted either, since SQL doesn't take
        // a comparison with null as true.
        const int w = scalar(c::g_WeeklyDatafile, count.arg(QLatin1Char('>')), {name, letter}).toInt();
        const int l = scalar(c::g_WeeklyDatafile, count.arg(QLatin1Char('<')), {name, letter}).toInt();
        pct[col] = locationPctText(w, l);
        lblTeam[col][10]->setText(QString::number(w) + QLatin1String(" - ") + QString::number(l));
        lblTeam[col][11]->setText(QLatin1Char('(') + pct[col] + QLatin1Char(')'));
        lblTeam[col][12]->setText(neutral ? QStringLiteral("at neutral site")
                                          : (col == 0 ? QStringLiteral("on the road") : QStringLiteral("at home")));
    }
    // The percentages are compared as the texts just shown, so the point follows what the user
    // reads.
    award(greaterText(pct[0], pct[1]), 1.0f, {10, 11, 12});
}

// Lists the opponents both teams have met, with each team's result against them, and gives two
// points for the better record, twice the weight of the location record. It adds to totals that
// Fill_Comparison has reset.
void frmMatchup::Fill_Common_Opponents()
{
    const auto rows =
        allRows(c::g_WeeklyDatafile, QStringLiteral("MATCHUP_GET_COMMON_OPPONENTS"),
                {{QStringLiteral("hometeam"), m_RightTeamName}, {QStringLiteral("roadteam"), m_LeftTeamName}});
    // The opponents a line each, beside their results; the message of none wraps in the room.
    lblAxis[6]->setWordWrap(rows.empty());
    // Leaves before the tallies, so no points are given and labels 90 and 91 of both columns keep
    // their texts.
    if (rows.empty()) {
        lblAxis[5]->setEnabled(false);
        lblAxis[6]->setText(QLatin1String("(No common same-field opponents in ") + c::g_SeasonLabel + QLatin1Char(')'));
        lblAxis[6]->setEnabled(false);
        return;
    }
    // One line goes into each of the three texts for every row, so line n of the opponents stands
    // beside line n of both teams' results. A line added to just one of them would shift all that
    // follow.
    QString names, lines[2];
    Tally tally[2];
    for (const QVariantMap &row : rows) {
        const QString where = text(row, "Where").toUpper();
        // Any code other than A or N gives an empty prefix, which the test below takes to mean a
        // home game. Such a name still gets the leading space.
        const QString prefix = where == QLatin1String("A")   ? QStringLiteral("at")
                               : where == QLatin1String("N") ? QStringLiteral("vs.")
                                                             : QString();
        // A line break inside a name would put the results beside it out of step, hence the call
        // to oneLine before the row's own newline is added.
        QString name = platform::oneLine(text(row, "Common"));
        if (c::g_HomeGamesInUpperCase == 1 && prefix.isEmpty())
            name = name.toUpper();
        names += prefix + QLatin1Char(' ') + name + QLatin1Char('\n');
        for (int col = 0; col < 2; ++col) {
            // The Team1 fields belong to the left column and the Team2 fields to the right.
            const QVariant we = row.value(col == 0 ? QStringLiteral("Team1We") : QStringLiteral("Team2We"));
            const QVariant they = row.value(col == 0 ? QStringLiteral("Team1They") : QStringLiteral("Team2They"));
            const QDate date = row.value(col == 0 ? QStringLiteral("Date1") : QStringLiteral("Date2")).toDate();
            tally[col].add(we, they);
            lines[col] += commonResultLine(we, they, date) + QLatin1Char('\n');
        }
    }
    lblAxis[6]->setText(names);
    QString pct[2];
    for (int col = 0; col < 2; ++col) {
        lblTeam[col][91]->setText(lines[col]);
        pct[col] = winPctText(tally[col].w, tally[col].l, tally[col].t);
        lblTeam[col][90]->setText(QString::number(tally[col].w) + QLatin1String(" - ") + QString::number(tally[col].l) +
                                  QLatin1String("  (") + pct[col] + QLatin1Char(')'));
    }
    // A team whose tally holds no games has no record to compare, so both need at least one before
    // the points are given.
    if (tally[0].games() > 0 && tally[1].games() > 0)
        award(greaterText(pct[0], pct[1]), 2.0f, {90});
    // Counts the rows of the query, which may differ from the games in either tally.
    lblAxis[5]->setText(QLatin1String("vs. same-field opponents (") + QString::number(rows.size()) + QLatin1Char(')'));
}

// Shows both teams' records as favourite and underdog and highlights the better one in the row
// that fits this game. It only colours labels and adds nothing to the point totals, so it has no
// say in the prediction.
void frmMatchup::Fill_Favorite_Underdog()
{
    // At a neutral site there is neither a road nor a home team, so neither row applies.
    if (m_SiteCode == QLatin1String("N")) {
        for (int col = 0; col < 2; ++col)
            for (int index : {80, 83}) {
                lblTeam[col][index]->setText(QStringLiteral("NA"));
                lblTeam[col][index]->setEnabled(false);
            }
        return;
    }
    // Row 80: the left team as road underdog against the right as home favourite; row 83 the other way.
    struct Kind {
        const char *prefix, *caption;
    };
    // Indexed by column, then by row: [0][1] is the left team's entry for row 83. The prefix also
    // builds the field names, so "Road Favorite" reads "Road Favorite W", "Road Favorite L" and
    // "Road Favorite T"; changing its wording breaks the lookup.
    const Kind kinds[2][2] = {{{"Road Underdog", "as ROAD Underdog"}, {"Road Favorite", "as ROAD Favorite"}},
                              {{"Home Favorite", "as HOME Favorite"}, {"Home Underdog", "as HOME Underdog"}}};
    QString pct[2][2];
    for (int col = 0; col < 2; ++col) {
        const QVariantMap row =
            firstRow(c::g_HistoricDatafile, QStringLiteral("GET_HISTORIC_FAVORITE_AND_UNDERDOG_RECORDS_20-Year"),
                     {{QStringLiteral("Teamer"), col == 0 ? m_LeftTeamName : m_RightTeamName}});
        // This column's percentages stay empty and its labels untouched; the text check further
        // down then stops the highlight if they are blank.
        if (row.isEmpty())
            continue;
        for (int r = 0; r < 2; ++r) {
            const QString p = QLatin1String(kinds[col][r].prefix);
            const int w = row.value(p + QLatin1String(" W")).toInt(), l = row.value(p + QLatin1String(" L")).toInt(),
                      t = row.value(p + QLatin1String(" T")).toInt();
            // Each row takes three labels from its base: the record, the percentage and the
            // caption, so row 83 uses 83, 84 and 85.
            const int base = r == 0 ? 80 : 83;
            pct[col][r] = winPctText(w, l, t);
            lblTeam[col][base]->setText(QString::number(w) + QLatin1String(" - ") + QString::number(l) +
                                        QLatin1String(" - ") + QString::number(t));
            lblTeam[col][base + 1]->setText(QLatin1Char('(') + pct[col][r] + QLatin1Char(')'));
            lblTeam[col][base + 2]->setText(QLatin1String(kinds[col][r].caption));
        }
    }
    // With no usable favourite both rows stay enabled and neither is highlighted.
    if (c::g_HypotheticalMatchup == 1 || m_Favorite.isEmpty() ||
        m_Favorite.compare(QLatin1String("YY"), Qt::CaseInsensitive) == 0)
        return;
    const bool rightFavoured = m_Favorite.compare(m_RightTeamName, Qt::CaseInsensitive) == 0;
    const bool leftFavoured = m_Favorite.compare(m_LeftTeamName, Qt::CaseInsensitive) == 0;
    // A favourite matching neither column's name can't choose a row, so both are left as they are.
    if (!rightFavoured && !leftFavoured)
        return;
    // With the right team favoured, row 80 applies and labels 83 to 85 are greyed in both columns;
    // with the left favoured it is the reverse.
    const int applies = rightFavoured ? 80 : 83, other = rightFavoured ? 83 : 80;
    for (int col = 0; col < 2; ++col)
        for (int i = other; i < other + 3; ++i)
            lblTeam[col][i]->setEnabled(false);
    // Both columns must show a record, or one team would win the row against nothing.
    if (lblTeam[0][applies]->text() == QLatin1String("NA") || lblTeam[1][applies]->text() == QLatin1String("NA") ||
        lblTeam[0][applies]->text().isEmpty() || lblTeam[1][applies]->text().isEmpty())
        return;
    // Turns the label row back into the second index of pct: 80 is 0 and 83 is 1.
    const int r = rightFavoured ? 0 : 1;
    // The favourite's record must beat the underdog's; a tie goes to the underdog.
    const int favCol = rightFavoured ? 1 : 0, dogCol = 1 - favCol;
    // With the right team favoured these are pct[1][0] and pct[0][0], its home favourite record
    // against the left team's road underdog record. A text that isn't a number converts to 0.
    const double fav = pct[favCol][r].toDouble(), dog = pct[dogCol][r].toDouble();
    highlight(fav > dog ? favCol : dogCol, {applies, applies + 1, applies + 2});
}

// Turns the finished totals into the gauge, the percentage, the winner and loser marks and the
// tool tips. It must run after the methods that give points, and after the highlights too, since
// the red painted here has to be the last colour set.
void frmMatchup::Fill_Prediction()
{
    // A negative turnover margin is red whatever its highlight.
    for (int col = 0; col < 2; ++col)
        if (lblTeam[col][60]->text().startsWith(QLatin1Char('-')))
            paint(lblTeam[col][60], Qt::red);

    m_Prediction = Predict_Winner(m_LeftPoints, m_RightPoints);
    sliSurety->setValue(m_Prediction.share);
    lblVarsitexPctg->setText(predictionPercentText(m_Prediction));
    lblVarsitexPctg->setAlignment(m_Prediction.winner == Side::None ? Qt::AlignCenter
                                                                    : Qt::AlignRight | Qt::AlignVCenter);
    const QString names[2] = {m_LeftTeamName, m_RightTeamName};
    // The mark is recoloured each time it is shown, so its black parts follow the current
    // window-text colour and stay visible on a dark scheme.
    auto mark = [&](int col, int image, const QString &tip) {
        QPixmap picture = imlChecks.picture(image);
        c::Recolor_Black_Pixels(picture, platform::systemColor(8)); // the window-text colour
        platform::showPicture(picPrediction[col], picture);
        picPrediction[col]->setToolTip(tip);
    };
    if (m_Prediction.winner == Side::None) {
        mark(0, 3, QStringLiteral("No Prediction"));
        mark(1, 3, QStringLiteral("No Prediction"));
        picTeamIconWinner->hide();
    } else {
        const int win = m_Prediction.winner == Side::Left ? 0 : 1;
        mark(win, 1, names[win] + QLatin1String(" is Predicted Winner"));
        mark(1 - win, 2, names[1 - win] + QLatin1String(" is Predicted Loser"));
        // The picture used when the team's number can't be read: a database error costs the icon
        // and not the rest of the prediction.
        int icon = 120;
        try {
            icon = c::Get_Icon_Number(m_ColumnId[win]);
        } catch (const platform::db::DbError &) {
        }
        picTeamIconWinner->setPixmap(c::mainImageLists().imlTeamIcons.picture(icon));
        picTeamIconWinner->setToolTip(names[win] + QLatin1String(" is ") + c::g_ProgramTitle +
                                      QLatin1String("'s Predicted Winner"));
        picTeamIconWinner->show();
    }
    const QString tip = predictionText(m_Prediction, m_LeftTeamName, m_RightTeamName);
    // The casts give the braced list a single element type, without which the loop wouldn't
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(fraLine[1]), static_cast<QWidget *>(lblVarsitexPctg),
                       static_cast<QWidget *>(lblProbability), picSurety})
        w->setToolTip(tip);
}

} // namespace vtx::matchups
