#include "state/catalogue/TradingManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "state/catalogue/TradingObject.h"
#include "state/stores/NStoreObject.h"

namespace Quillmoss::VoveVuzuruzad {

namespace {

struct LoadedTrading {
    engine::Ref<Inventory::TradingObject> catalogue;
    std::vector<engine::Ref<Inventory::NStoreObject>> stores;
    std::vector<std::string> storeNames;
    // The resource root the stores came from; none before they were first loaded.
    std::optional<std::filesystem::path> storesRoot;
};

LoadedTrading& Loaded() {
    static LoadedTrading loaded;
    return loaded;
}

// The stores stay as first loaded unless the resources let go of them.
bool StoresAreLoaded(const LoadedTrading& loaded) {
    return loaded.storesRoot == engine::Resources::Root() &&
           std::ranges::all_of(loaded.stores, [](const auto& store) { return bool(store); });
}

void LoadStores(LoadedTrading& loaded) {
    loaded.stores = engine::Resources::LoadAll<Inventory::NStoreObject>(TradingManager::StoresResourceFolder);
    loaded.storeNames.clear();
    for (const auto& store : loaded.stores) {
        loaded.storeNames.push_back(store->storeName);
    }
    loaded.storesRoot = engine::Resources::Root();
}

void EnsureStores() {
    LoadedTrading& loaded = Loaded();
    if (StoresAreLoaded(loaded)) {
        return;
    }
    if (!loaded.catalogue) {
        TradingManager::InitializeTrading();
    } else {
        LoadStores(loaded);
    }
}

}  // namespace

void TradingManager::InitializeTrading() {
    LoadedTrading& loaded = Loaded();
    loaded.catalogue = engine::Resources::Load<Inventory::TradingObject>(TradingResourcePath);
    if (!StoresAreLoaded(loaded)) {
        LoadStores(loaded);
    }
    if (!loaded.catalogue) {
        engine::Debug::LogError(MissingTradingError);
    }
}

Inventory::TradingObject* TradingManager::tradingObject() {
    if (!Loaded().catalogue) {
        InitializeTrading();
    }
    return Loaded().catalogue.Get();
}

const std::vector<engine::Ref<Inventory::NStoreObject>>& TradingManager::Stores() {
    EnsureStores();
    return Loaded().stores;
}

const std::vector<std::string>& TradingManager::storeNames() {
    EnsureStores();
    return Loaded().storeNames;
}

std::int32_t TradingManager::GetStoreIndex(std::string_view name) {
    const std::vector<std::string>& names = storeNames();
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? static_cast<std::int32_t>(found - names.begin()) : -1;
}

Inventory::NStoreObject* TradingManager::GetStore(std::string_view name) {
    return GetStore(GetStoreIndex(name));
}

Inventory::NStoreObject* TradingManager::GetStore(std::int32_t index) {
    const auto& stores = Stores();
    if (index < 0 || static_cast<std::size_t>(index) >= stores.size()) {
        return nullptr;
    }
    return stores[static_cast<std::size_t>(index)].Get();
}

}  // namespace Quillmoss::VoveVuzuruzad
