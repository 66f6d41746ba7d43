#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/media/Media.h"

namespace media {

// Typefaces through SDL2_ttf. A relative file name is looked up in the system's DejaVu folder found
// when the build was configured. The library stays initialised while the loader or a face it opened lives.
class SdlFontLoader final : public engine::FontLoader {
public:
    SdlFontLoader();
    [[nodiscard]] std::shared_ptr<engine::FontFace> Open(const std::filesystem::path& file, int pixelSize,
                                                         std::string& error) override;
    [[nodiscard]] static std::filesystem::path FontFolder();

private:
    std::shared_ptr<void> session_;
};

// The decoders of this library, ready to install: Media::Install(Images(), Fonts()).
[[nodiscard]] std::shared_ptr<engine::ImageCodec> MakeImageCodec();
[[nodiscard]] std::shared_ptr<engine::FontLoader> MakeFontLoader();
// Installs both into the running engine.
void InstallMedia();

}  // namespace media
