/*
 * Puts the notification manager on an object of its own and leaves the component's address in the
 * locator.
 */
#include "content/prefabs/scenes/NotificationService.h"

#include "platform/engine/core/GameObject.h"
#include "shell/locator/Zeni.h"
#include "shell/notifications/NotificationManager.h"

namespace content {

void AddNotificationManager(Zeni& zeni) {
    zeni.notificationManager =
        &engine::GameObject::Create("NotificationManager").AddComponent<NotificationManager>();
}

}  // namespace content
