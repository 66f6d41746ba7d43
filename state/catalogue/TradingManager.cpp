/*
 * Keeps one catalogue and one list of stores for the run and loads them on first request. The
 * store accessors go through EnsureStores and tradingObject checks for the catalogue itself; both
 * rely on InitializeTrading, which loads the catalogue on each call but the stores once. Names are
 * kept in a list parallel to the stores, so a position found by name also selects the store.
 */
#include "state/catalogue/TradingManager.h"

#include <algorithm>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "state/catalogue/TradingObject.h"
#include "state/stores/NStoreObject.h"

namespace Quillmoss::VoveVuzuruzad {

namespace {

// The run's catalogue and stores.
struct LoadedTrading {
    engine::Ref<Inventory::TradingObject> catalogue;
    std::vector<engine::Ref<Inventory::NStoreObject>> stores;
    std::vector<std::string> storeNames;
    bool storesLoaded = false;
};

LoadedTrading& Loaded() {
    return engine::PerRun<LoadedTrading>();
}

void LoadStores(LoadedTrading& loaded) {
    loaded.stores = engine::Resources::LoadAll<Inventory::NStoreObject>(TradingManager::StoresResourceFolder);
    for (const auto& store : loaded.stores) {
        loaded.storeNames.push_back(store->storeName);
    }
    // Set even when the folder gave no stores, so an empty result is kept and not loaded again.
    loaded.storesLoaded = true;
}

void EnsureStores() {
    if (!Loaded().storesLoaded) {
        // This loads the catalogue as well, so asking for stores first can already log that the
        // catalogue is missing.
        TradingManager::InitializeTrading();
    }
}

}  // namespace

void TradingManager::InitializeTrading() {
    LoadedTrading& loaded = Loaded();
    loaded.catalogue = engine::Resources::Load<Inventory::TradingObject>(TradingResourcePath);
    if (!loaded.storesLoaded) {
        LoadStores(loaded);
    }
    if (!loaded.catalogue) {
        engine::Debug::LogError(MissingTradingError);
    }
}

Inventory::TradingObject* TradingManager::tradingObject() {
    const LoadedTrading& loaded = Loaded();
    if (Inventory::TradingObject* catalogue = loaded.catalogue.Get()) {
        return catalogue;
    }
    InitializeTrading();
    // The reference still names the record InitializeTrading has just assigned to, so this reads
    // the new result, null if the load failed again.
    return loaded.catalogue.Get();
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
    // GetStoreIndex gives -1 for an unknown name, which ends here as null, so the overload by name
    // needs no check.
    if (index < 0 || static_cast<std::size_t>(index) >= stores.size()) {
        return nullptr;
    }
    return stores[static_cast<std::size_t>(index)].Get();
}

}  // namespace Quillmoss::VoveVuzuruzad
