/*
 * Collects requested URLs in call order, in a recorder shared with the installation.
 */
#include "platform/engine/device/RecordingUrlHandler.h"

namespace engine {

class RecordingUrlHandler::Recorder final : public UrlHandler {
public:
    // Stores a copy, because the view need not outlive the call.
    void OpenURL(std::string_view url) override { urls.emplace_back(url); }

    std::vector<std::string> urls;
};

RecordingUrlHandler::RecordingUrlHandler()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

const std::vector<std::string>& RecordingUrlHandler::Urls() const noexcept {
    return recorder_->urls;
}

}  // namespace engine
