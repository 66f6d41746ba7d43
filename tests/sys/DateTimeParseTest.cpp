/*
 * Checks how DateTime reads text, both by the general parse, which accepts many layouts, and by
 * the exact parse, which follows a given format. Each kind has a table of accepted texts with
 * their results and a list of texts that must be refused. The Try forms report failure as an empty
 * optional, and Parse and ParseExact throw invalid_argument. The fixture fixes today's date,
 * because several expected results take missing parts from it.
 */
#include <array>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/sys/Culture.h"
#include "platform/sys/DateTime.h"
#include "tests/support/ScopedClockSource.h"
#include "tests/sys/Printers.h"

namespace sys {
namespace {

// Parsers fill missing date parts from today, so the device clock is pinned.
class DateTimeParseTest : public ::testing::Test {
protected:
    // Built anew for each test and undone after it. Rows that give just a time expect 15 June
    // 2026; changing this date means changing those rows.
    ScopedClockSource clock_{DateTime(2026, 6, 15, 9, 30, 0)};
};

TEST_F(DateTimeParseTest, GeneralParseReadsTheGeneralFormAndLooserVariants) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Year-first and month-first numeric dates are both read, and a month without a day means its
    // first day. A missing year comes from the clock, so "12/18" falls in 2026. Digits beyond the
    // seventh are rounded to a tick: .00000005 s is half a tick and gives 0, while .00000015 s is
    // one and a half and gives 2.
    const Case cases[] = {
        {"2026-12-18 13:05:00.1234567", DateTime(2026, 12, 18, 13, 5, 0).AddTicks(1234567)},
        {"2026-12-18 13:5:0.0", DateTime(2026, 12, 18, 13, 5, 0)},
        {"  2026-12-18 13:05:07  ", DateTime(2026, 12, 18, 13, 5, 7)},
        {"2026-12-18 13:05", DateTime(2026, 12, 18, 13, 5, 0)},
        {"2026-12-18", DateTime(2026, 12, 18)},
        {"2026/12/18", DateTime(2026, 12, 18)},
        {"2026.12.18", DateTime(2026, 12, 18)},
        {"2026-12-18T13:05:00", DateTime(2026, 12, 18, 13, 5, 0)},
        {"2026-12-18T13:05:00.5", DateTime(2026, 12, 18, 13, 5, 0, 500)},
        {"2026-12-18 1:05:00 PM", DateTime(2026, 12, 18, 13, 5, 0)},
        {"2026-12-18 12:05 am", DateTime(2026, 12, 18, 0, 5, 0)},
        {"2026-12-18 5 PM", DateTime(2026, 12, 18, 17, 0, 0)},
        {"12/18/2026", DateTime(2026, 12, 18)},
        {"12/18/2026 01:28:11", DateTime(2026, 12, 18, 1, 28, 11)},
        {"26-12-18", DateTime(2026, 12, 18)},
        {"18 December 2026", DateTime(2026, 12, 18)},
        {"Dec 18, 2026", DateTime(2026, 12, 18)},
        {"Friday, 18 December 2026 13:05", DateTime(2026, 12, 18, 13, 5, 0)},
        {"December 2026", DateTime(2026, 12, 1)},
        {"12/18", DateTime(2026, 12, 18)},
        {"2026-12", DateTime(2026, 12, 1)},
        {"13:05", DateTime(2026, 6, 15, 13, 5, 0)},
        {"13:05 2026-12-18", DateTime(2026, 12, 18, 13, 5, 0)},
        {"2026-12-18 13:05:00.00000005", DateTime(2026, 12, 18, 13, 5, 0)},
        {"2026-12-18 13:05:00.00000015", DateTime(2026, 12, 18, 13, 5, 0).AddTicks(2)},
        {"0001-01-01 00:00:00.0000000", DateTime::MinValue},
        {"9999-12-31 23:59:59.9999999", DateTime::MaxValue},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::TryParse(c.text);
        // Stops the test on failure, because the next lines read the optional.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        // None of these texts names a zone, so the result must not claim to be local or UTC.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.text;
    }
}

TEST_F(DateTimeParseTest, GeneralFormRoundTripsEveryTick) {
    // One tick above a full second, the last millisecond of a day and both ends of the range are
    // the values where a lost digit or an overflow would show.
    for (const DateTime value :
         {DateTime(2026, 12, 18, 13, 5, 0).AddTicks(1), DateTime(1999, 2, 28, 23, 59, 59, 999),
          DateTime::MaxValue, DateTime::MinValue}) {
        EXPECT_EQ(DateTime::TryParse(value.ToString()), value) << value.ToString();
    }
}

TEST_F(DateTimeParseTest, ZonesGiveLocalTime) {
    const DateTime utc(2026, 12, 18, 13, 5, 0, DateTimeKind::Utc);
    // These texts name the same instant: 15:05 at +02:00, 10:05 at -0300 and 14:05 at +01 are each
    // 13:05 UTC. Comparing after conversion back to UTC keeps the result independent of the
    // machine's zone.
    for (const char* text : {"2026-12-18T13:05:00Z", "2026-12-18T15:05:00+02:00", "2026-12-18T10:05:00-0300",
                             "2026-12-18 13:05:00 GMT", "2026-12-18T14:05:00+01"}) {
        const auto parsed = DateTime::TryParse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Local) << text;
        EXPECT_EQ(parsed->ToUniversalTime(), utc) << text;
    }
}

TEST_F(DateTimeParseTest, GeneralParseRefusesWhatIsNotADate) {
    // Some entries are close to accepted ones. "18/12/2026" fails because the slashed form is
    // month first, "2026-12-18 13" because a bare hour needs minutes or a designator, and "13:05
    // PM" because 13 is not a 12-hour value. 18 December 2026 is a Friday, so "Thursday"
    // contradicts the date.
    for (const char* text :
         {"", "   ", "2026", "hello", "2026-13-01", "2026-02-30", "2026-12-18 24:00", "2026-12-18 13:60",
          "2026-12-18 13:05:61", "18/12/2026", "2026-12-18 13:05 PM", "2026-12-18 13", "1-2-3-4",
          "2026-12-18 13:05:00 +", "Thursday 2026-12-18", "2026-12-18 13:05 13:06", "2026-12-18 \u00e9",
          "10000-01-01", "2026-12-18 :05"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_THROW((void)DateTime::Parse("nope"), std::invalid_argument);
}

TEST_F(DateTimeParseTest, ExactParse) {
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    // Missing parts depend on what the format reads: a format with just time fields takes today's
    // date, while one with some date fields takes the current year, month 1 and day 1. Without a
    // designator, hh reads 12 as midnight. Two-digit years split between centuries, 21 giving 2021
    // and 30 giving 1930. FFF may match nothing, and then the point before it may be missing too.
    const Case cases[] = {
        {"05/03/2021", "dd/MM/yyyy", DateTime(2021, 3, 5)},
        {"05/03/2021 01:28:11", "dd/MM/yyyy hh:mm:ss", DateTime(2021, 3, 5, 1, 28, 11)},
        {"05/03/2021 12:00:00", "dd/MM/yyyy hh:mm:ss", DateTime(2021, 3, 5, 0, 0, 0)},
        {"2026-12-18 13:05", "yyyy-MM-dd HH:mm", DateTime(2026, 12, 18, 13, 5, 0)},
        {"5/3/21", "d/M/yy", DateTime(2021, 3, 5)},
        {"5/3/30", "d/M/yy", DateTime(1930, 3, 5)},
        {"18 Dec 2026 1 PM", "d MMM yyyy h tt", DateTime(2026, 12, 18, 13, 0, 0)},
        {"18 december 2026 1 p", "d MMMM yyyy h t", DateTime(2026, 12, 18, 13, 0, 0)},
        {"Sunday 18", "dddd dd", DateTime(2026, 1, 18)},  // the current year, month 1
        {"13:05:00.123", "HH:mm:ss.fff", DateTime(2026, 6, 15, 13, 5, 0, 123)},
        {"13:05:00", "HH:mm:ss.FFF", DateTime(2026, 6, 15, 13, 5, 0)},
        {"13:05:00.5", "HH:mm:ss.FFF", DateTime(2026, 6, 15, 13, 5, 0, 500)},
        {"2026", "yyyy", DateTime(2026, 1, 1)},
        {"Day 5", "'Day' d", DateTime(2026, 1, 5)},
        {"2026-12-18 13:05:00.1234567", "G", DateTime(2026, 12, 18, 13, 5, 0).AddTicks(1234567)},
        {"2026-12-18", "d", DateTime(2026, 12, 18)},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::TryParseExact(c.text, c.format);
        ASSERT_TRUE(parsed) << c.text << " as " << c.format;
        EXPECT_EQ(*parsed, c.expected) << c.text << " as " << c.format;
    }
    // K reads the Z as UTC; converting back to UTC removes the machine's offset before the
    // comparison.
    EXPECT_EQ(DateTime::ParseExact("2026-12-18T13:05:00Z", "yyyy-MM-ddTHH:mm:ssK").ToUniversalTime(),
              DateTime(2026, 12, 18, 13, 5, 0));
}

TEST_F(DateTimeParseTest, ExactParseRefusesNearMisses) {
    struct Case {
        const char* text;
        const char* format;
    };
    // Exact means the digit counts, separators and outer spaces must match: dd needs two digits
    // and fff three. 18 January 2026, the date filled in for "Friday 18", is a Sunday. An empty
    // format, an unknown letter and an open quote are refused here, although formatting gives the
    // general form for the last two.
    const Case cases[] = {
        {"5/03/2021", "dd/MM/yyyy"},   {"05/03/21", "dd/MM/yyyy"},
        {"05-03-2021", "dd/MM/yyyy"},  {" 05/03/2021", "dd/MM/yyyy"},
        {"05/03/2021 ", "dd/MM/yyyy"}, {"05/03/2021 13:00:00", "dd/MM/yyyy hh:mm:ss"},
        {"30/02/2021", "dd/MM/yyyy"},  {"13:05:00.12", "HH:mm:ss.fff"},
        {"Friday 18", "dddd dd"},      {"2026-12-18", ""},
        {"2026-12-18", "x"},           {"05 05", "dd MM dd"},
        {"2026 12", "yyyy MM 'open"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format)) << c.text << " as " << c.format;
    }
    EXPECT_THROW((void)DateTime::ParseExact("x", "yyyy"), std::invalid_argument);
}

// Beside a 24-hour field a designator does not move the hour: it has to agree with it.
TEST_F(DateTimeParseTest, ExactParseChecksADesignatorAgainstA24HourHour) {
    constexpr std::string_view format = "M/d/yyyy HH:mm:ss tt";
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // 20 with PM and 00 with AM agree and pass. 03 with PM is refused instead of becoming 15, and
    // 12 with AM is refused because hour 12 on a 24-hour clock is noon.
    const Case cases[] = {
        {"9/8/2017 20:11:12 PM", DateTime(2017, 9, 8, 20, 11, 12)},
        {"9/8/2017 12:00:00 PM", DateTime(2017, 9, 8, 12, 0, 0)},
        {"9/8/2017 00:30:00 AM", DateTime(2017, 9, 8, 0, 30, 0)},
        {"9/8/2017 11:59:59 AM", DateTime(2017, 9, 8, 11, 59, 59)},
        {"6/28/2004 03:00:00 PM", std::nullopt},
        {"6/28/2004 11:59:59 PM", std::nullopt},
        {"6/28/2004 12:00:00 AM", std::nullopt},
        {"6/28/2004 20:00:00 AM", std::nullopt},
    };
    for (const Case& c : cases) {
        // Comparing optionals lets one loop cover accepted and refused rows; nullopt equals an
        // empty result.
        EXPECT_EQ(DateTime::TryParseExact(c.text, format), c.expected) << c.text;
    }
    // A 12-hour field still reads the hour on the designator's half of the day.
    EXPECT_EQ(DateTime::TryParseExact("6/28/2004 03:00:00 PM", "M/d/yyyy hh:mm:ss tt"),
              DateTime(2004, 6, 28, 15, 0, 0));
    // PM agrees with hour 20, but hh cannot hold a value above 12.
    EXPECT_FALSE(DateTime::TryParseExact("9/8/2017 20:11:12 PM", "M/d/yyyy hh:mm:ss tt"));
}

TEST_F(DateTimeParseTest, ExactParseTriesEachFormatInTurn) {
    constexpr std::array<std::string_view, 2> formats{"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy"};
    // The first format wants a time and fails on this text, so the result shows that the second
    // was tried.
    EXPECT_EQ(DateTime::TryParseExact("05/03/2021", formats, Culture::Invariant()), DateTime(2021, 3, 5));
    // Year-first text fits neither format, so the list as a whole fails.
    EXPECT_FALSE(DateTime::TryParseExact("2021-03-05", formats, Culture::Invariant()));
}

}  // namespace
}  // namespace sys
