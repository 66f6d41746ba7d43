#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/routines/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// Links and pictures named by the downloaded catalogue, which anyone on the way could have written:
// only http and https pictures are fetched, and only the link schemes of the web services' settings
// are opened; anything else is logged and ignored.
namespace CatalogueLinks {

[[nodiscard]] bool IsFetchablePicture(std::string_view url);
// Opens the link when its scheme is allowed.
void Open(std::string_view url);
// The store page of the game for this platform: "androidLink" on Android, "iOSLink" elsewhere.
[[nodiscard]] bool OnAndroid();

// A picture made from downloaded bytes: the whole texture, pivot at the centre; null when the bytes are
// not a picture.
[[nodiscard]] std::shared_ptr<engine::Sprite> SpriteFromBytes(std::string_view bytes);

// Fetches the picture at `url` and shows it on `image` (when it is still there), enabling the image
// when `enable`. A failed fetch shows nothing new: its error body is never decoded.
[[nodiscard]] engine::Routine ShowPicture(std::string url, engine::Image* image, bool enable);

}  // namespace CatalogueLinks
