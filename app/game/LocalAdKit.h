#pragma once

namespace app {

// Installs the desktop's stand-in for the ad service for this run, with the video reward of the settings
// in content ("Settings/LocalAds"). Needs a running engine.
void InstallLocalAdKit();

}  // namespace app
