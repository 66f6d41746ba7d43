#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/kits/purchasing/Product.h"
#include "services/purchases/IAP_EditorHelper.h"
#include "state/save/SaveManager.h"

// A pack item as the store popup has one: it takes the buy button on its own object and adds 100 coins when
// the purchase succeeds.
class CoinPack final : public engine::Behaviour {
public:
    static constexpr int kCoins = 100;

    [[nodiscard]] static int Coins() {
        return Quillmoss::VoveVuzuruzad::SaveManager::GetPersistentVariable<int>("Currency",
                                                                                 "Currency_2_Tickets", 0);
    }

protected:
    void Awake() override {
        if (auto* helper = GetComponent<IAP_EditorHelper>()) {
            helper->AddOnSuccess(engine::Action<const kits::Product*>::Bind(this, &CoinPack::Grant));
        }
    }

private:
    void Grant(const kits::Product* /*product*/) {
        Quillmoss::VoveVuzuruzad::SaveManager::SetPersistentVariable<int>("Currency", "Currency_2_Tickets",
                                                                          Coins() + kCoins);
    }
};
