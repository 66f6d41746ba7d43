#pragma once

namespace app {

// Fills the narrow interfaces through which a lower layer reports to a higher one (the stores' purchase
// reports to analytics). Called once at start-up, before the first scene loads.
void WireLayers();

}  // namespace app
