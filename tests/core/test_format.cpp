// The text formatters against the cases the list windows, titles, exports and dialling rely on.
#include "core/Format.h"
#include "core/globals.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <limits>

using namespace vtx::core;

namespace {

struct TextCase {
    const char *input;
    const char *expected;
};

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

TEST(Format, OrdinalSuffixFollowsTheLastTwoDigits)
{
    const struct {
        int n;
        const char *expected;
    } cases[] = {{0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},      {11, "11th"},
                 {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},    {101, "101st"},
                 {111, "111th"}, {112, "112th"}, {113, "113th"}, {121, "121st"}, {1002, "1002nd"}};
    for (const auto &c : cases)
        EXPECT_EQ(Format_Ordinal(c.n), u(c.expected)) << c.n;
}

TEST(Format, ZipCodeDependsOnLengthOnly)
{
    const TextCase cases[] = {
        {"021381234", "02138-1234"}, // nine characters
        {"21381234", "02138-1234"},  // eight: the lost leading zero comes back before the dash
        {"15213", "15213"},          {"2140", "02140"}, {"123456", ""}, {"", ""},
        {"ABCDE", "ABCDE"}, // no character is tested for being a digit
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format_ZIP(u(c.input)), u(c.expected)) << c.input;
}

TEST(Format, PointSpreadWholeAndHalfPoints)
{
    const struct {
        QVariant value;
        bool isSigned;
        const char *expected;
    } cases[] = {
        {QVariant(), false, "NA"},
        {QVariant(), true, "NA"}, // no sign on NA
        {0.0, true, "Even"},
        {0.0, false, "Even"},
        {-0.5, false, "½"},
        {-0.5, true, "-½"},
        {0.5, true, "+½"},
        {0.2, false, "½"}, // any size below one point is shown as a half
        {7.5, false, "7½"},
        {-7.5, false, "7½"},
        {-3.5, true, "-3½"},
        {14.0, false, "14"},
        {14.0, true, "+14"},
        {-3.0, true, "-3"},
        {1234.0, false, "1,234"},
        {1234.5, true, "+1,234½"},
        {3.96, false, "4"}, // rounds to one decimal first
        {QVariant(QStringLiteral("10.5")), false, "10½"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format_Point_Spread(c.value, c.isSigned), u(c.expected))
            << c.value.toString().toStdString() << " signed " << c.isSigned;
}

// A line as large as a datafile can hold shows its own whole digits; one that is no number is "NA".
TEST(Format, PointSpreadOfNumbersAtTheEndsOfTheRange)
{
    const struct {
        QVariant value;
        bool isSigned;
        const char *expected;
    } cases[] = {
        {QVariant(std::numeric_limits<qint64>::max()), true, "+9,223,372,036,854,775,808"}, // as a double holds it
        {QVariant(std::numeric_limits<qint64>::min()), true, "-9,223,372,036,854,775,808"},
        {QVariant(std::numeric_limits<qint64>::min()), false, "9,223,372,036,854,775,808"},
        {QVariant(4503599627370495.5), false, "4,503,599,627,370,495½"},
        {QVariant(QStringLiteral("NaN")), true, "NA"},
        {QVariant(QStringLiteral("inf")), true, "NA"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format_Point_Spread(c.value, c.isSigned).toStdString(), c.expected);
    for (const double huge : {1e308, -1e308}) {
        const QString text = Format_Point_Spread(huge, true);
        EXPECT_TRUE(text.startsWith(huge > 0 ? u("+100,000,000,000,") : u("-100,000,000,000,"))) << text.toStdString();
        EXPECT_EQ(text.count(QLatin1Char(',')), 102) << text.toStdString();
    }
}

TEST(Format, YesNoTeamLineAndAmpersands)
{
    EXPECT_EQ(Format_Yes_No(1), u("Yes"));
    EXPECT_EQ(Format_Yes_No(0), u("No"));
    EXPECT_EQ(Format_Yes_No(2), QString());
    EXPECT_EQ(Format_Yes_No(-1), QString());

    EXPECT_EQ(Format_TeamLine_Code(7), u("07"));
    EXPECT_EQ(Format_TeamLine_Code(123), u("0123"));
    EXPECT_EQ(Format_TeamLine_Code(1234), u("1234"));
    EXPECT_EQ(Format_TeamLine_Code(12345), u("012345"));

    EXPECT_EQ(Escape_Ampersands(u("Texas A&M")), u("Texas A&&M"));
    EXPECT_EQ(Strip_Ampersand(u("&Print && Save")), u("Print && Save"));
    EXPECT_EQ(Strip_Ampersand(u("Print")), u("Print"));
    EXPECT_EQ(Slash_To_Dash(u("9/1 vs 9/8")), u("9-1 vs 9/8"));
}

TEST(Format, FolderPartOfWindowsAndLinuxPaths)
{
    g_WindowsDir = u("/home/pat");
    const TextCase cases[] = {
        {"C:\\Exports\\games.vcs", "C:\\Exports"},
        {"games.vcs", ""},
        {"", "/home/pat"}, // an empty path gives the fallback folder
        {"/home/pat/My Stats/games.vcs", "/home/pat/My Stats"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Get_Folder_Part(u(c.input)), u(c.expected)) << c.input;
}

TEST(Format, TrimNullCutsAtTheFirstNul)
{
    const QChar nul(0);
    EXPECT_EQ(Trim_Null(QString(nul) + u("Eastern")), QString());
    EXPECT_EQ(Trim_Null(u("  Eastern Standard Time  ")), u("Eastern Standard Time"));
    EXPECT_EQ(Trim_Null(u("Eastern  ") + nul + u("junk")), u("Eastern  "));
    EXPECT_EQ(Trim_Null(u("\tTab\t")), u("\tTab\t")); // only blanks are trimmed
}

TEST(Format, ShortenPathKeepsHeadAndTail)
{
    const TextCase cases[] = {
        {"C:\\A\\B\\C", "C:\\A\\B\\C"},
        {"C:\\A\\B\\C\\D", "C:\\A\\...\\C\\D"},
        {"C:\\Documents and Settings\\Pat\\My Documents\\Exports",
         "C:\\Documents and Settings\\...\\My Documents\\Exports"},
        {"\\\\server\\share\\a\\b\\c", "\\\\...\\b\\c"},
        {"/home/pat/Documents/My Stats/Exports", "/home/.../My Stats/Exports"},
        {"/home/pat/Documents", "/home/pat/Documents"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shorten_Path(u(c.input)), u(c.expected)) << c.input;
}

TEST(Format, PhoneLettersBecomeKeypadDigits)
{
    const TextCase cases[] = {
        {"1-800-FLOWERS", "1-800-3569377"},
        {"ABCDEFGHIJKLMNOPRSTUVWXY", "222333444555666777888999"},
        {"AQ", "22"}, // Q repeats the last digit, it is not 7
        {"TZ", "88"},
        {"Q1Z", "Q1Z"},                     // before any converted letter Q and Z stay
        {"call-me (abc)", "call-me (abc)"}, // lower case stays
    };
    for (const auto &c : cases)
        EXPECT_EQ(Phone_Letters_To_Digits(u(c.input)), u(c.expected)) << c.input;
}

TEST(Format, AsOfTitlesAndUtcStamps)
{
    g_DatafileDate = u("October 13, 2007");
    EXPECT_EQ(Add_As_Of_Date(u("Standings")), u("Standings\n(as of October 13, 2007)"));
    EXPECT_EQ(Add_As_Of_Date(u("Polls"), QDate(2007, 9, 2)), u("Polls\n(as of September 2, 2007)"));

    // The engine's dates carry no zone; the stamp writes the fields as they stand.
    EXPECT_EQ(Format_UTC_Stamp(QDateTime(QDate(2007, 9, 1), QTime(7, 5, 9), Qt::UTC)), u("20070901T070509Z"));
    EXPECT_EQ(Format_UTC_Stamp(QDateTime(QDate(2007, 12, 31), QTime(23, 0, 0), Qt::LocalTime)), u("20071231T230000Z"));
}

} // namespace
