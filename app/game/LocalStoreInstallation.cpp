/*
 * Loads the catalogue from content and makes a local store from it the kit that purchasing uses,
 * with its ledger file in the data folder.
 */
#include "app/game/LocalStoreInstallation.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/kits/purchasing/LocalStore.h"
#include "platform/kits/purchasing/LocalStoreCatalogue.h"
#include "platform/kits/purchasing/Purchasing.h"

namespace app {

void InstallLocalStore(const std::filesystem::path& dataDir) {
    const auto catalogue =
        engine::Resources::Load<kits::LocalStoreCatalogue>(kits::LocalStoreCatalogue::ResourcePath);
    // Without a catalogue the function returns before UseKit, so no local store is installed, and
    // the game carries on.
    if (!catalogue) {
        engine::Debug::LogError(
            "The local store's catalogue is missing; the game sells nothing in this run.");
        return;
    }
    kits::Purchasing::UseKit(kits::LocalStore::FromCatalogue(
        *catalogue, engine::Application::Identifier() + ".", dataDir / kits::LocalStore::kLedgerFileName));
}

}  // namespace app
