/*
 * Holds share requests and their callbacks in a Recorder that the installed service and this
 * object share. Share only stores; a callback runs when Answer takes it from the front of the
 * queue.
 */
#include "platform/kits/share/RecordingShareSheetKit.h"

#include <deque>
#include <utility>

namespace kits {

class RecordingShareSheetKit::Recorder final : public ShareSheetKit {
public:
    void Share(ShareRequest request, ShareAnswer answer) override {
        requests.push_back(std::move(request));
        pending.push_back(std::move(answer));
    }

    // Requests stay here after they are answered, while pending shrinks, so their indexes remain
    // stable.
    std::vector<ShareRequest> requests;
    std::deque<ShareAnswer> pending;
};

RecordingShareSheetKit::RecordingShareSheetKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

const std::vector<ShareRequest>& RecordingShareSheetKit::Requests() const noexcept {
    return recorder_->requests;
}

int RecordingShareSheetKit::Pending() const noexcept {
    return static_cast<int>(recorder_->pending.size());
}

bool RecordingShareSheetKit::Answer(ShareResult result, const std::string& target) {
    if (recorder_->pending.empty()) {
        return false;
    }
    // Taken off the queue before it runs, so a callback that shares again only adds a new entry
    // behind the others.
    ShareAnswer answer = std::move(recorder_->pending.front());
    recorder_->pending.pop_front();
    if (answer) {
        answer(result, target);
    }
    return true;
}

}  // namespace kits
