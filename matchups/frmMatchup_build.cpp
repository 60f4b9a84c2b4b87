// The matchup window's controls as they stand in it: the banner, the two column boxes with their value
// labels, the row captions, the gauge, the right panel and the bottom row, placed in twips.

#include "matchups/frmMatchup.h"

#include "core/Datafiles.h"
#include "core/SoundEvents.h"
#include "core/WindowOpeners.h"
#include "core/globals.h"
#include "output/OutsidePrograms.h"
#include "output/SafeLinks.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DatafileText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace vtx::matchups {

namespace c = vtx::core;
using platform::ToolBar;
using platform::ToolButton;

namespace {

// Left and top count from the parent's corner, so a label inside a column box or group box is
// given in that box's own twips. Across and down are converted separately, each by its own scale.
void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top), platform::twipsToPixelsX(width),
                   platform::twipsToPixelsY(height));
}

// The size is fractional because the window uses sizes such as 14.25 and 6.75 points, which an
// integer point size would round.
QFont makeFont(const char *family, double points, bool bold)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The parent owns the label. No font is set here, so a caller that wants another one sets it on
// the returned label.
QLabel *label(QWidget *parent, const QString &caption, int left, int top, int width, int height,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    // A label of fixed room: a name from the datafile longer than it is cut short with "...", whole in the tool tip.
    auto *l = new platform::PlainLabel(caption, parent);
    l->setAlignment(align);
    place(l, left, top, width, height);
    platform::holdFontLine(l);
    return l;
}

// Buttons as tight as the window's twips allow: a link button with its arrow, a separator and another
// button share the room beside a caption.
const QString kTightButtons = QStringLiteral("QToolBar { spacing: 0px; } QToolButton { padding: 0px; margin: 0px; }");

// The style sheet set on the bar reaches the tool buttons inside it, so buttons added later are
// just as tight. The parent owns the bar.
ToolBar *toolbar(QWidget *parent, int left, int top, int width = 400, int height = 390)
{
    auto *t = new ToolBar(parent);
    t->setContentsMargins(0, 0, 0, 0);
    t->setStyleSheet(kTightButtons);
    place(t, left, top, width, height);
    return t;
}

// The height is fixed at 390 twips, the default of toolbar(), so link bars and plain bars line up
// when they share a row.
frames::WebLinkToolbar *linkToolbar(QWidget *parent, frames::WebLinkToolbar::Kind kind, int left, int top, int width)
{
    auto *t = new frames::WebLinkToolbar(kind, parent);
    t->setContentsMargins(0, 0, 0, 0);
    t->setStyleSheet(kTightButtons);
    place(t, left, top, width, 390);
    return t;
}

// The row captions go through this as well: "PF && PA" comes out as "PF & PA". It works on a copy
// and leaves its argument as it was.
QString tipText(const QString &designCaption)
{
    // Tool tips are written as the labels are: "&&" shows as one "&".
    return QString(designCaption).replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Column box and circle

ScoreBox::ScoreBox(QWidget *parent) : QWidget(parent)
{
    // With the automatic fill, Qt paints the box in the palette's window colour before paintEvent
    // runs. The box is therefore white even when paintEvent returns without drawing a score.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Fill_Final_Score gives the two boxes different second lines: the left one the number of
// overtimes, the right one "OT", so that they read across as "2 OT". Empty points leave the box
// blank. The drawing itself waits for the repaint that update() asks for.
void ScoreBox::setScore(const QString &points, const QString &overtimeLine)
{
    m_points = points;
    m_overtime = overtimeLine;
    update();
}

// Qt paints a parent before its children, so whatever is drawn here lies behind the value labels
// that buildColumn puts in the box.
void ScoreBox::paintEvent(QPaintEvent *)
{
    // Without points nothing is drawn, not even an overtime line that was set.
    if (m_points.isEmpty())
        return;
    QPainter painter(this);
    // The inactive caption text colour: a faint number behind the rows. Desktops whose colour is white on
    // white get the classic light grey.
    QColor faint = platform::systemColor(19);
    // Lightness runs from 0 to 255. A colour above 235 would vanish on the white box, and the grey
    // put in its place has a lightness of 206.
    if (faint.lightness() > 235)
        faint = QColor(0xD4, 0xD0, 0xC8);
    painter.setPen(faint);
    QFont big = makeFont("Arial", 120, true);
    painter.setFont(big);
    QFontMetrics fm(big);
    int y = platform::twipsToPixelsY(80);
    // drawText takes the baseline, not the top of the text, so the ascent is added to y. Half of
    // the width left over goes to each side, which centres the number.
    painter.drawText((width() - fm.horizontalAdvance(m_points)) / 2, y + fm.ascent(), m_points);
    if (!m_overtime.isEmpty()) {
        QFont ot = makeFont("Arial", 72, true);
        painter.setFont(ot);
        QFontMetrics om(ot);
        // The overtime line starts one full line height of the large font lower, so the two texts
        // do not overlap.
        y += fm.height();
        painter.drawText((width() - om.horizontalAdvance(m_overtime)) / 2, y + om.ascent(), m_overtime);
    }
}

OvalShape::OvalShape(QWidget *parent) : QWidget(parent), m_colour(Qt::red)
{
    // The oval lies over a team header once it is shown. Letting the mouse through keeps the
    // widgets under it reachable.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Red is the colour from construction. Fill_Final_Score passes green instead when the winner's
// header is itself reddish.
void OvalShape::setBorderColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

void OvalShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, 6));
    // The pen is 6 pixels wide and centred on the outline, so the outline is drawn 3 pixels in
    // from each edge. Without that the outer half of the stroke would be cut off by the widget's
    // border.
    painter.drawEllipse(rect().adjusted(3, 3, -3, -3));
}

// ---------------------------------------------------------------------------------------------------------
// Construction

frmMatchup::frmMatchup(QWidget *parent)
    : ListWindow(QStringLiteral("frmMatchup"), ListWindow::Kind::OwnToolbars, parent)
{
    m_IconID = 204;
    // The window previews keys: Esc closes it at once.
    m_KeyPreview = true;
    platform::setWindowTitleText(this, m_Caption);
    // This replaces the whole set of window flags, so each wanted part of the frame has to be
    // named: a dialog of fixed size with a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing does not delete the object, so its controls and fields remain valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The controls stand at absolute places and no layout moves them, so the window must keep this
    // size. A control added later has to fit within 11070 by 8160 twips.
    setFixedSize(platform::twipsToPixelsX(11070), platform::twipsToPixelsY(8160));
    // From here on the control pointers declared in the header are set, and the Fill methods use
    // them without testing for null. The labels for game data are still empty at this point.
    buildControls();
}

// The controls are children of the window, so Qt deletes them with it.
frmMatchup::~frmMatchup() = default;

// Needs pic3D[column] to exist, as the label is a child of that box. The index is the label's key
// in lblTeam, and both columns use the same index for the same statistic. A second call with the
// same index would replace the entry but leave the first label standing in the box.
QLabel *frmMatchup::valueLabel(int column, int index, int left, int top, int width, Qt::Alignment align)
{
    auto *l = label(pic3D[column], QString(), left, top, width, 200, align | Qt::AlignTop);
    l->setFont(makeFont("Arial", 8, false));
    lblTeam[column][index] = l;
    return l;
}

// Builds one column, called once for each side by buildControls. The tops used here are repeated
// in the row captions there, with 1335 added for the top of the box; moving a row means changing
// both places.
void frmMatchup::buildColumn(int column)
{
    // Each box is 3100 wide: the left one runs from 2340 to 5440 and the right one from 5520 to
    // 8620, which leaves a gap of 80.
    const int boxLeft = column == 0 ? 2340 : 5520;
    pic3D[column] = new ScoreBox(this);
    place(pic3D[column], boxLeft, 1335, 3100, 5000);
    pic3D[column]->installEventFilter(this);

    const auto R = Qt::AlignRight, L = Qt::AlignLeft;
    valueLabel(column, 0, 90, 90, 1300, R);
    valueLabel(column, 1, 1450, 90, 900, R);
    valueLabel(column, 10, 90, 290, 900, R);
    valueLabel(column, 11, 1050, 290, 700, R);
    valueLabel(column, 12, 1800, 290, 1250, L);
    // The tops are uneven, so each pass picks the next one: row 20 stands at 610, row 30 at 950,
    // row 40 at 1170 and row 50 at 1385. Each row is a pair, such as 20 and 21, side by side.
    int statRow = 610;
    for (int row : {20, 30, 40, 50}) {
        valueLabel(column, row, 90, statRow, 1450, L);
        valueLabel(column, row + 1, 1560, statRow, 1500, L);
        statRow = row == 20 ? 950 : row == 30 ? 1170 : 1385;
    }
    valueLabel(column, 60, 90, 1715, 900, L);
    // The second label starts at 1500 with the special display font and at 1450 without it.
    valueLabel(column, 61, 910 + (c::g_UseSpecialDisplayFont == 1 ? 590 : 540), 1715, 900, L);
    valueLabel(column, 70, 90, 2050, 1300, R);
    // Two lines of three labels each, 80 to 82 and 83 to 85, standing beside the one favourite and
    // underdog caption. They take a smaller font than the 8 points valueLabel gives.
    for (int row : {80, 83}) {
        const int top = row == 80 ? 2375 : 2560;
        valueLabel(column, row, 90, top, 800, R);
        valueLabel(column, row + 1, 900, top, 650, R);
        valueLabel(column, row + 2, 1600, top, 1450, L);
        for (int i = row; i < row + 3; ++i)
            lblTeam[column][i]->setFont(makeFont("Arial", 7, false));
    }
    valueLabel(column, 90, 90, 2880, 2900, L);
    // valueLabel makes a label one line high, so this one is placed again with a height of 1400 to
    // hold a line for each opponent. Its top, height and font match lblAxis[6], which keeps the
    // names beside their results.
    QLabel *results = valueLabel(column, 91, 90, 3240, 2950, L);
    results->setFont(makeFont("Arial", 7, false));
    place(results, 90, 3240, 2950, 1400);

    // The marks stand just outside the ends of the gauge. In window twips the left one ends at
    // 2340 + 90 + 200 = 2630, before the gauge starts at 2760, and the right one starts at 5520 +
    // 2770 = 8290, after it ends at 8240.
    picPrediction[column] = label(pic3D[column], QString(), column == 0 ? 90 : 2770, 4680, 200, 200);
}

// Creates the controls from top to bottom and then connects their actions. The order of creation
// matters where controls overlap, because Qt stacks a later sibling above an earlier one: the
// gauge, for example, lies over the lower part of the column boxes.
void frmMatchup::buildControls()
{
    // Banner
    picBanner = new QWidget(this);
    place(picBanner, 180, 180, 10695, 570);
    // A plain child widget does not fill its background by itself, so without this the black of
    // the palette would not show.
    picBanner->setAutoFillBackground(true);
    QPalette black = picBanner->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    picBanner->setPalette(black);
    lblSchoolNames = label(picBanner, QString(), 0, 0, 10695, 330, Qt::AlignLeft | Qt::AlignVCenter);
    lblSchoolNames->setFont(makeFont("Arial", 14.25, true));
    lblSchoolNames->setTextFormat(Qt::PlainText);
    platform::fitLabelHeight(lblSchoolNames);
    // The date line under the names line, which takes 23 pixels at its size.
    lblDate = label(picBanner, QString(), 0, 345, 7000, 225);
    lblDate->setToolTip(QStringLiteral("Game Date"));
    lblTime = label(picBanner, QString(), 9000, 0, 1600, 300, Qt::AlignRight | Qt::AlignVCenter);
    lblTime->setFont(makeFont("Arial", 9, true));
    lblTime->setToolTip(QStringLiteral("Kickoff Time"));
    lblSurface = label(picBanner, QString(), 7000, 345, 3600, 225, Qt::AlignRight | Qt::AlignTop);
    lblSurface->setToolTip(QStringLiteral("Field Playing Surface"));
    for (QLabel *l : {lblSchoolNames, lblDate, lblTime, lblSurface})
        l->setPalette(black);
    // Both bars start on the same spot at the right end of the banner. They belong to the window,
    // not the banner, which lets them begin 20 twips above its top edge.
    tbrTV = toolbar(this, 10315, 160, 560, 560);
    tbrRadio = toolbar(this, 10315, 160, 560, 560);

    // Seven buttons and three separators share the room left of the first team's icon.
    tbrTools = toolbar(this, 180, 800, 2100, 420);

    // Column headers
    for (int col = 0; col < 2; ++col) {
        const int iconLeft = col == 0 ? 2365 : 5545, headLeft = col == 0 ? 2900 : 6080;
        picTeamIcon[col] = label(this, QString(), iconLeft, 800, 510, 510);
        // The colour and the text of a header are two labels on the same rectangle. The text label
        // is made second and so lies on top. Fill_Final_Score later reads the colour from
        // properties of this background label.
        lblHeaderBG[col] = label(this, QString(), headLeft, 810, 2540, 510);
        lblHeaderBG[col]->setAutoFillBackground(true);
        lblHeader[col] = label(this, QString(), headLeft, 810, 2540, 510, Qt::AlignCenter);
        lblHeader[col]->setFont(makeFont("Arial", 12.75, true));
        lblHeader[col]->setTextFormat(Qt::PlainText);
        buildColumn(col);
    }
    shpCircleWinner = new OvalShape(this);
    // The oval is built round the left header, reaching 120 twips past it on both sides and 40
    // above and below. Fill_Final_Score uses this offset to move it to the winner's header.
    place(shpCircleWinner, 2900 - 120, 770, 2540 + 240, 590);
    shpCircleWinner->hide();

    // Row captions left of the columns
    struct Axis {
        int index, top;
        const char *caption;
    };
    // The index is the caption's key in lblAxis and does not follow the order down the window. The
    // tops are those of the matching value rows inside the column boxes.
    const Axis axes[] = {{0, 90, "Overall record"},
                         {4, 290, "Location record"},
                         {2, 610, "Scoring/G:  PF && PA  (Rank)"},
                         {1, 950, "Yardage/G:  YF && YA  (Rank)"},
                         {9, 1170, "Rushing/G:  YF && YA  (Rank)"},
                         {10, 1385, "Passing/G:  YF && YA  (Rank)"},
                         {11, 1715, "Turnover margin/G"},
                         {8, 2375, "   W-L-T since 1985 as Favorite  && Underdog at location (SU)\xC2\xB9"},
                         {5, 2880, "vs. same-field opponents"}};
    for (const Axis &a : axes) {
        // The favourite and underdog caption takes three lines: it starts above its two rows, clear of the
        // same-field caption under it.
        const int top = a.index == 8 ? a.top - 85 : a.top;
        // Caption 8, for example, is given the room from 2375 - 85 = 2290 to 2750, which ends
        // above caption 5 at 2880. The other captions get a single line of 220.
        QLabel *l = label(this, tipText(QString::fromUtf8(a.caption)), 30, 1335 + top, 2270, a.index == 8 ? 460 : 220,
                          Qt::AlignRight | Qt::AlignTop);
        l->setWordWrap(a.index == 8);
        l->setFont(makeFont("Arial", 7.5, false));
        platform::fitLabelHeight(l);
        l->installEventFilter(this);
        lblAxis[a.index] = l;
    }
    // This must come after the loop, which creates the label. Asking the map for a missing key
    // would add a null pointer, and the call would then go through it.
    lblAxis[5]->setToolTip(QStringLiteral("Compares 2 Teams' Results in Games Played Against Opponents on the Same ") +
                           QLatin1String("\"Relative\" Field"));
    lblAxis[6] = label(this, QString(), 120, 1335 + 3240, 2180, 1400, Qt::AlignRight | Qt::AlignTop);
    lblAxis[6]->setFont(makeFont("Arial", 7, false));
    // An opponent a line, beside its results in the columns: a long name is cut short there.
    lblAxis[6]->setTextFormat(Qt::PlainText);
    // The gauge's captions end where the left column begins: its prediction mark stands just inside it.
    lblAxis[7] = label(this, QStringLiteral("Prediction Gauge"), 30, 5985, 2270, 240, Qt::AlignRight | Qt::AlignTop);
    // The top of 2050 is that of value label 70 in the columns.
    lblRatingDescription =
        label(this, QStringLiteral("Varsitex Rating"), 120, 1335 + 2050, 2180, 220, Qt::AlignRight | Qt::AlignTop);
    lblRatingDescription->setFont(makeFont("Arial", 8, false));
    lblRatingDescription->setToolTip(QStringLiteral("View Description of Varsitex Football Ratings System"));
    lblRatingDescription->installEventFilter(this);
    lblDisclaim3 = label(this, QString::fromUtf8("[for entertainment only]\xC2\xB9"), 30, 6200, 2270, 200,
                         Qt::AlignRight | Qt::AlignTop);
    lblDisclaim3->setFont(makeFont("Arial", 6.75, false));

    // Gauge
    picSurety = new QWidget(this);
    // The holder has to be placed before the slider is sized, because the slider takes its width
    // and height from it.
    place(picSurety, 2760, 5925, 5480, 400);
    sliSurety = new QSlider(Qt::Horizontal, picSurety);
    sliSurety->setRange(0, 100);
    sliSurety->setValue(0);
    // The slider shows a reading and is no input, so the user cannot move it.
    sliSurety->setEnabled(false);
    sliSurety->setGeometry(0, 0, picSurety->width(), picSurety->height());

    // Right panel
    // Between the banner and the first button, standing on the button, so that two lines fit above it.
    lblWinnerFootnote = label(this, QString(), 8820, 760, 2065, 560, Qt::AlignHCenter | Qt::AlignBottom);
    lblWinnerFootnote->setFont(makeFont("Arial", 9, true));
    lblWinnerFootnote->setWordWrap(true);
    // Stays hidden until Fill_Final_Score finds a winner; a tied or unplayed game leaves it so.
    lblWinnerFootnote->hide();
    // The single "&" makes the next letter the button's Alt key. Captions and tops go by the same
    // index, which is also the button's index in cmdButton.
    const char *captions[] = {"&Side-by-Side Stats...", "&Historical Games...", "&Close"};
    const int tops[] = {1335, 1785, 7640};
    for (int i = 0; i < 3; ++i) {
        cmdButton[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        place(cmdButton[i], 8820, tops[i], 2065, 390);
    }
    cmdButton[2]->setToolTip(QStringLiteral("Close Window"));

    fraLine[0] = new QGroupBox(QString::fromUtf8("Vegas\xC2\xB9"), this);
    place(fraLine[0], 8820, 2295, 2065, 2820);
    lblLine = label(fraLine[0], QStringLiteral("Favorite & Line:"), 120, 300, 1500, 240);
    picVegasTeamIconWinner = label(fraLine[0], QString(), 120, 560, 510, 510);
    lblVegasLine = label(fraLine[0], QString(), 650, 560, 1300, 510, Qt::AlignRight | Qt::AlignVCenter);
    lblVegasLine->setFont(makeFont("Arial", 20.25, true));
    lblOverUnder = label(fraLine[0], QStringLiteral("Over/Under:"), 120, 1150, 1800, 240);
    lblVegasOverUnder = label(fraLine[0], QString(), 650, 1400, 1300, 510, Qt::AlignRight | Qt::AlignVCenter);
    lblVegasOverUnder->setFont(makeFont("Arial", 20.25, true));
    lblEffectiveScoreLbl = label(fraLine[0], QString::fromUtf8("Effective score:\xC2\xB2"), 120, 1990, 1800, 240);
    // A pair of two-line labels: team names on the left, scores on the right, one line for each
    // team. When there are no scores to show, Reset_Effective_Score turns the first into a large
    // "NA" and empties the second.
    lblEffectiveScore[0] = label(fraLine[0], QString(), 120, 2230, 1250, 450);
    lblEffectiveScore[0]->setFont(makeFont("Arial", 6.75, false));
    lblEffectiveScore[1] = label(fraLine[0], QString(), 1350, 2230, 600, 450, Qt::AlignRight | Qt::AlignTop);
    lblEffectiveScore[1]->setFont(makeFont("Arial", 6.75, true));
    tbrOdds = toolbar(fraLine[0], 1550, 120, 420, 390);
    tbrOdds->hide();

    fraLine[1] = new QGroupBox(QString::fromUtf8("Varsitex Football\xC2\xB9"), this);
    place(fraLine[1], 8820, 5255, 2065, 1075);
    lblProbability = label(fraLine[1], QStringLiteral("Probability:"), 120, 250, 1500, 240);
    picTeamIconWinner = label(fraLine[1], QString(), 120, 500, 510, 510);
    lblVarsitexPctg = label(fraLine[1], QString(), 650, 480, 1300, 510, Qt::AlignRight | Qt::AlignVCenter);
    lblVarsitexPctg->setFont(makeFont("Arial", 20.25, true));

    label(this, QStringLiteral("Tickets:"), 8820, 6435, 900, 240);
    // The indexes of tbrURL do not follow the order on the window: 3 and 4 are the ticket links, 0
    // is the weather, 1 and 2 are the team links at the bottom left and right.
    tbrURL[3] = linkToolbar(this, frames::WebLinkToolbar::Kind::Tickets, 9700, 6375, 560);
    tbrURL[4] = linkToolbar(this, frames::WebLinkToolbar::Kind::Tickets, 10260, 6375, 560);
    label(this, QStringLiteral("Weather:"), 8820, 6825, 900, 240);
    tbrURL[0] = linkToolbar(this, frames::WebLinkToolbar::Kind::Weather, 9700, 6765, 560);
    tbrDial[0] = toolbar(this, 10260, 6765, 560);
    lblInjuriesLbl = label(this, QStringLiteral("Injuries / Map:"), 8820, 7215, 1200, 240);
    tbrInjuries = toolbar(this, 9980, 7155, 900);
    // The caption and its bar are hidden as a pair, so that neither stands there without the
    // other.
    lblInjuriesLbl->hide();
    tbrInjuries->hide();

    // Bottom row, a few pixels below the gauge's disclaimer so that its brackets and descenders stay clear
    // of the link buttons in a face with a tall line.
    constexpr int kBottomRow = 6390;
    // The left group is packed edge to edge: 1960 + 660 = 2620 is where the next bar starts, and
    // 2620 + 375 = 2995 is where the one after it does. Widening one bar means moving those to its
    // right.
    tbrURL[1] = linkToolbar(this, frames::WebLinkToolbar::Kind::Team, 1960, kBottomRow, 660);
    tbrAudio[0] = toolbar(this, 2620, kBottomRow, 375);
    tbrTeamLine[0] = toolbar(this, 2995, kBottomRow, 375);
    // Heading, team names and scores of the last meeting. Names and scores are two-line texts that
    // pair up line by line, so the three labels share a top and a font.
    lblLastMeeting[0] = label(this, QString(), 3780, kBottomRow, 1700, 420, Qt::AlignRight | Qt::AlignTop);
    lblLastMeeting[1] = label(this, QString(), 5520, kBottomRow, 1250, 420);
    lblLastMeeting[2] = label(this, QString(), 6775, kBottomRow, 360, 420, Qt::AlignRight | Qt::AlignTop);
    for (QLabel *l : lblLastMeeting) {
        l->setFont(makeFont("Arial", 6.75, false));
        l->setTextFormat(Qt::PlainText);
    }
    tbrURL[2] = linkToolbar(this, frames::WebLinkToolbar::Kind::Team, 7140, kBottomRow, 780);
    tbrAudio[1] = toolbar(this, 7920, kBottomRow, 375);
    tbrTeamLine[1] = toolbar(this, 8290, kBottomRow, 375);

    picPrint = new QLabel(this);
    picPrint->hide();

    lblFootnote = label(this, QString(), 180, 6865, 8465, 1300);
    lblFootnote->setFont(makeFont("Arial", 6.75, false));
    lblFootnote->setWordWrap(true);
    lblFootnote->setTextFormat(Qt::PlainText);

    // Actions
    platform::connectHandler(cmdButton[0], &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        c::Show_Window(QStringLiteral("frmMoreStats"));
    });
    platform::connectHandler(cmdButton[1], &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        // The pair is read at the click, not here, because Fill_Last_Meeting sets the tag later.
        // It has to be in the global before the window that shows it opens.
        c::g_HistoricMatchupPair = cmdButton[1]->property("Tag").toString();
        c::Show_Window(QStringLiteral("frmHistoricMatchups"));
    });
    platform::connectHandler(cmdButton[2], &QPushButton::clicked, this, [this] {
        c::Play_Sound(9);
        close();
    });
    // Passing the window as the context ends the connection when the window is destroyed, so the
    // lambda cannot run on a dead object.
    connect(tbrTools, &ToolBar::buttonClick, this, [this](ToolButton b) { toolsClick(b); });
    for (ToolBar *t : {tbrTV, tbrRadio})
        connect(t, &ToolBar::buttonClick, this, [this](ToolButton b) {
            c::Play_Sound(9);
            // The address travels in the tag of the button that was clicked, so one handler serves
            // both bars whatever buttons they hold.
            openTag(b.tag());
        });
    for (ToolBar *t : tbrAudio)
        connect(t, &ToolBar::buttonClick, this, [this](ToolButton b) {
            c::Play_Sound(9);
            openTag(b.tag());
        });
    for (int i = 0; i < 2; ++i)
        connect(tbrTeamLine[i], &ToolBar::buttonClick, this, [this, i](ToolButton) {
            c::Play_Sound(9);
            teamLineClick(i);
        });
    connect(tbrDial[0], &ToolBar::buttonClick, this, [this](ToolButton) {
        c::Play_Sound(9);
        // The number comes from the tag of the bar, not of the button, and is reduced to what can
        // be dialled just before the call.
        output::Dial_Phone(output::Dial_Digits(tbrDial[0]->tag()));
    });
    connect(tbrOdds, &ToolBar::buttonClick, this,
            [this](ToolButton) { openTag(c::Read_Datafile_Registry(QStringLiteral("ODDSURL"))); });
    connect(tbrInjuries, &ToolBar::buttonClick, this, [this](ToolButton b) {
        // The buttons are told apart by key, and a button with another key does nothing.
        // refreshMapToolTip finds the map button by the same "map" key.
        if (b.key() == QLatin1String("injuries"))
            openTag(c::Read_Datafile_Registry(QStringLiteral("INJURIESURL")));
        else if (b.key() == QLatin1String("map"))
            mapClick();
    });
    // The arrow beside a button has its own signal, so choosing a map type stays apart from the
    // click that shows the map.
    connect(tbrInjuries, &ToolBar::buttonDropDown, this, [this](ToolButton b) { mapDropDown(b); });
    tbrInjuries->installEventFilter(this);
    // The window filters its own events as well as those of the bar, the column boxes and the row
    // captions. All of them arrive in the one eventFilter, which has to go by the watched object.
    installEventFilter(this);
}

} // namespace vtx::matchups
