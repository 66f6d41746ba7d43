#include "platform/kits/ads/KitCallbackPlayer.h"

#include <utility>

#include "platform/engine/app/Engine.h"
#include "platform/engine/time/Time.h"

namespace kits {

KitCallbackPlayer::KitCallbackPlayer()
    : engine_(&engine::Engine::Current()), hook_(engine_->AddRenderHook([this] { PlayDue(); })) {}

KitCallbackPlayer::~KitCallbackPlayer() {
    if (engine::Engine::TryCurrent() == engine_) {
        engine_->RemoveRenderHook(hook_);
    }
}

void KitCallbackPlayer::Play(Due due, std::function<void()> callback) {
    // Between frames the count still names the last frame stepped, so the next frame is the first one due.
    const int queuedIn = engine::Time::FrameCount() + (engine_->InFrame() ? 0 : 1);
    pending_.push_back(
        {queuedIn + due.frames, engine::Time::RealtimeSinceStartup() + due.seconds, std::move(callback)});
}

void KitCallbackPlayer::Clear() {
    pending_.clear();
}

void KitCallbackPlayer::PlayDue() {
    const int frame = engine::Time::FrameCount();
    const double now = engine::Time::RealtimeSinceStartup();
    // Taken out before any is played: a callback may queue more (a request made from inside it), which
    // wait for a later frame.
    std::vector<std::function<void()>> due;
    std::erase_if(pending_, [&](Pending& entry) {
        if (entry.frame > frame || entry.realtime > now) {
            return false;
        }
        due.push_back(std::move(entry.callback));
        return true;
    });
    for (const auto& callback : due) {
        callback();
    }
}

}  // namespace kits
