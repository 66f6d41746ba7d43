#pragma once

#include <memory>
#include <string_view>

#include "tests/state/stores/RecordingPurchaseReports.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

// A fresh engine over a content folder of a store test's own: a variables catalogue, one inventory record
// and a trading catalogue. The device clock stands still at the harness's time and purchase reports are
// recorded; the game clock's debug offset is reset when the run ends.
class StoreContentRun {
public:
    struct Content {
        std::string_view catalogue;
        std::string_view recordPath;  // "InventoryRecord/Inventory_TrainSkins"
        std::string_view record;
        std::string_view trading;
    };

    explicit StoreContentRun(const Content& content);
    ~StoreContentRun();
    StoreContentRun(const StoreContentRun&) = delete;
    StoreContentRun& operator=(const StoreContentRun&) = delete;

    [[nodiscard]] EngineHarness& Harness() const noexcept { return *harness_; }
    [[nodiscard]] RecordingPurchaseReports& Reports() const noexcept { return *reports_; }

private:
    TemporaryFolder content_;
    std::unique_ptr<EngineHarness> harness_;
    std::unique_ptr<RecordingPurchaseReports> reports_;
};
