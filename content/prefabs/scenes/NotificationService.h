#pragma once

class Zeni;

namespace content {

// The main scene's local-notification service, handed to the locator.
void AddNotificationManager(Zeni& zeni);

}  // namespace content
