#pragma once

class Zeni;

namespace content {

// The main scene's ads: the facade over the ad wrapper and the survey holder, and the offerwall holder on
// an object of its own (it outlives scene loads), handed to the locator.
void AddAdsManagers(Zeni& zeni);

}  // namespace content
