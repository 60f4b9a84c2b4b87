// The list behaviour every window shares: the sort protocol through real header clicks, arrows and the
// shaded column by the options, the tag readers, the favourite row, stretched columns and tool tips.
#include "core/ImageLists.h"
#include "core/ListTags.h"
#include "core/ListViews.h"
#include "core/globals.h"
#include "platform/ui/Colors.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ListFill.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Twips.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vtx::core;
using namespace vtx::platform;

namespace {

// Puts the option variables back after each test.
class ListOptions : public ::testing::Test {
protected:
    // Runs before every test of the fixture, so a test may change any of these options and need
    // not restore them: the next one starts from the same values again.
    void SetUp() override
    {
        g_ShadeSortedColumn = 1;
        g_SortIndicatorArrowsAlways = 0;
        // -1 is the value for "on" here and 0 the one for "off", as the test of Init_ListView
        // below uses them.
        g_ShowGridlines = -1;
        g_HighlightFavoriteTeam = 1;
        g_HighlightUseBold = 1;
        g_HighlightColor = rgbValue(200, 0, 0);
        g_SortedColumnShade = rgbValue(230, 230, 230);
    }
};

// The tag of a sortable column holds two directions, "default|current"; an empty tag is allowed.
struct Column {
    const char *caption;
    const char *tag;
    ColumnAlignment alignment;
};

// The list belongs to `parent`, which deletes it, so the tests never do. Each column starts 1500
// twips wide, which is 100 pixels at 15 twips to the pixel.
ListView *teamList(QWidget *parent, std::initializer_list<Column> columns)
{
    auto *list = new ListView(parent);
    for (const Column &c : columns) {
        ColumnHeader h = list->columnHeaders().add(QString(), QString::fromLatin1(c.caption), 1500, c.alignment);
        h.setTag(QString::fromLatin1(c.tag));
    }
    return list;
}

// Columns are counted from 1 in columnHeaders(), whereas the sections of the QHeaderView count
// from 0. Both ways of counting occur throughout these tests.
QStringList tags(ListView *list)
{
    QStringList t;
    for (int i = 1; i <= list->columnHeaders().count(); ++i)
        t << list->columnHeaders().item(i).tag();
    return t;
}

// Sends a real mouse click to the header, so the signal and its handler run as they do for a user.
// The column counts from 1, hence the -1. The point lies a few pixels inside the section, away
// from the border, where a press can start a resize instead.
void clickHeader(ListView *list, int column)
{
    QHeaderView *h = list->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column - 1) + 5, h->height() / 2));
}

} // namespace

// The steps form one sequence in which each starts from the tags the one before left, so a step
// cannot be moved or dropped alone. The left half of a tag never changes, except that the empty
// tag gets one; the right half is the direction now in force.
TEST_F(ListOptions, SortProtocolThroughHeaderClicks)
{
    QWidget window;
    window.resize(800, 300);
    ListView *list = teamList(&window, {{"Team", "ASC|ASC", ColumnAlignment::Left},
                                        {"CW", "DESC|DESC", ColumnAlignment::Right},
                                        {"CL", "ASC|DESC", ColumnAlignment::Right},
                                        {"Box", "", ColumnAlignment::Left}});
    list->resize(800, 300);
    // Counts from 0 and names the first column as the sorted one at the start, so the first click
    // on it is already a repeated click and flips the direction.
    int sortIndex = 0;
    // The index is passed by reference: Column_Sort_Click compares the clicked column with it and
    // then stores the new one.
    QObject::connect(list, &ListView::columnClick, list,
                     [&sortIndex](ColumnHeader header) { Column_Sort_Click(header, sortIndex); });
    window.show();
    // The click needs laid-out sections and a window that receives events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // `click` counts columns from 1 and `sortIndex` from 0. The last step goes back to column 2,
    // which was left at "DESC|ASC": it becomes "DESC|DESC", since a column that was not the sorted
    // one starts from its default and forgets its last direction.
    const struct {
        int click;
        int sortIndex;
        const char *tags[4];
    } steps[] = {
        // The sorted column clicked again flips its current half, and back.
        {1, 0, {"ASC|DESC", "DESC|DESC", "ASC|DESC", ""}},
        {1, 0, {"ASC|ASC", "DESC|DESC", "ASC|DESC", ""}},
        // Another column becomes the sorted one in its default direction.
        {2, 1, {"ASC|ASC", "DESC|DESC", "ASC|DESC", ""}},
        {2, 1, {"ASC|ASC", "DESC|ASC", "ASC|DESC", ""}},
        // Last shown descending, yet a click starts it in its default direction.
        {3, 2, {"ASC|ASC", "DESC|ASC", "ASC|ASC", ""}},
        // An empty tag counts as ASC|ASC at its first click.
        {4, 3, {"ASC|ASC", "DESC|ASC", "ASC|ASC", "ASC|ASC"}},
        {4, 3, {"ASC|ASC", "DESC|ASC", "ASC|ASC", "ASC|DESC"}},
        {2, 1, {"ASC|ASC", "DESC|DESC", "ASC|ASC", "ASC|DESC"}},
    };
    int n = 0;
    for (const auto &s : steps) {
        clickHeader(list, s.click);
        EXPECT_EQ(sortIndex, s.sortIndex) << "step " << n;
        const QStringList expected{QString::fromLatin1(s.tags[0]), QString::fromLatin1(s.tags[1]),
                                   QString::fromLatin1(s.tags[2]), QString::fromLatin1(s.tags[3])};
        EXPECT_EQ(tags(list), expected) << "step " << n;
        ++n;
    }
}

TEST_F(ListOptions, ASortedColumnWithAnUnknownDirectionKeepsItsTag)
{
    ListView list;
    ColumnHeader h = list.columnHeaders().add(QString(), QStringLiteral("Team"));
    h.setTag(QStringLiteral("ASC|UP"));
    // 0 makes this column the sorted one, so the click tries to flip "UP". That word has no
    // opposite, and the tag must stay as it is instead of being emptied.
    int sortIndex = 0;
    Column_Sort_Click(h, sortIndex);
    EXPECT_EQ(h.tag(), QStringLiteral("ASC|UP"));
    EXPECT_EQ(sortIndex, 0);
}

// What counts is the part after the bar, or the whole tag if it has none, in capitals or not. It
// must be exactly one of the two words: "DESC; DROP TABLE Records" is not cut down to DESC but
// gives ASC, as an empty tag does.
TEST(SortDirection, OnlyAscOrDescReachesASort)
{
    const struct {
        const char *tag;
        const char *direction;
    } cases[] = {{"ASC|DESC", "DESC"},
                 {"DESC|ASC", "ASC"},
                 {"", "ASC"},
                 {"DESC", "DESC"},
                 {"ASC|desc", "DESC"},
                 {"ASC|DESC; DROP TABLE Records", "ASC"},
                 {"ASC|ASC, [Rating] DESC", "ASC"}};
    for (const auto &c : cases)
        EXPECT_EQ(checkedSortDirection(QString::fromLatin1(c.tag)), QString::fromLatin1(c.direction)) << c.tag;
}

// One case for the SortArrow test: the options, the list's tag and the column's shape, then what
// the header must show.
struct ArrowCase {
    const char *name;
    const char *listTag;
    int shadeOption;
    int arrowsAlways;
    ColumnAlignment alignment;
    int roomOverText; // column width minus header text width, twips
    const char *columnTag;
    int expectedIcon;
    bool expectedOnRight;
    bool expectedShade;
};

// GoogleTest finds this by the namespace of its argument, so it must stay in the same namespace as
// ArrowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ArrowCase &c, std::ostream *os)
{
    *os << c.name;
}

// ListOptions already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class SortArrow : public ListOptions, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(SortArrow, ArrowSideWidthTestAndShading)
{
    const ArrowCase &c = GetParam();
    // SetUp() has already run at this point, so the values of the case override the defaults.
    g_ShadeSortedColumn = c.shadeOption;
    g_SortIndicatorArrowsAlways = c.arrowsAlways;
    QWidget window;
    ListView *list = teamList(&window, {{"Team", "ASC|ASC", ColumnAlignment::Left},
                                        {"Rating", c.columnTag, c.alignment},
                                        {"Next", "ASC|ASC", ColumnAlignment::Left}});
    list->setTag(QString::fromLatin1(c.listTag));
    Init_ListView(list);
    // A handle to the live column, not a snapshot: the width set through it reaches the list, and
    // the icon read from it further down is the one Show_Sort_Arrow has set.
    ColumnHeader rating = list->columnHeaders().item(2);
    // Measured with the header's own font, so the room beside the caption is the same on each
    // machine, whatever the font. Exactly 440 twips of room give no arrow, and 455, one pixel
    // more, do.
    const int textTwips = pixelsToTwipsX(QFontMetrics(list->header()->font()).horizontalAdvance(rating.text()));
    rating.setWidth(textTwips + c.roomOverText);
    // An arrow left on another column goes.
    list->columnHeaders().item(1).setIcon(kSortArrowAscending, true);

    Show_Sort_Arrow(list, 2);
    EXPECT_EQ(rating.icon(), c.expectedIcon);
    // The side means nothing without an arrow, so the value given in the "NoRoomExactly440" case
    // is not looked at.
    if (c.expectedIcon) {
        EXPECT_EQ(rating.iconOnRight(), c.expectedOnRight);
    }
    EXPECT_EQ(list->columnHeaders().item(1).icon(), 0);
    // The shaded column counts from 1, and 0 stands for none.
    EXPECT_EQ(list->shadedColumn(), c.expectedShade ? 2 : 0);
    if (c.expectedShade) {
        EXPECT_EQ(list->shadeColor(), colorFromValue(g_SortedColumnShade));
    }
    // A "Flat" list has no arrow pictures to show.
    EXPECT_EQ(list->columnHeaderIcons() != nullptr, QString::fromLatin1(c.listTag) != QLatin1String("Flat"));
}

// Captions on the left or in the centre have the arrow on their right, right-aligned ones on their
// left. Shading is missing when its option is off and on lists tagged "Flat" or "No Column Color",
// while the arrow still shows. The names become part of the test names, so they must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, SortArrow,
    ::testing::Values(
        ArrowCase{"AscendingRightOfLeftText", "", 1, 0, ColumnAlignment::Left, 600, "DESC|ASC", kSortArrowAscending,
                  true, true},
        ArrowCase{"DescendingLeftOfRightText", "", 1, 0, ColumnAlignment::Right, 600, "DESC|DESC", kSortArrowDescending,
                  false, true},
        ArrowCase{"CentreTextRight", "", 1, 0, ColumnAlignment::Center, 600, "ASC|DESC", kSortArrowDescending, true,
                  true},
        ArrowCase{"NoRoomExactly440", "", 1, 0, ColumnAlignment::Left, 440, "ASC|ASC", 0, true, true},
        ArrowCase{"RoomJustOver440", "", 1, 0, ColumnAlignment::Left, 455, "ASC|ASC", kSortArrowAscending, true, true},
        ArrowCase{"NarrowButAlways", "", 1, 1, ColumnAlignment::Left, 0, "ASC|ASC", kSortArrowAscending, true, true},
        ArrowCase{"NoColumnColorArrowsOnly", "No Column Color", 1, 0, ColumnAlignment::Left, 600, "ASC|ASC",
                  kSortArrowAscending, true, false},
        ArrowCase{"FlatNoShade", "Flat", 1, 0, ColumnAlignment::Left, 600, "ASC|ASC", kSortArrowAscending, true, false},
        ArrowCase{"ShadingOptionOff", "", 0, 0, ColumnAlignment::Left, 600, "ASC|ASC", kSortArrowAscending, true,
                  false},
        ArrowCase{"LandscapeTagIsPlain", "Landscape", 1, 0, ColumnAlignment::Left, 600, "ASC|ASC", kSortArrowAscending,
                  true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListOptions, ArrowIsDrawnInTheHeaderAndShadeClearsWhenTheOptionGoesOff)
{
    QWidget window;
    window.resize(600, 200);
    ListView *list = teamList(
        &window, {{"Team", "ASC|ASC", ColumnAlignment::Left}, {"Rating", "DESC|DESC", ColumnAlignment::Right}});
    list->resize(600, 200);
    list->listItems().add(QString(), QStringLiteral("Army")).setSubItem(1, QStringLiteral("77.1"));
    Init_ListView(list);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHeaderView *h = list->header();
    // Section 1 is column 2, the one sorted below. Comparing only this part keeps changes
    // elsewhere in the header from passing the test.
    const QRect section(h->sectionViewportPosition(1), 0, h->sectionSize(1), h->height());
    // grab() paints the header at once, so the picture after Show_Sort_Arrow is up to date without
    // waiting for a paint event.
    const QImage before = h->viewport()->grab(section).toImage();
    Show_Sort_Arrow(list, 2);
    const QImage after = h->viewport()->grab(section).toImage();
    EXPECT_NE(before, after);
    EXPECT_EQ(list->shadedColumn(), 2);

    // A second call with the option off must take away the shade the first call set, and not just
    // refrain from setting a new one.
    g_ShadeSortedColumn = 0;
    Show_Sort_Arrow(list, 2);
    EXPECT_EQ(list->shadedColumn(), 0);
}

// Where the arrow's picture stands whole in an image: the offset at which every opaque pixel of it is found.
bool holdsWhole(const QImage &shown, const QImage &arrow)
{
    // Both pictures are brought to one format, so their pixels can be compared as numbers; the
    // alpha byte is masked out of the comparison.
    const QImage a = arrow.convertToFormat(QImage::Format_ARGB32);
    const QImage s = shown.convertToFormat(QImage::Format_ARGB32);
    // An arrow without opaque pixels would match at any offset, so it counts as not found.
    int opaque = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            opaque += qAlpha(a.pixel(x, y)) == 255 ? 1 : 0;
    if (opaque == 0)
        return false;
    // Tries each offset at which the arrow lies fully inside the picture: for an arrow 8 pixels
    // wide in a section of 10 the offsets across are 0, 1 and 2. If the arrow is larger than the
    // picture the loops do not run and the answer is false, which is how a cut arrow shows.
    for (int oy = 0; oy + a.height() <= s.height(); ++oy)
        for (int ox = 0; ox + a.width() <= s.width(); ++ox) {
            bool all = true;
            // Pixels that are partly transparent are passed over, because they blend with the
            // header behind them and have no fixed colour. The first mismatch ends both loops
            // through `all`.
            for (int y = 0; y < a.height() && all; ++y)
                for (int x = 0; x < a.width() && all; ++x)
                    if (qAlpha(a.pixel(x, y)) == 255)
                        all = (s.pixel(ox + x, oy + y) & 0xFFFFFF) == (a.pixel(x, y) & 0xFFFFFF);
            if (all)
                return true;
        }
    return false;
}

// A sorted column too narrow for its arrow beside the caption draws nothing over the caption, yet shows which
// way it is sorted: a small mark above the caption, which differs between the two directions, in any column
// wide enough to show a caption at all; with arrows always on, the arrow stands whole in its column beside what
// shows of the caption.
TEST_F(ListOptions, NarrowSortedColumnShowsItsDirectionAndNothingOverTheCaption)
{
    // The width is counted from that of the arrow's picture, so -4 is a column narrower than the
    // arrow itself. The option for arrows decides which half of the checks applies at the end: the
    // untouched caption or the whole arrow.
    const struct {
        const char *name;
        int arrowsAlways;
        ColumnAlignment alignment;
        int widthOverArrow; // pixels; the caption is wider than this
    } cases[] = {{"NarrowNoArrow", 0, ColumnAlignment::Left, 12},
                 {"NarrowRightAlignedNoArrow", 0, ColumnAlignment::Right, 12},
                 {"NarrowerThanItsArrow", 0, ColumnAlignment::Right, -4},
                 {"NarrowAlways", 1, ColumnAlignment::Left, 12},
                 {"NarrowerThanItsMarginsAlways", 1, ColumnAlignment::Left, 2},
                 {"NarrowerThanItsMarginsAlwaysRightAligned", 1, ColumnAlignment::Right, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_SortIndicatorArrowsAlways = c.arrowsAlways;
        QWidget window;
        window.resize(600, 200);
        // Column 3 is a twin of column 2 with the same alignment and tag but no caption. Its
        // picture shows the bare section, and the difference between the two is where the letters
        // are.
        ListView *list = teamList(&window, {{"Team", "ASC|ASC", ColumnAlignment::Left},
                                            {"Student-Athlete Rank", "DESC|DESC", c.alignment},
                                            {"", "DESC|DESC", c.alignment},
                                            {"Next", "ASC|ASC", ColumnAlignment::Left}});
        list->resize(600, 200);
        list->listItems().add(QString(), QStringLiteral("Army")).setSubItem(1, QStringLiteral("7"));
        Init_ListView(list);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(list->columnHeaderIcons(), nullptr);
        const QImage arrow = list->columnHeaderIcons()->picture(kSortArrowDescending).toImage();
        const int width = pixelsToTwipsX(arrow.width() + c.widthOverArrow);
        // Both get the same width, or their pictures could not be compared pixel by pixel.
        list->columnHeaders().item(2).setWidth(width);
        list->columnHeaders().item(3).setWidth(width);
        QHeaderView *h = list->header();
        // Takes a section counted from 0, so 1 is the sorted column and 2 its twin. The common
        // format makes equal colours equal numbers.
        const auto grab = [h](int logical) {
            return h->viewport()
                ->grab(QRect(h->sectionViewportPosition(logical), 0, h->sectionSize(logical), h->height()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // Both pictures have to be taken before the first Show_Sort_Arrow, as they are the state
        // that later ones are measured against.
        const QImage unsorted = grab(1);
        const QImage uncaptioned = grab(2);
        Show_Sort_Arrow(list, 2);
        const QImage descending = grab(1);
        // Changing the second half of the tag is enough to turn the direction; Show_Sort_Arrow
        // reads it from there.
        list->columnHeaders().item(2).setTag(QStringLiteral("DESC|ASC"));
        Show_Sort_Arrow(list, 2);
        const QImage ascending = grab(1);
        EXPECT_NE(descending, ascending) << "the direction is not shown";
        if (c.arrowsAlways == 0) {
            EXPECT_EQ(list->columnHeaders().item(2).icon(), 0);
            // The caption's rows (where its letters differ from a section without one) stay as they were.
            ASSERT_EQ(unsorted.size(), uncaptioned.size());
            // Counts the rows with letters in them, so that the check cannot pass merely because
            // no caption row was found.
            int captionRows = 0;
            for (int y = 0; y < unsorted.height(); ++y) {
                bool caption = false;
                for (int x = 0; x < unsorted.width() && !caption; ++x)
                    caption = unsorted.pixel(x, y) != uncaptioned.pixel(x, y);
                if (!caption)
                    continue;
                ++captionRows;
                // The full width of the row is compared, not just the letters, so a mark drawn
                // beside the caption at the same height fails too. A mark in the rows above is
                // allowed.
                for (const QImage *sorted : {&descending, &ascending})
                    for (int x = 0; x < unsorted.width(); ++x)
                        ASSERT_EQ(sorted->pixel(x, y), unsorted.pixel(x, y))
                            << "something drawn over the caption at " << x << "," << y;
            }
            // A column narrower than its arrow has no room for a letter of its caption.
            EXPECT_TRUE(captionRows > 0 || c.widthOverArrow < 0);
        } else {
            // `arrow` is the descending picture, so it is looked for in the descending header
            // only.
            EXPECT_TRUE(holdsWhole(descending, arrow)) << "the arrow is cut or missing";
        }
    }
}

TEST(ShadeColour, FromTheWindowColour)
{
    // White loses 8 in each part, 255 to 247, and so does 255, 255, 240, which gives 247, 247,
    // 232. The darker colours are raised by a tenth: 100, 150, 200 give 110, 165, 220. For 240
    // that would be 264, so it stops at 255. Black stays black.
    const struct {
        int r, g, b, er, eg, eb;
    } cases[] = {{255, 255, 255, 247, 247, 247},
                 {100, 150, 200, 110, 165, 220},
                 {240, 240, 240, 255, 255, 255},
                 {255, 255, 240, 247, 247, 232},
                 {0, 0, 0, 0, 0, 0}};
    for (const auto &c : cases) {
        const qint32 shade = shadeForWindowColor(rgbValue(c.r, c.g, c.b));
        EXPECT_EQ(Get_Color_Component(shade, 0), c.er) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(Get_Color_Component(shade, 1), c.eg);
        EXPECT_EQ(Get_Color_Component(shade, 2), c.eb);
    }
    // Parts 0, 1 and 2 are red, green and blue; any index past them, here 3, gives 0.
    EXPECT_EQ(Get_Color_Component(rgbValue(1, 2, 3), 3), 0);
    // Overwrites the shared shade colour. Tests built on ListOptions are not affected, since their
    // SetUp() sets it again.
    Compute_Shade_Color();
    EXPECT_EQ(g_SortedColumnShade, shadeForWindowColor(colorValue(systemColor(syscolor::Window))));
}

TEST(TagReaders, FieldsOfShortAndGameTags)
{
    // Fields are separated by bars and counted from 1. A leading bar makes field 1 empty, so in
    // the last case "0" is the third. A number past the end, 0 or a negative one gives an empty
    // string, not an error.
    const struct {
        const char *tag;
        int n;
        const char *field;
    } fields[] = {{"768|545|11/17/2007 7:45 PM|Pittsburgh", 3, "11/17/2007 7:45 PM"},
                  {"768|545|11/17/2007 7:45 PM", 4, ""},
                  {"768||", 2, ""},
                  {"768||", 3, ""},
                  {"768", 2, ""},
                  {"", 1, ""},
                  {"a|b", 0, ""},
                  {"a|b", -1, ""},
                  {"|West Virginia University|0", 3, "0"}};
    for (const auto &f : fields)
        EXPECT_EQ(Get_Tag_Field(QString::fromLatin1(f.tag), f.n), QString::fromLatin1(f.field))
            << f.tag << " field " << f.n;

    // The tail is all that follows the first bar, further bars included: "768|545|" gives "545|".
    // A tag without a bar is its own tail.
    EXPECT_EQ(Get_Tag_Tail(QStringLiteral("ASC")), QStringLiteral("ASC"));
    EXPECT_EQ(Get_Tag_Tail(QStringLiteral("768|545|")), QStringLiteral("545|"));
    EXPECT_EQ(Sort_Tag_Default(QString()), QStringLiteral("ASC"));
    EXPECT_EQ(Sort_Tag_Default(QStringLiteral("DESC|ASC")), QStringLiteral("DESC"));
    EXPECT_EQ(Sort_Tag_Default(QStringLiteral("DESC")), QStringLiteral("DESC"));
    // Both halves are turned round, each by itself, so "DESC|DESC" becomes "ASC|ASC". A tag
    // without a second half cannot be inverted and gives an empty string.
    EXPECT_EQ(Invert_Sort_Tag(QStringLiteral("ASC|DESC")), QStringLiteral("DESC|ASC"));
    EXPECT_EQ(Invert_Sort_Tag(QStringLiteral("DESC|DESC")), QStringLiteral("ASC|ASC"));
    EXPECT_EQ(Invert_Sort_Tag(QStringLiteral("ASC")), QString());
    EXPECT_EQ(Sort_Order_Name(QStringLiteral("ASC")), QStringLiteral("Ascending"));
    // An empty direction reads as "Descending" here, although Sort_Tag_Default makes an empty tag
    // "ASC"; a caller with an empty tag has to apply the default first.
    EXPECT_EQ(Sort_Order_Name(QStringLiteral("")), QStringLiteral("Descending"));
    // The second argument is the colour to use when the text is not three numbers, as with "-1" or
    // a blank.
    EXPECT_EQ(Parse_RGB(QStringLiteral("0,0,255"), 7), rgbValue(0, 0, 255));
    EXPECT_EQ(Parse_RGB(QStringLiteral("-1"), 7), 7);
    EXPECT_EQ(Parse_RGB(QStringLiteral(" "), 7), 7);
}

TEST(TagReaders, SplitWithoutEmptyParts)
{
    // A limit of -1 means no limit, and 0 gives nothing. With limit 2, "a,b,c" yields just "a":
    // the unsplit rest "b,c" is not handed back as a part. "a,,b" with limit 3 still gives both
    // letters, as its empty part is dropped afterwards.
    const struct {
        const char *text;
        const char *delimiter;
        int limit;
        Qt::CaseSensitivity cs;
        QStringList parts;
    } cases[] = {{"a,,b", ",", -1, Qt::CaseSensitive, {"a", "b"}},
                 {",,,", ",", -1, Qt::CaseSensitive, {}},
                 {"", ",", -1, Qt::CaseSensitive, {}},
                 {"a,b,c", ",", 2, Qt::CaseSensitive, {"a"}},
                 {"a,,b", ",", 3, Qt::CaseSensitive, {"a", "b"}},
                 {"a,b", ",", 0, Qt::CaseSensitive, {}},
                 {"oneANDtwoandthree", "and", -1, Qt::CaseInsensitive, {"one", "two", "three"}},
                 {"oneANDtwo", "and", -1, Qt::CaseSensitive, {"oneANDtwo"}}};
    for (const auto &c : cases)
        EXPECT_EQ(Split_No_Empty(QString::fromLatin1(c.text), QString::fromLatin1(c.delimiter), c.limit, c.cs), c.parts)
            << c.text << " limit " << c.limit;
}

TEST_F(ListOptions, FavouriteRowTakesTheColourAndBoldByTheOptions)
{
    // Bold depends on the highlight: in the last case the bold option is on, yet the row stays
    // plain because highlighting is off.
    const struct {
        int highlight, bold;
        bool coloured, bolded;
    } cases[] = {{1, 1, true, true}, {1, 0, true, false}, {0, 1, false, false}};
    for (const auto &c : cases) {
        g_HighlightFavoriteTeam = c.highlight;
        g_HighlightUseBold = c.bold;
        ListView list;
        for (const char *caption : {"Team", "CW", "Next"})
            list.columnHeaders().add(QString(), QString::fromLatin1(caption));
        ListItem other = list.listItems().add(QStringLiteral("545a"), QStringLiteral("Pittsburgh"));
        ListItem fav = list.listItems().add(QStringLiteral("768a"), QStringLiteral("West Virginia"));
        // The items are copied into the loop, but each copy is a handle to the same row, so the
        // cells are filled in the list itself.
        for (ListItem item : {other, fav}) {
            item.setSubItem(1, QStringLiteral("5"));
            item.setSubItem(2, QStringLiteral("at Navy"));
        }
        Highlight_Favorite_Team(fav);
        // The cells are read through the model below, so the list first has to pass on its
        // changes.
        list.flush();
        for (int col = 0; col < 3; ++col) {
            // Row 1 is the favourite, added second; model rows and columns count from 0. The
            // colour expected is the 200, 0, 0 from SetUp().
            const QModelIndex favCell = list.model()->index(1, col);
            EXPECT_EQ(favCell.data(Qt::ForegroundRole).value<QColor>() == QColor(200, 0, 0), c.coloured)
                << "column " << col;
            EXPECT_EQ(favCell.data(Qt::FontRole).value<QFont>().bold(), c.bolded) << "column " << col;
            // The other row must have no colour of its own at all, rather than one that happens to
            // equal the default.
            EXPECT_FALSE(list.model()->index(0, col).data(Qt::ForegroundRole).isValid());
        }
    }
}

TEST_F(ListOptions, BoldRowIsBoldInEveryCell)
{
    ListView list;
    list.columnHeaders().add(QString(), QStringLiteral("Team"));
    list.columnHeaders().add(QString(), QStringLiteral("W"));
    ListItem total = list.listItems().add(QString(), QStringLiteral("Totals"));
    total.setSubItem(1, QStringLiteral("12"));
    // Unlike the favourite row, this one is to be bold in its first cell and in its sub-item
    // alike, which is why both are read back.
    Bold_ListItem(total);
    list.flush();
    EXPECT_TRUE(list.model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(list.model()->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
}

TEST_F(ListOptions, StretchedColumnEndsAtTheListsEdgeAsTheListIsResizedAndFilled)
{
    QWidget window;
    ListView *list = teamList(&window, {{"Team", "", ColumnAlignment::Left},
                                        {"W", "", ColumnAlignment::Right},
                                        {"Next", "", ColumnAlignment::Left}});
    list->resize(600, 300);
    list->columnHeaders().item(1).setWidth(1500); // 100 pixels
    list->columnHeaders().item(2).setWidth(600);  // 40 pixels
    list->listItems().add(QString(), QStringLiteral("one"));
    // Stretched while the window loads, before the list has the size it is shown in.
    Column_Width_Fill(&window, list, 3, 10, 2200);
    window.show();
    // The right edge of the last column in pixels. It is compared with the width of the viewport,
    // which leaves out the frame and a visible vertical scroll bar, so the same check holds with
    // and without the bar.
    const auto columnsEnd = [&] {
        const QHeaderView *h = list->header();
        return h->sectionSize(0) + h->sectionSize(1) + h->sectionSize(2);
    };
    // Showing and resizing reach the list through events, so they are handled before the widths
    // are read.
    QApplication::processEvents();
    EXPECT_EQ(columnsEnd(), list->viewport()->width());
    // Only the third column stretches; the first keeps its 1500 twips, 100 pixels.
    EXPECT_EQ(list->header()->sectionSize(0), 100);

    list->resize(800, 300);
    QApplication::processEvents();
    EXPECT_EQ(columnsEnd(), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

    // Rows past the bottom bring the scroll bar, and the column makes room for it.
    for (int i = 0; i < 60; ++i)
        list->listItems().add(QString(), QString::number(i));
    list->flush();
    QApplication::processEvents();
    EXPECT_EQ(columnsEnd(), list->viewport()->width());
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

    // A width the window sets itself ends the stretch, and so do new columns.
    list->columnHeaders().item(3).setWidth(0);
    // A stretch still in force would widen the column again at this resize, so the width of 0
    // below proves that it has ended.
    list->resize(700, 300);
    QApplication::processEvents();
    EXPECT_EQ(list->header()->sectionSize(2), 0);
    Column_Width_Fill(&window, list, 3, 10, 2200);
    // Gives the number of the stretched column, counted from 1, and 0 when there is none.
    EXPECT_EQ(fillColumn(list), 3);
    list->columnHeaders().clear();
    EXPECT_EQ(fillColumn(list), 0);
}

// A list narrower than its other columns and a stretched column's caption: the column keeps its caption
// whole, and the list scrolls sideways to it.
TEST_F(ListOptions, AStretchedColumnKeepsItsCaptionWholeAndTheListScrollsToIt)
{
    QWidget window;
    ListView *list = teamList(&window, {{"Team", "", ColumnAlignment::Left},
                                        {"W", "", ColumnAlignment::Right},
                                        {"Next Opponent", "", ColumnAlignment::Left}});
    list->columnHeaders().item(1).setWidth(1500); // 100 pixels
    list->columnHeaders().item(2).setWidth(600);  // 40 pixels
    list->listItems().add(QString(), QStringLiteral("one"));
    list->resize(600, 300);
    Column_Width_Fill(&window, list, 3, 10, 2200);
    window.show();
    QApplication::processEvents();
    QHeaderView *h = list->header();
    // The width the header itself asks for to show the whole caption, so the limits below follow
    // the font in use.
    const int caption = h->sectionSizeHint(2);
    // What the list needs around its viewport. Adding it to the widths below makes the viewport,
    // not the list, the wanted size.
    const int frame = list->width() - list->viewport()->width();
    // The room the other columns leave: none, part of the caption's, less than none.
    for (int room : {0, caption / 2, caption - 1, -60}) {
        SCOPED_TRACE(testing::Message() << room << " pixels left");
        // 140 is the 100 and 40 pixels of the first two columns, so the viewport has exactly
        // `room` pixels left for the third. With -60 it is 80 pixels wide, and the third column
        // begins outside it.
        list->resize(frame + 140 + room, 300);
        QApplication::processEvents();
        EXPECT_GE(h->sectionSize(2), caption) << "the caption is cut";
        EXPECT_TRUE(list->horizontalScrollBar()->isVisible()) << "the list does not scroll to the column";
        // The scroll range is just what does not fit. With no room left and a third column as wide
        // as its caption, that is 140 + caption - 140, the whole width of the caption.
        EXPECT_EQ(list->horizontalScrollBar()->maximum(),
                  h->sectionSize(0) + h->sectionSize(1) + h->sectionSize(2) - list->viewport()->width());
    }
    // Room again: the column ends at the list's edge, and nothing scrolls.
    list->resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(h->sectionSize(0) + h->sectionSize(1) + h->sectionSize(2), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(ListOptions, CutOffCellsGetTheirTextAsToolTip)
{
    QWidget window;
    ListView *list = teamList(&window, {{"Team", "", ColumnAlignment::Left}, {"Next", "", ColumnAlignment::Left}});
    const QFontMetrics fm(window.font());
    const QString longText = QStringLiteral("at Louisiana-Monroe  [Independence Stadium, Shreveport]");
    const QString shortText = QStringLiteral("at Navy");
    // 300 twips, 20 pixels, more than the short text needs: it fits, and the long one is cut.
    list->columnHeaders().item(2).setWidth(pixelsToTwipsX(fm.horizontalAdvance(shortText)) + 300);
    ListItem cut = list->listItems().add(QString(), QStringLiteral("a"));
    ListSubItem cutCell = cut.listSubItems().add(longText);
    ListItem fits = list->listItems().add(QString(), QStringLiteral("b"));
    // Has a tip of its own already, which must survive because its text is not cut.
    ListSubItem fitCell = fits.listSubItems().add(shortText, QString(), 0, QStringLiteral("kept"));
    Set_SubItem_ToolTip(&window, list, cutCell);
    Set_SubItem_ToolTip(&window, list, fitCell);
    EXPECT_EQ(cutCell.toolTipText(), longText);
    EXPECT_EQ(fitCell.toolTipText(), QStringLiteral("kept"));

    // Emptied again, so the tip found below can only come from Set_Column_ToolTips, which goes
    // through the whole column.
    cutCell.setToolTipText(QString());
    Set_Column_ToolTips(&window, list, 2);
    EXPECT_EQ(cutCell.toolTipText(), longText);
    EXPECT_EQ(fitCell.toolTipText(), QStringLiteral("kept"));
}

TEST_F(ListOptions, ItemToolTipMarginByMode)
{
    QWidget window;
    ListView *list = teamList(&window, {{"Team", "", ColumnAlignment::Left}});
    const QString text = QStringLiteral("Louisiana-Lafayette");
    const int textTwips = pixelsToTwipsX(QFontMetrics(window.font()).horizontalAdvance(text));
    // The column is 210 twips wider than the text. Mode 0 keeps a margin of 120 and so finds that
    // the text fits, while in modes 1 and 2 the same text counts as cut.
    list->columnHeaders().item(1).setWidth(textTwips + 210); // 90 twips spare after mode 0's margin
    const struct {
        int mode;
        bool tip;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {-1, false}};
    for (const auto &c : cases) {
        // A new row for each mode, so a tip set in an earlier round cannot be mistaken for a new
        // one.
        ListItem item = list->listItems().add(QString(), text);
        Set_Item_ToolTip(&window, list, item, c.mode);
        EXPECT_EQ(item.toolTipText() == text, c.tip) << "mode " << c.mode;
    }
}

TEST_F(ListOptions, InitSetsGridLinesArrowsAndGridLineStyles)
{
    // `lines` follows the option alone and `arrows` the tag. A grid tagged "Flat" has no lines
    // between its cells and flat ones in its fixed part; the "No Column Color" tag changes nothing
    // here.
    const struct {
        int gridOption;
        const char *tag;
        bool lines;
        bool arrows;
        GridLineStyle cells;
        GridLineStyle fixed;
    } cases[] = {{-1, "", true, true, GridLineStyle::Flat, GridLineStyle::Inset},
                 {0, "Flat", false, false, GridLineStyle::None, GridLineStyle::Flat},
                 {-1, "No Column Color", true, true, GridLineStyle::Flat, GridLineStyle::Inset}};
    for (const auto &c : cases) {
        g_ShowGridlines = c.gridOption;
        ListView list;
        list.setTag(QString::fromLatin1(c.tag));
        Init_ListView(&list);
        EXPECT_EQ(list.gridLines(), c.lines) << c.tag;
        // Compares addresses: lists share the one set of arrow pictures and do not have copies of
        // their own.
        EXPECT_EQ(list.columnHeaderIcons() == &mainImageLists().imlLSVSortArrows, c.arrows) << c.tag;
        GridView grid;
        grid.setTag(QString::fromLatin1(c.tag));
        Init_FlexGrid(&grid);
        EXPECT_EQ(grid.gridLines(), c.cells) << c.tag;
        EXPECT_EQ(grid.gridLinesFixed(), c.fixed) << c.tag;
    }
    ListView list;
    Flatten_Column_Headers(&list);
    // A header that cannot be clicked sends no column clicks, so such a list cannot be sorted by
    // the user.
    EXPECT_FALSE(list.header()->sectionsClickable());
}

TEST(ListScrollBar, ShownOnlyWhenRowsOverflow)
{
    QWidget window;
    window.resize(300, 200);
    auto *list = new ListView(&window);
    list->resize(300, 200);
    list->columnHeaders().add(QString(), QStringLiteral("N"));
    list->listItems().add(QString(), QStringLiteral("one"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Has_Vertical_Scrollbar(list));
    for (int i = 0; i < 200; ++i)
        list->listItems().add(QString(), QString::number(i));
    // The scroll bar comes with a later layout, not with the rows themselves, so the test waits
    // for it instead of asking once. 201 rows cannot fit into a list 200 pixels high.
    EXPECT_TRUE(vtx::test::waitUntil([list] { return Has_Vertical_Scrollbar(list); }));
    // A widget that is no list is accepted and has no scroll bar to report.
    EXPECT_FALSE(Has_Vertical_Scrollbar(&window));
}
