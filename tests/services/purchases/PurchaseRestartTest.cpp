/*
 * Simulates the app dying in the middle of a purchase and checks that a later run grants the pack
 * once and confirms the transaction. AppRun stands for one run on a data folder: construct it,
 * call Start, then OpenPack, and step frames for the store's answers. The test copies the first
 * run's folder at the chosen stage and opens a second run on the copy. What the two runs share is
 * therefore what had reached the disk by that stage.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/kits/analytics/RecordingAttributionKit.h"
#include "services/purchases/IAP_EditorHelper.h"
#include "services/purchases/PurchaseRecords.h"
#include "tests/services/purchases/CoinPack.h"
#include "tests/services/purchases/PurchaseScene.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using kits::LocalStore;
using kits::LocalStoreLedger;

// One run of the app on a data folder: its preferences in an SQLite file there, the local store's ledger
// beside it, the purchase manager and a pack2 item with its buy button.
class AppRun {
public:
    // The store is installed in the body because it reads the identifier and needs the harness to
    // be running by then.
    explicit AppRun(const std::filesystem::path& folder) : harness_(OptionsFor(folder)) {
        store = PurchaseScene::InstallStore(folder);
    }

    static EngineHarness::Options OptionsFor(const std::filesystem::path& folder) {
        EngineHarness::Options options;
        options.engine.identifier = "a.b";
        options.engine.persistentDataPath = folder.string();
        options.engine.preferences = std::make_shared<engine::SqlitePreferenceStore>(folder);
        return options;
    }

    // Starts the scene and the store; the pack item comes later, as the store popup opens.
    void Start() {
        // Built here and not in the constructor, so a caller can set up recorders before the scene
        // exists.
        scene_.emplace();
        harness_.StepFrames(2);
    }

    // CoinPack looks for the helper in its Awake, so the helper is added first and the object
    // stays inactive until both are there.
    IAP_EditorHelper& OpenPack() {
        auto& object = engine::GameObject::Create("Pack2");
        object.SetActive(false);
        object.AddComponent<engine::Button>();
        auto& helper = object.AddComponent<IAP_EditorHelper>();
        helper.product = IAP_Product::pack2;
        object.AddComponent<CoinPack>();
        object.SetActive(true);
        return helper;
    }

    void Step(int frames = 1) { harness_.StepFrames(frames); }

    std::shared_ptr<LocalStore> store;

private:
    EngineHarness harness_;
    // Declared after the harness, so it is destroyed before the engine it was built in.
    std::optional<PurchaseScene> scene_;
};

// An empty ledger counts as false, so a transaction lost in the restart cannot pass as confirmed.
bool AllConfirmed(const LocalStore& store) {
    for (const LocalStoreLedger::Transaction& transaction : store.Transactions()) {
        if (transaction.state != LocalStoreLedger::State::Confirmed) {
            return false;
        }
    }
    return !store.Transactions().empty();
}

class PurchaseRestartTest : public ::testing::TestWithParam<LocalStore::Stage> {};

// The app dies at a point of the purchase: its data folder as it was then is where the next run starts.
TEST_P(PurchaseRestartTest, ThePackIsGrantedExactlyOnceAndTheTransactionConfirmed) {
    TemporaryFolder first("railwick-iap-first");
    TemporaryFolder copy("railwick-iap-copy");
    int coinsBefore = 0;
    {
        AppRun run(first.Path());
        run.Start();
        coinsBefore = CoinPack::Coins();
        run.store->SetStageObserver([&](LocalStore::Stage stage, std::string_view) {
            if (stage == GetParam()) {
                // Flushes the preferences first, so the copied folder holds what the run had set
                // up to this stage along with the ledger.
                engine::PlayerPrefs::Save();
                std::filesystem::copy(first.Path(), copy.Path(),
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::overwrite_existing);
            }
        });
        run.OpenPack().OnTapButton();
        run.Step(2);
        // The first run carries on past the copy and grants its own pack; the copy does not see
        // that.
        ASSERT_EQ(CoinPack::Coins(), coinsBefore + CoinPack::kCoins);
    }

    AppRun restarted(copy.Path());
    // Created before Start, so a report sent while the second run starts up is counted too.
    kits::RecordingAttributionKit attribution;
    restarted.Start();
    restarted.OpenPack();
    restarted.Step(2);
    restarted.OpenPack();  // a second opening grants nothing more
    restarted.Step(2);

    // The total must be one pack above the first balance: 100 more, where a second grant after the
    // restart would make it 200.
    EXPECT_EQ(CoinPack::Coins(), coinsBefore + CoinPack::kCoins);
    EXPECT_TRUE(AllConfirmed(*restarted.store));
    EXPECT_TRUE(ZeniStore::PurchaseRecords::PendingFor("a.b.pack2").empty());
    EXPECT_TRUE(ZeniStore::PurchaseRecords::IsGranted(restarted.store->Transactions().at(0).transactionID));
    // A copy taken at Charged precedes the grant, so the second run grants and reports. At the two
    // later stages it has nothing to report.
    EXPECT_EQ(attribution.Count(), GetParam() == LocalStore::Stage::Charged ? 1U : 0U)
        << "a purchase is reported once, in the run that grants it";
}

INSTANTIATE_TEST_SUITE_P(CrashPoints, PurchaseRestartTest,
                         ::testing::Values(LocalStore::Stage::Charged, LocalStore::Stage::Answered,
                                           LocalStore::Stage::Confirmed));

}  // namespace
