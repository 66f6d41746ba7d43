#pragma once

#include "platform/engine/media/Media.h"

namespace media {

// Pictures through SDL2_image: any format it reads (PNG above all) in, PNG out.
class SdlImageCodec final : public engine::ImageCodec {
public:
    [[nodiscard]] std::optional<engine::PixelImage> Decode(std::span<const std::byte> bytes,
                                                           std::string& error) override;
    [[nodiscard]] std::vector<std::byte> EncodePng(const engine::PixelImage& image) override;
};

}  // namespace media
