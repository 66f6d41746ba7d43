#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Ref.h"

namespace Quillmoss::Inventory {
class NStoreObject;
class TradingObject;
}  // namespace Quillmoss::Inventory

namespace Quillmoss::VoveVuzuruzad {

// Loads the trading catalogue ("Stores/Trading") and every store under "Stores/", once per run, on first
// use (a new engine loads them afresh). The catalogue is asked for again while it is missing, with the error
// logged each time; the stores are not. A store unloaded from the resources during the run reads as none.
//
// Main thread only, with an engine running (std::logic_error otherwise). The catalogue file names its type
// ("$type": "TradingObject"), so the stores' load passes over it.
class TradingManager {
public:
    TradingManager() = delete;

    static constexpr std::string_view TradingResourcePath = "Stores/Trading";
    static constexpr std::string_view StoresResourceFolder = "Stores";
    static constexpr std::string_view MissingTradingError = "The trading file don't exist!";

    static void InitializeTrading();

    // The catalogue; none (logged) while the resource is missing.
    [[nodiscard]] static Inventory::TradingObject* tradingObject();

    // The stores in load order, and their names in the same order.
    [[nodiscard]] static const std::vector<engine::Ref<Inventory::NStoreObject>>& Stores();
    [[nodiscard]] static const std::vector<std::string>& storeNames();
    // The position of the first store of that name; -1 when none has it.
    [[nodiscard]] static std::int32_t GetStoreIndex(std::string_view name);
    [[nodiscard]] static Inventory::NStoreObject* GetStore(std::string_view name);
    [[nodiscard]] static Inventory::NStoreObject* GetStore(std::int32_t index);
};

}  // namespace Quillmoss::VoveVuzuruzad
