#pragma once

#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/media/Media.h"

namespace engine {

// A picture a camera draws into instead of the screen (see Camera::SetTargetTexture). The front end
// paints the camera there at each frame's render; without a front end it stays black. While a render
// texture is the active one, Texture2D::ReadPixels reads from it instead of the screen.
class RenderTexture final : public Object {
public:
    // Sizes below 1 pixel are raised to 1; the depth buffer's bits are only kept.
    RenderTexture(int width, int height, int depth, std::string name = {});

    [[nodiscard]] int Width() const noexcept { return picture_.width; }
    [[nodiscard]] int Height() const noexcept { return picture_.height; }
    [[nodiscard]] int Depth() const noexcept { return depth_; }
    // What its camera drew last, rows from the top.
    [[nodiscard]] const PixelImage& Picture() const noexcept { return picture_; }
    // Takes a picture of this texture's size; another size is ignored.
    void SetPicture(PixelImage picture);

    // The run's active render texture; none (the screen) by default and once it is destroyed.
    [[nodiscard]] static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

private:
    PixelImage picture_;
    int depth_;
};

}  // namespace engine
