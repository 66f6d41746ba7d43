/*
 * Keeps tweens in a vector, which fixes the order of advance, and maps each key to its position
 * there. Slots are erased only at the start of a pass, before the advance, so positions stay valid
 * while callbacks run. A shared stop counter tells the pass whether a search for stopped tweens is
 * needed.
 */
#include "util/tweens/TweenRegistry.h"

#include <algorithm>
#include <utility>

namespace Tessel_Framework {

void TweenRegistry::Add(std::shared_ptr<Tween> tween) {
    if (!tween) {
        return;
    }
    tween->CountStopsIn(stops_);
    // A tween that arrives already stopped is counted here, so the next pass looks for it and
    // drops it before any update.
    if (tween->CurrentState() == Tween::State::Stopped) {
        ++*stops_;
    }
    const std::string& key = tween->CurrentConfig().UniqueId;
    if (const auto found = indexByKey_.find(key); found != indexByKey_.end()) {
        std::shared_ptr<Tween>& registered = slots_[found->second].tween;
        registered->SetCurrentState(Tween::State::Stopped);
        replaced_.push_back(std::exchange(registered, std::move(tween)));
        return;
    }
    indexByKey_.emplace(key, slots_.size());
    slots_.push_back({key, std::move(tween)});
}

void TweenRegistry::Pass(float scaledDeltaTime, float unscaledDeltaTime) {
    replaced_.clear();
    RemoveStopped();
    // With two slots at the start, a third appended by a callback waits for the next pass.
    const std::size_t keysAtStart = slots_.size();
    for (std::size_t i = 0; i < keysAtStart; ++i) {
        // Indexed afresh each time: callbacks may append slots (moving them) or replace this one.
        Tween& tween = *slots_[i].tween;
        tween.Update(tween.CurrentConfig().UseUnscaledTime ? unscaledDeltaTime : scaledDeltaTime);
    }
}

void TweenRegistry::RemoveStopped() {
    if (*stops_ == stopsSeen_) {
        return;
    }
    stopsSeen_ = *stops_;
    const auto stopped = [](const Slot& slot) { return slot.tween->CurrentState() == Tween::State::Stopped; };
    // Replacing a tween raises the counter too, yet the stopped one has already left its slot, so
    // there may be nothing to erase.
    if (std::none_of(slots_.begin(), slots_.end(), stopped)) {
        return;
    }
    std::erase_if(slots_, stopped);
    // Erasing shifts later slots: if the second of three goes, the third moves from index 2 to 1.
    indexByKey_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        indexByKey_.emplace(slots_[i].key, i);
    }
}

std::vector<std::shared_ptr<Tween>> TweenRegistry::Snapshot() const {
    std::vector<std::shared_ptr<Tween>> tweens;
    tweens.reserve(slots_.size());
    for (const Slot& slot : slots_) {
        tweens.push_back(slot.tween);
    }
    return tweens;
}

std::shared_ptr<Tween> TweenRegistry::Find(const std::string& uniqueId) const {
    const auto found = indexByKey_.find(uniqueId);
    return found == indexByKey_.end() ? nullptr : slots_[found->second].tween;
}

}  // namespace Tessel_Framework
