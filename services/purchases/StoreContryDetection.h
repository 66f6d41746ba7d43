#pragma once

#include <string_view>

// The store's country, which the QA console shows.
class StoreContryDetection {
public:
    StoreContryDetection() = delete;

    [[nodiscard]] static constexpr std::string_view GetISOStoreCountry() noexcept { return "USA"; }
};
