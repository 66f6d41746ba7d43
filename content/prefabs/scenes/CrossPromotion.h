#pragma once

namespace content {

// The maker's other games: the web-request component, the catalogue's download, and the interstitial
// with its strip of banners on a canvas of its own over the screens.
void BuildCrossPromotion();

}  // namespace content
