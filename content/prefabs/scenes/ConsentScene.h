#pragma once

namespace engine {
class Scene;
}

namespace content {

// The consent loader scene: the privacy notice and the age gate, shown before the next scene opens while
// they are not yet answered.
void BuildConsentScene(engine::Scene scene);

}  // namespace content
