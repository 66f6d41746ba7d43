#pragma once

#include <string>
#include <string_view>

#include "platform/sys/DateTime.h"

// Named dates of the in-app store screen (its next deal), indexed under "SavedTime_Key_" + n.
// The names are loaded once per run; with no engine running DataLoaded is false and the other calls that
// reach the store throw std::logic_error.
class DateEvents {
public:
    DateEvents() = delete;

    static constexpr std::string_view IndexPrefix = "SavedTime_Key_";

    [[nodiscard]] static sys::DateTime GetDate(std::string_view Key);
    // Takes a date, whatever the name of its parameter says; saves the whole list.
    static void UpdateDatePair(const std::string& Key, sys::DateTime dateString);
    // Adds the date the text names when the name has none yet; nothing is saved. A text that is no date adds
    // nothing and is logged.
    static void AddDatePair(const std::string& Key, std::string_view dateString);

    [[nodiscard]] static std::string DateToString(sys::DateTime iDate);
    [[nodiscard]] static sys::DateTime StringToDate(std::string_view iDate);

    static void LoadDateData();
    static void SaveDates();
    [[nodiscard]] static bool DataLoaded();
};
