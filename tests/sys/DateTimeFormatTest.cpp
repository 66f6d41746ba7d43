/*
 * Checks the text that DateTime::ToString gives for standard one-letter formats, custom patterns
 * and zone fields. The expected strings are spelled out in full, so a change in padding, names or
 * separators shows up as a failed comparison. Calls without a culture expect year-first dates with
 * dashes; the invariant culture is passed explicitly where its slashed forms are wanted. Values
 * that depend on the machine's time zone are checked by shape instead of exact text.
 */
#include <gtest/gtest.h>

#include "platform/sys/Culture.h"
#include "platform/sys/DateTime.h"
#include "tests/sys/Printers.h"

namespace sys {
namespace {

TEST(DateTimeFormatTest, GeneralFormOfTheProcessCulture) {
    // A tick is 100 ns, so 1234567 ticks after the full second print as the seven digits .1234567.
    EXPECT_EQ(DateTime(2026, 12, 18, 13, 5, 0).AddTicks(1234567).ToString(), "2026-12-18 13:05:00.1234567");
    EXPECT_EQ(DateTime::MinValue.ToString(), "0001-01-01 00:00:00.0000000");
    EXPECT_EQ(DateTime::MaxValue.ToString(), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime(2021, 3, 1).ToString("G"), "2021-03-01 00:00:00.0000000");
}

TEST(DateTimeFormatTest, CustomFormats) {
    // 1'230'000 ticks are 0.123 s, or 1230000 as seven digits; the trailing zeros let the table
    // tell f, which keeps them, from F, which drops them.
    const DateTime morning = DateTime(2026, 12, 18, 1, 28, 11).AddTicks(1'230'000);
    const DateTime evening(2026, 3, 5, 21, 7, 9);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // A format of one letter is a standard format, so "d" gives the whole short date, while "%d"
    // forces the custom field and gives just the day. With hh or h, both noon and half past
    // midnight show 12. For a zero fraction, "ss.FFF" drops the point as well and leaves "09".
    // Formats that cannot be read, such as eight f's, fall back to the general form instead of
    // throwing.
    const Case cases[] = {
        {morning, "dd/MM/yyyy hh:mm tt", "18/12/2026 01:28 AM"},
        {evening, "dd/MM/yyyy hh:mm tt", "05/03/2026 09:07 PM"},
        {DateTime(2026, 3, 5, 12, 0, 0), "h tt t", "12 PM P"},
        {DateTime(2026, 3, 5, 0, 30, 0), "h:mm tt", "12:30 AM"},
        {evening, "HH:mm:ss", "21:07:09"},
        {evening, "H:m:s", "21:7:9"},
        {evening, "d M y", "5 3 26"},
        {DateTime(2005, 1, 2), "y yy yyy yyyy yyyyy", "5 05 2005 2005 02005"},
        {DateTime(33, 1, 2), "yyy", "033"},
        {evening, "ddd dddd MMM MMMM", "Thu Thursday Mar March"},
        {morning, "fff ffff fffffff", "123 1230 1230000"},
        {morning, "F FF FFF FFFFFFF", "1 12 123 123"},
        {evening, "ss.FFF", "09"},
        {evening, "ss.fff", "09.000"},
        {evening, "'Day' d \"of\" MMMM", "Day 5 of March"},
        {evening, "\\d\\a\\y d", "day 5"},
        {evening, "%d", "5"},
        {evening, "%H", "21"},
        {evening, "yyyy-MM-ddTHH:mm:ss.fffffff", "2026-03-05T21:07:09.0000000"},
        {evening, "g", "2026-03-05 21:07"},
        {evening, "gg", "A.D."},
        {evening, "d", "2026-03-05"},
        {evening, "D", "Thursday, 05 March 2026"},
        {evening, "F", "2026-03-05T21:07:09.0000000"},
        {evening, "t", "21:07"},
        {evening, "T", "21:07:09.0000000"},
        {evening, "s", "2026-03-05T21:07:09"},
        {evening, "u", "2026-03-05 21:07:09Z"},
        {evening, "r", "Thu, 05 Mar 2026 21:07:09 GMT"},
        {evening, "o", "2026-03-05T21:07:09.0000000"},
        {DateTime::SpecifyKind(evening, DateTimeKind::Utc), "o", "2026-03-05T21:07:09.0000000Z"},
        {evening, "M", "March 05"},
        {evening, "Y", "2026 March"},
        {evening, "x", "2026-03-05 21:07:09.0000000"},      // no such standard format
        {evening, "'open", "2026-03-05 21:07:09.0000000"},  // unterminated quote
        {evening, "ffffffff", "2026-03-05 21:07:09.0000000"},
        {evening, "yyyy\u00e5MM", "2026\u00e503"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    }
}

TEST(DateTimeFormatTest, InvariantCultureKeepsItsOwnPatterns) {
    const DateTime value(2026, 3, 5, 21, 7, 9);
    EXPECT_EQ(value.ToString("G", Culture::Invariant()), "03/05/2026 21:07:09");
    EXPECT_EQ(value.ToString("d", Culture::Invariant()), "03/05/2026");
    // The slashes in a custom pattern stay slashes here, and the pattern sets the order: day
    // first, unlike the culture's own "d" above.
    EXPECT_EQ(value.ToString("dd/MM/yyyy", Culture::Invariant()), "05/03/2026");
}

TEST(DateTimeFormatTest, ZoneFieldsFollowTheKind) {
    const DateTime utc(2026, 3, 5, 21, 7, 9, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToString("%K"), "Z");
    // A date without a kind has no zone to show, so K adds nothing.
    EXPECT_EQ(DateTime(2026, 3, 5).ToString("%K"), "");
    const std::string local = utc.ToLocalTime().ToString("zzz|K");
    // Six characters of offset, the bar, and six more, such as +02:00|+02:00. The machine's zone
    // is unknown, so the test requires a sign and the same offset from zzz and K.
    ASSERT_EQ(local.size(), 13u);
    EXPECT_TRUE(local[0] == '+' || local[0] == '-');
    EXPECT_EQ(local.substr(0, 6), local.substr(7));
}

}  // namespace
}  // namespace sys
