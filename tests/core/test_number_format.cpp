// Number patterns are interpreted, not passed to printf: a pattern from a datafile only changes the look.

#include "core/NumberFormat.h"

#include <gtest/gtest.h>
#include <limits>

using vtx::core::Format_Number;

namespace {

// One row of the first table: the number, the pattern and the exact text wanted. The value is a
// double, so whole numbers here arrive as doubles too; 64-bit integers have their own table
// further down.
struct Case {
    double value;
    const char *pattern;
    const char *expected;
};

TEST(NumberFormat, PatternsOfTheListsAndDatafiles)
{
    // A # shows no digit for a zero whole part, so 0.6667 gives ".667", while a 0 holds its place.
    // A tie goes away from zero (37.25 to "37.3"), and a value that rounds to zero loses its sign
    // (-0.04 to "0.0"). Sections split by ; serve positive, negative and zero values in that
    // order. A % multiplies by 100 even with text after it: 5 under "0%s" is "500%s".
    const Case cases[] = {
        {0.6667, "#.000", ".667"},
        {1.0, "#.000", "1.000"},
        {0.0, "#.000", ".000"},
        {37.25, "0.0", "37.3"},
        {-0.04, "0.0", "0.0"},
        {-3.5, "0.0", "-3.5"},
        {1234567, "#,##0", "1,234,567"},
        {78.5, "0", "79"},
        {0.125, "0.00%", "12.50%"},
        {2.5, "+0.0;-0.0;\"Even\"", "+2.5"},
        {-2.5, "+0.0;-0.0;\"Even\"", "-2.5"},
        {0.0, "+0.0;-0.0;\"Even\"", "Even"},
        {3.14159, "Fixed", "3.14"},
        {1234.5, "Standard", "1,234.50"},
        {5, "\\#0", "#5"},
        {5, "%s%s%s%n", "%s%s%s%n"}, // printf directives are plain text here
        {5, "0%s", "500%s"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format_Number(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
}

TEST(NumberFormat, NullAndTextAreEmpty)
{
    // A null QString equals an empty one, so this accepts either.
    EXPECT_EQ(Format_Number(QVariant(), QStringLiteral("0.0")), QString());
    EXPECT_EQ(Format_Number(QVariant(QStringLiteral("abc")), QStringLiteral("0.0")), QString());
    // Text that reads as a number is formatted as one. 2.25 is exact in binary, so "2.3" shows a
    // true tie rounding up.
    EXPECT_EQ(Format_Number(QVariant(QStringLiteral("2.25")), QStringLiteral("0.0")), QStringLiteral("2.3"));
}

// A whole number shows its own digits, however long: none changed by a rounding on the way.
TEST(NumberFormat, LongWholeNumbersKeepTheirDigits)
{
    // The values stay qint64 up to the QVariant, as a double would spoil them: 2^53 + 1 would come
    // back ending in 992, not 993. The minimum has no positive counterpart in 64 bits, so plain
    // negation cannot give its digits.
    const struct {
        qint64 value;
        const char *pattern;
        const char *expected;
    } cases[] = {{std::numeric_limits<qint64>::min(), "#,##0", "-9,223,372,036,854,775,808"},
                 {std::numeric_limits<qint64>::max(), "#,##0", "9,223,372,036,854,775,807"},
                 {std::numeric_limits<qint64>::max(), "0", "9223372036854775807"},
                 {(qint64(1) << 53) + 1, "#,##0", "9,007,199,254,740,993"},
                 {61500, "#,##0", "61,500"}};
    for (const auto &c : cases)
        EXPECT_EQ(Format_Number(QVariant(c.value), QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value;
}

// Large values keep their own digits and tiny ones round like any other: the rounding never adds to the value.
TEST(NumberFormat, ValuesAtEveryMagnitudeRoundOnlyTheirLastDigit)
{
    // The double nearest 1e308 is not exactly this number; the text wanted is its short decimal
    // form filled out with zeros.
    const QString googolCubed = QStringLiteral("1") + QString(308, QLatin1Char('0'));
    QString grouped = googolCubed;
    // Working from the right keeps the positions still to come valid. With 309 digits i runs from
    // 306 to 3, and stopping before 0 avoids a leading comma.
    for (qsizetype i = grouped.size() - 3; i > 0; i -= 3)
        grouped.insert(i, QLatin1Char(','));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 1.005 and 2.675 are stored slightly below the tie, yet must round up as their short decimal
    // digits do. 999.995 carries into a new group, and NaN and the infinities give empty text.
    const struct {
        double value;
        const char *pattern;
        QString expected;
    } cases[] = {
        {1e11, "#,##0", QStringLiteral("100,000,000,000")},
        {1e12, "#,##0", QStringLiteral("1,000,000,000,000")},
        {1e12, "0.0", QStringLiteral("1000000000000.0")},
        {2.5e15, "#,##0", QStringLiteral("2,500,000,000,000,000")},
        {2.5e15, "0.00%", QStringLiteral("250000000000000000.00%")},
        {9.2e18, "#,##0", QStringLiteral("9,200,000,000,000,000,000")},
        {-9.2e18, "#,##0.0", QStringLiteral("-9,200,000,000,000,000,000.0")},
        {1e308, "0", googolCubed},
        {1e308, "#,##0", grouped},
        {-1e308, "#,##0", QLatin1Char('-') + grouped},
        {-1e308, "+0;-0;\"Even\"", QLatin1Char('-') + googolCubed},
        {nan, "#,##0", QString()},
        {inf, "0.0", QString()},
        {-inf, "#,##0", QString()},
        {0.125, "0.00", QStringLiteral("0.13")},
        {1.005, "0.00", QStringLiteral("1.01")},
        {2.675, "0.00", QStringLiteral("2.68")},
        {999.995, "#,##0.00", QStringLiteral("1,000.00")},
        {-0.004, "0.00", QStringLiteral("0.00")},
        {0.0005, "0.000", QStringLiteral("0.001")},
        {5e-324, "0.00", QStringLiteral("0.00")},
        {123456789.123456789, "#,##0.000", QStringLiteral("123,456,789.123")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format_Number(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected.toStdString())
            << c.value << " " << c.pattern;
    // A whole number the datafile gives as one keeps its digits under a pattern with decimals or a percent.
    EXPECT_EQ(Format_Number(QVariant(std::numeric_limits<qint64>::max()), QStringLiteral("#,##0.0")).toStdString(),
              "9,223,372,036,854,775,807.0");
    // A hundred times this value overflows 64 bits, so the percent must move the digits two places
    // without integer overflow or a double's rounding.
    EXPECT_EQ(Format_Number(QVariant(std::numeric_limits<qint64>::min()), QStringLiteral("0%")).toStdString(),
              "-922337203685477580800%");
}

} // namespace
