#pragma once

#include <array>
#include <string>
#include <vector>

namespace sys {

struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes{3};  // the last size repeats; a final 0 stops grouping
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    int numberDecimalDigits = 2;
    int percentDecimalDigits = 2;
};

struct DateTimeFormatInfo {
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string fullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string eraName = "A.D.";
    std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    int twoDigitYearMax = 2029;  // "yy" 30 reads 1930, 29 reads 2029
};

// The rules for number and date texts. There is one process culture (Current), fixed for the
// whole run: a copy of the invariant culture with year-first dates and seven-digit seconds
// fractions, so "G" dates read "yyyy-MM-dd HH:mm:ss.fffffff". Nothing consults the C or C++
// global locale.
class Culture {
public:
    static const Culture& Current();
    static const Culture& Invariant();

    NumberFormatInfo numberFormat;
    DateTimeFormatInfo dateTimeFormat;
};

}  // namespace sys
