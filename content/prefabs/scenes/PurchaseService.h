#pragma once

class Zeni;

namespace content {

// The main scene's purchase manager with its store manager on the same object, handed to the locator.
void AddIAPManager(Zeni& zeni);

}  // namespace content
