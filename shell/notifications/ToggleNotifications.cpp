/*
 * Keeps the notification switch, the stored choice and the two status objects in step. Awake finds
 * the toggle and listens to it, each enabling loads the stored choice into it, and each change
 * writes the choice back. Without a toggle the component logs an error and stays idle.
 */
#include "shell/notifications/ToggleNotifications.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "shell/locator/Zeni.h"
#include "shell/notifications/NotificationManager.h"

void ToggleNotifications::Awake() {
    _toggleBox = GetComponent<engine::Toggle>();
    if (!_toggleBox) {
        engine::Debug::LogError(
            fmt::format("ToggleNotifications on '{}' finds no toggle on its object", Name()));
        return;
    }
    _toggleBox->OnValueChanged().AddListener(this, &ToggleNotifications::OnToggleChange);
}

void ToggleNotifications::OnEnable() {
    if (_toggleBox) {
        _toggleBox->SetIsOn(NotificationPreferences::Allowed());
    }
    // Called even when the switch already stood at the stored value, so the status objects are
    // right from the first showing.
    UpdateStatusObject();
}

void ToggleNotifications::OnToggleChange(bool on) {
    engine::Debug::Log(fmt::format("Toggle value : {}", on ? "True" : "False"));
    if (NotificationManager* notifications = Zeni::Notifications()) {
        if (on) {
            notifications->RegisterNotificationTypes();
        } else {
            notifications->UnRegisterFromNotifications();
        }
    }
    // This is what NotificationManager checks before it schedules, so it is written even when the
    // locator gives no manager.
    engine::PlayerPrefs::SetInt(NotificationPreferences::kRegistered, on ? 1 : 0);
    UpdateStatusObject();
}

void ToggleNotifications::UpdateStatusObject() {
    if (!statusOn || !statusOff || !_toggleBox) {
        return;
    }
    statusOn->SetActive(_toggleBox->IsOn());
    statusOff->SetActive(!_toggleBox->IsOn());
}
