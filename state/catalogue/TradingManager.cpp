#include "state/catalogue/TradingManager.h"

#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "state/catalogue/TradingObject.h"

namespace Quillmoss::VoveVuzuruzad {

namespace {

engine::Ref<Inventory::TradingObject>& LoadedCatalogue() {
    static engine::Ref<Inventory::TradingObject> catalogue;
    return catalogue;
}

}  // namespace

void TradingManager::InitializeTrading() {
    LoadedCatalogue() = engine::Resources::Load<Inventory::TradingObject>(TradingResourcePath);
    if (!LoadedCatalogue()) {
        engine::Debug::LogError(MissingTradingError);
    }
}

Inventory::TradingObject* TradingManager::tradingObject() {
    if (!LoadedCatalogue()) {
        InitializeTrading();
    }
    return LoadedCatalogue().Get();
}

}  // namespace Quillmoss::VoveVuzuruzad
