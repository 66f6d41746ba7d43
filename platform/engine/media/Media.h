#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pixels as the engine keeps them: rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes and encodes pictures. The media library fills it; the engine never decodes itself.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // None, with the reason in `error`, when the bytes are not a picture it can read.
    [[nodiscard]] virtual std::optional<PixelImage> Decode(std::span<const std::byte> bytes,
                                                           std::string& error) = 0;
    [[nodiscard]] virtual std::vector<std::byte> EncodePng(const PixelImage& image) = 0;
};

// A typeface opened at one pixel size.
class FontFace {
public:
    virtual ~FontFace() = default;
    struct Glyph {
        float advance = 0.0f;
        // The glyph's picture (white, coverage in alpha) and where it sits from the pen on the baseline:
        // `left` to its left edge, `top` up to its top edge.
        PixelImage image;
        int left = 0;
        int top = 0;
    };
    [[nodiscard]] virtual float Ascent() const = 0;
    [[nodiscard]] virtual float Descent() const = 0;  // below the baseline, positive
    [[nodiscard]] virtual float LineHeight() const = 0;
    [[nodiscard]] virtual float Advance(char32_t codepoint) const = 0;
    [[nodiscard]] virtual Glyph Render(char32_t codepoint) const = 0;
};

// Opens font files. A bold or italic style is drawn by the face file the font asset names for it.
class FontLoader {
public:
    virtual ~FontLoader() = default;
    // None, with the reason in `error`, when the file cannot be opened as a font.
    [[nodiscard]] virtual std::shared_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize,
                                                         std::string& error) = 0;
};

// The decoders of this run, installed at start-up by whoever owns the media library (the app, a test).
// Without them pictures load as placeholders and text is measured by a fixed-pitch stand-in face.
class Media {
public:
    Media() = delete;

    static void Install(std::shared_ptr<ImageCodec> images, std::shared_ptr<FontLoader> fonts);
    [[nodiscard]] static ImageCodec* Images();
    [[nodiscard]] static FontLoader* Fonts();
};

}  // namespace engine
