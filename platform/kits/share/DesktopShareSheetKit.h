#pragma once

#include <filesystem>

#include "platform/kits/share/ShareSheetKit.h"

namespace kits {

// The desktop's stand-in for the share sheet, so a tester can see what the game shared: the file goes to
// "Shared/" under the data folder as "share-<n>" plus the extension of its name, the text beside it as
// "share-<n>.txt" (n one past the highest there), and the sheet answers Shared with the target "Shared".
// The name the request gives is never used as a path. Without a data folder, or when a write fails, it
// logs an error and answers NotShared.
class DesktopShareSheetKit final : public ShareSheetKit {
public:
    static constexpr const char* kFolder = "Shared";
    static constexpr const char* kTarget = "Shared";

    explicit DesktopShareSheetKit(std::filesystem::path dataFolder);
    void Share(ShareRequest request, ShareAnswer answer) override;

private:
    [[nodiscard]] int NextNumber() const;

    std::filesystem::path folder_;
};

}  // namespace kits
