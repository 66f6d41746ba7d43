/*
 * Keeps the sender in the running engine's per-run storage, where Install replaces it and
 * Installed looks it up, giving null when none has been stored.
 */
#include "services/analytics/GameAnalytics.h"

#include <utility>

#include "platform/engine/app/PerRun.h"

namespace {

struct InstalledSender {
    std::shared_ptr<GameAnalytics> sender;
};

}  // namespace

void GameAnalytics::Install(std::shared_ptr<GameAnalytics> sender) {
    engine::PerRun<InstalledSender>().sender = std::move(sender);
}

std::shared_ptr<GameAnalytics> GameAnalytics::Installed() {
    const InstalledSender* installed = engine::FindPerRun<InstalledSender>();
    return installed != nullptr ? installed->sender : nullptr;
}
