/*
 * Pins the exact text produced for one CSV field and for one record, so a change in quoting,
 * separator or line ending shows up as a string mismatch.
 */
#include <gtest/gtest.h>

#include "history/CsvText.h"

namespace veltrane {
namespace {

TEST(CsvTextTest, QuotesOnlyFieldsThatNeedItAndDoublesQuotes) {
    // A comma, double quote, line feed or carriage return forces quotes; a semicolon, tab or outer
    // space does not. A lone quote becomes four: doubled, then wrapped in a pair.
    const struct {
        QString value;
        QString field;
    } cases[] = {
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("plain text"), QStringLiteral("plain text")},
        {QStringLiteral("*../.*./"), QStringLiteral("*../.*./")},
        {QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \"\"hi\"\"\"")},
        {QStringLiteral("\""), QStringLiteral("\"\"\"\"")},
        {QStringLiteral("line\nbreak"), QStringLiteral("\"line\nbreak\"")},
        {QStringLiteral("carriage\rreturn"), QStringLiteral("\"carriage\rreturn\"")},
        {QStringLiteral(" spaces kept "), QStringLiteral(" spaces kept ")},
        {QStringLiteral("Zoë;tab\t"), QStringLiteral("Zoë;tab\t")},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CsvField(test.value), test.field) << test.value.toStdString();
    }
}

TEST(CsvTextTest, ARecordJoinsFieldsWithCommasAndEndsWithCrLf) {
    EXPECT_EQ(CsvRecord({QStringLiteral("1"), QStringLiteral("a,b"), QString()}),
              QStringLiteral("1,\"a,b\",\r\n"));
    // No fields still give a line end, not an empty string.
    EXPECT_EQ(CsvRecord({}), QStringLiteral("\r\n"));
}

}  // namespace
}  // namespace veltrane
