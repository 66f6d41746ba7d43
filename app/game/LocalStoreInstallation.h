#pragma once

#include <filesystem>

namespace app {

// The desktop build sells nothing real: purchases go to the local store, which sells the catalogue of
// content's "Settings/LocalStore" for free, approves every purchase and keeps its ledger in the data folder.
// Called once the engine runs, before the first scene loads.
void InstallLocalStore(const std::filesystem::path& dataDir);

}  // namespace app
