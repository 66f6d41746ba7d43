/*
 * Logs a line when the daily rewards manager is initialised and does nothing else.
 */
#include "shell/locator/ToolDailyRewardsManager.h"

#include "platform/engine/log/Debug.h"

namespace Quillmoss::CentrilizedManager {

void ToolDailyRewardsManager::Init() {
    engine::Debug::Log("Init From Daily Reward Manager");
}

}  // namespace Quillmoss::CentrilizedManager
