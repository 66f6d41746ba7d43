/*
 * Logs the social kit's two hooks and keeps no state; OnHide's flag is true when the game is shown
 * again.
 */
#include "services/analytics/FacebookTracking.h"

#include "platform/engine/log/Debug.h"

void FacebookTracking::OnInit() {
    engine::Debug::Log("FacebookTracking: the social kit is initialised.");
}

void FacebookTracking::OnHide(bool isGameShown) {
    engine::Debug::Log(isGameShown ? "FacebookTracking: the game is shown again."
                                   : "FacebookTracking: the game is hidden.");
}
