#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A title drawn as a picture: a second after it starts it shows the first of its sprites, or hides the
// picture when there is none.
class LocalizedTittle final : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 1.0;

    engine::Ref<engine::Image> picture;
    std::vector<std::shared_ptr<engine::Sprite>> Tittles;

    void DrawTittle();

protected:
    void Start() override;

private:
    engine::Routine DrawAfterDelay();
};
