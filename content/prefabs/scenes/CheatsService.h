#pragma once

class Zeni;

namespace content {

// The main scene's QA cheats manager, handed to the locator.
void AddCheatsManager(Zeni& zeni);

}  // namespace content
