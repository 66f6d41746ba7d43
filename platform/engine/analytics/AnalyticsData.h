#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/analytics/AnalyticsValue.h"

namespace engine {

// The named values of one analytics event, in the order they were given. A name appears once: giving it
// again replaces its value where it stands, as writing a dictionary entry would.
//
//     engine::AnalyticsData data{{"placement", "Skip"}, {"Index", 1}};
class AnalyticsData {
public:
    struct Entry {
        std::string name;
        AnalyticsValue value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    AnalyticsData() = default;
    AnalyticsData(std::initializer_list<Entry> entries);

    void Set(std::string name, AnalyticsValue value);
    // The value under that name (ordinal comparison), or null.
    [[nodiscard]] const AnalyticsValue* Find(std::string_view name) const noexcept;

    [[nodiscard]] std::size_t Size() const noexcept { return entries_.size(); }
    [[nodiscard]] bool Empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }

    friend bool operator==(const AnalyticsData&, const AnalyticsData&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
