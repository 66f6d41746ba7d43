#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/app/RunService.h"
#include "platform/engine/device/UrlHandler.h"

namespace engine {

// Stands in for the system's URL handler of the running engine while it lives and notes every URL that
// Application::OpenURL was given, opening none.
//
//     RecordingUrlHandler opened;
//     contactHelp.SendEmail();
//     EXPECT_THAT(opened.Urls(), ElementsAre(StartsWith("mailto:")));
class RecordingUrlHandler {
public:
    RecordingUrlHandler();

    [[nodiscard]] const std::vector<std::string>& Urls() const noexcept;

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    ScopedRunService<UrlHandler> installation_;
};

}  // namespace engine
