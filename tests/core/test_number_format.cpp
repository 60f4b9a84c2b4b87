// Number patterns are interpreted, not passed to printf: a pattern from a datafile only changes the look.

#include "core/NumberFormat.h"

#include <gtest/gtest.h>
#include <limits>

using vtx::core::Format_Number;

namespace {

struct Case {
    double value;
    const char *pattern;
    const char *expected;
};

TEST(NumberFormat, PatternsOfTheListsAndDatafiles)
{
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
    EXPECT_EQ(Format_Number(QVariant(), QStringLiteral("0.0")), QString());
    EXPECT_EQ(Format_Number(QVariant(QStringLiteral("abc")), QStringLiteral("0.0")), QString());
    EXPECT_EQ(Format_Number(QVariant(QStringLiteral("2.25")), QStringLiteral("0.0")), QStringLiteral("2.3"));
}

// A whole number shows its own digits, however long: none changed by a rounding on the way.
TEST(NumberFormat, LongWholeNumbersKeepTheirDigits)
{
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

} // namespace
