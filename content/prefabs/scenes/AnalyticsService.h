#pragma once

class Zeni;

namespace content {

// The main scene's reporting: the analytics manager (it starts the analytics at its creation), the session
// counter and the analytics' tool manager, handed to the locator.
void AddAnalytics(Zeni& zeni);

}  // namespace content
