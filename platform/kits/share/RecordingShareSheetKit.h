#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/app/RunService.h"
#include "platform/kits/share/ShareSheetKit.h"

namespace kits {

// Installs itself as the running engine's share sheet while it lives and records every request; each
// stays open until the test answers it, the oldest first.
//
//     RecordingShareSheetKit sheet;
//     ... share ...
//     EXPECT_EQ(sheet.Requests().at(0).file.fileName, "Image.png");
//     sheet.Answer(ShareResult::Shared, "mail");
class RecordingShareSheetKit {
public:
    RecordingShareSheetKit();

    [[nodiscard]] const std::vector<ShareRequest>& Requests() const noexcept;
    [[nodiscard]] int Pending() const noexcept;
    // False when no request waits for an answer.
    bool Answer(ShareResult result, const std::string& target = {});

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    engine::ScopedRunService<ShareSheetKit> installation_;
};

}  // namespace kits
