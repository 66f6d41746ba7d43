#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/media/Media.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// How a texture keeps its pixels. RGB24 has no alpha: every pixel reads opaque.
enum class TextureFormat { RGBA32, RGB24 };

// A picture in memory. Pixels are addressed from the lower left (x right, y up), as the engine does;
// writes take effect on screen after Apply, which bumps the version the front end's cache watches.
// Textures have no mipmaps.
class Texture2D final : public Object {
public:
    Texture2D(int width, int height, std::string name = {});
    Texture2D(int width, int height, TextureFormat format, std::string name = {});
    // Takes a decoded picture (rows from the top).
    Texture2D(PixelImage image, std::string name);

    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }
    [[nodiscard]] TextureFormat Format() const noexcept { return format_; }
    [[nodiscard]] FilterMode GetFilterMode() const noexcept { return filterMode_; }
    void SetFilterMode(FilterMode mode) noexcept { filterMode_ = mode; }

    // Outside the texture a read clamps to the edge and a write does nothing.
    [[nodiscard]] Color32 GetPixel32(int x, int y) const;
    [[nodiscard]] Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
    void SetPixel(int x, int y, const Color32& color);
    // The pixel nearest to texture coordinates (0..1 from the lower left).
    [[nodiscard]] Color32 Sample(float u, float v) const;
    void Fill(const Color32& color);
    void Apply() noexcept { ++version_; }
    [[nodiscard]] std::uint64_t Version() const noexcept { return version_; }

    // Copies the last frame the front end drew (or the active render texture's picture), from `source`
    // (pixels from the lower left, rounded, clamped to the picture and to this texture), to (destX, destY).
    // Without a front end that can read its frame the texture is left as it was and a warning is logged.
    // Apply afterwards to show it.
    void ReadPixels(const Rect& source, int destX, int destY);

    // The picture as the front end and the encoder take it (rows from the top).
    [[nodiscard]] const std::vector<std::uint8_t>& TopDownRgba() const noexcept {
        MakeOpaque();
        return rgba_;
    }
    [[nodiscard]] PixelImage ToImage() const { return {width_, height_, TopDownRgba()}; }
    // PNG bytes through the installed codec; empty without one.
    [[nodiscard]] std::vector<std::byte> EncodeToPNG() const;

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const;
    // A new RGB24 texture is black; its alpha bytes are set only when the pixels are first handed out
    // whole, so a capture that covers the texture writes each byte once.
    void MakeOpaque() const noexcept;

    int width_;
    int height_;
    TextureFormat format_ = TextureFormat::RGBA32;
    mutable std::vector<std::uint8_t> rgba_;
    mutable bool alphaPending_ = false;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::uint64_t version_ = 1;
};

// What the front end offers to read its last drawn frame; installed by it into the run.
class FrameReader {
public:
    virtual ~FrameReader() = default;
    // The last frame drawn, rows from the top; none before the first frame.
    [[nodiscard]] virtual const PixelImage* LastFrame() const = 0;

    static void Install(std::shared_ptr<FrameReader> reader);
    [[nodiscard]] static FrameReader* Installed();
};

}  // namespace engine
