#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/routines/Routine.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// Takes pictures of the screen: the whole of it, a UI area, or the rectangle between two screen points.
// Each capture makes its texture at once and reads the screen at the end of the frame, once everything
// is drawn, then hands the texture to the callback. The read keeps inside the screen and the texture: an
// area partly off the screen gives its on-screen part at the texture's origin, one wholly off the screen
// an empty texture of its size.
class ScreenTaker final : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ScreenTaker";
    using ShotComplete = engine::Action<std::shared_ptr<engine::Texture2D>>;

    // The first one made in the run, while it lives.
    [[nodiscard]] static ScreenTaker* Instance();

    void CaptureScreen(ShotComplete onShotComplete, engine::TextureFormat format);
    // The area's corners are projected with the main camera; `camera` is not used.
    void CaptureRect(const engine::RectTransform& screenArea, ShotComplete onShotComplete,
                     engine::TextureFormat format, const engine::Camera* camera);
    // The area's corners are projected with `camera` (none: an overlay canvas).
    void CaptureRectPerspective(const engine::RectTransform& screenArea, ShotComplete onShotComplete,
                                engine::TextureFormat format, const engine::Camera* camera);
    // The screen rectangle between the points; `camera` is not used.
    void CaptureRect(engine::Vector2 screenMin, engine::Vector2 screenMax, ShotComplete onShotComplete,
                     engine::TextureFormat format, const engine::Camera* camera);

    // The last capture's.
    engine::Ref<const engine::RectTransform> area;
    engine::TextureFormat format = engine::TextureFormat::RGB24;
    ShotComplete onShotComplete;
    engine::Vector2 screenMin;
    engine::Vector2 screenMax;
    std::shared_ptr<engine::Texture2D> shot;

protected:
    void Awake() override;

private:
    void Log(std::string_view suffix) const;
    void Keep(ShotComplete callback, engine::TextureFormat textureFormat);
    // Makes the texture of the kept corners' size.
    void MakeShot();
    void ReadShot(const engine::Rect& source);
    void HandOn() const;
    void RectCapture(const engine::RectTransform& screenArea, const engine::Camera* projection);
    engine::Routine ScreenCapture();
    engine::Routine ReadRectAtEndOfFrame();
};
