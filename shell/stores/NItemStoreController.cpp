/*
 * Fills one store entry from its offer and handles the buy tap. Setup may run repeatedly on the
 * same view, so each run sets the picture's visibility and the button's listener afresh. Both
 * Setup and OnBuy end in ShowSold when there is nothing left to buy.
 */
#include "shell/stores/NItemStoreController.h"

#include <utility>

#include "platform/engine/resources/Resources.h"
#include "platform/sys/NumberFormat.h"
#include "shell/localization/Localization.h"

namespace Quillmoss::Inventory {

namespace {

constexpr std::string_view kSold = "Store_Sold";

}  // namespace

void NItemStoreController::Setup(std::shared_ptr<NStoreItemBase> data, NStoreControllerBase* store) {
    // Goes first because everything below reads the model.
    NItemStoreControllerBase::Setup(std::move(data), store);
    if (buyButton) {
        // A view set up again must not buy twice per tap.
        buyButton->OnClick().RemoveListener(this, &NItemStoreController::OnBuy);
    }
    if (model == nullptr || model->Item() == nullptr || model->IsBought()) {
        if (itemImage) {
            itemImage->SetEnabled(false);
        }
        ShowSold();
        // Leaves before the listener is added, so a tap on a sold or empty entry does not reach
        // OnBuy.
        return;
    }
    if (price) {
        price->SetText(sys::ToString(model->Cost()));
    }
    if (itemImage) {
        const InventoryItemBase* item = model->InventoryItem();
        itemImage->SetSprite(item != nullptr ? engine::Resources::LoadSprite(item->Sprite()) : nullptr);
        // Needed when an earlier Setup for a sold or empty entry switched the picture off.
        itemImage->SetEnabled(true);
    }
    if (buyButton) {
        buyButton->OnClick().AddListener(this, &NItemStoreController::OnBuy);
    }
}

void NItemStoreController::OnBuy() {
    if (model == nullptr || model->IsBought() || controller == nullptr) {
        return;
    }
    // The screen's answer replaces the model and may be null, hence the new test before showing
    // the entry as sold.
    model = controller->OnBuyItem(model);
    if (model != nullptr && model->IsBought()) {
        ShowSold();
    }
}

void NItemStoreController::ShowSold() {
    if (!price) {
        return;
    }
    price->SetText(Lexmere::Localization::Get(kSold));
    if (const Lexmere::Localization* localization = Lexmere::Localization::Instance()) {
        const auto& font = localization->CurrentTMPFont;
        // A language without its own font or material passes an empty name or null, so the
        // previous language's values do not linger.
        price->SetFont(font ? font->Name() : "");
        const auto& pack = localization->CurrentFontMaterial;
        price->SetMaterial(pack ? pack->GetMaterial(0) : nullptr);
    }
}

}  // namespace Quillmoss::Inventory
