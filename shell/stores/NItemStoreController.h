#pragma once

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "state/stores/restock/NItemStoreControllerBase.h"

namespace Quillmoss::Inventory {

// The view of one offer of a restocking screen: the item's picture, its price and a buy button. A place
// without offer, or an offer bought, shows the localized "Store_Sold" in the current language's font
// instead of a price. A tap buys through the screen; the price gives way to "Store_Sold" only when the
// purchase went through.
class NItemStoreController : public NItemStoreControllerBase {
public:
    // ---- Set on the view template ----
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Button> buyButton;

    void Setup(std::shared_ptr<NStoreItemBase> data, NStoreControllerBase* store) override;
    virtual void OnBuy();

private:
    void ShowSold();
};

}  // namespace Quillmoss::Inventory
