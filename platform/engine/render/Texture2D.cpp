/*
 * Stores a picture as four bytes a pixel, rows from the top, while callers address it from the
 * lower left; Offset converts between the two. RGB24 textures also hold an alpha byte, which
 * single-pixel reads ignore and MakeOpaque fills in before the whole buffer is handed out.
 * ReadPixels copies from the active render texture or, failing that, from the frame reader
 * installed in the run. None of the writers here bumps the version, so Apply has to follow them.
 */
#include "platform/engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/render/RenderTexture.h"

namespace engine {
namespace {

// Shares ownership of the reader, so the plain pointer from Installed stays good while this entry
// holds it.
struct InstalledFrameReader {
    std::shared_ptr<FrameReader> reader;
};

// A pixel's four bytes as one word, so copies and fills run a word at a time.
constexpr std::uint32_t kAlphaBits = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;

// Goes through memcpy because a byte pointer need not be aligned for a 32-bit read.
std::uint32_t Word(const std::uint8_t* pixel) {
    std::uint32_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

// Setting the alpha bits while copying saves a second pass over the row. kAlphaBits follows the
// machine's byte order, so the fourth byte in memory is the one set.
void CopyOpaque(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint32_t word = Word(from + i * 4) | kAlphaBits;
        std::memcpy(to + i * 4, &word, sizeof word);
    }
}

// Relies on the size being a multiple of 4, which every constructor ensures.
void FillWords(std::vector<std::uint8_t>& rgba, std::uint32_t word) {
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        std::memcpy(rgba.data() + at, &word, sizeof word);
    }
}

}  // namespace

// Sizes below 1 become 1, so there is at least one pixel and the clamps in GetPixel32 have a valid
// range.
Texture2D::Texture2D(int width, int height, std::string name)
    : Object(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : Texture2D(width, height, std::move(name)) {
    format_ = format;
    // The buffer starts as zeros, so the alpha bytes are still wrong for an opaque format until
    // MakeOpaque or a full overwrite sets them.
    alphaPending_ = format_ == TextureFormat::RGB24;
}

Texture2D::Texture2D(PixelImage image, std::string name)
    : Object(std::move(name)), width_(image.width), height_(image.height), rgba_(std::move(image.rgba)) {
    // A picture whose byte count does not match its size becomes one transparent black pixel. A 2
    // by 3 picture must bring 24 bytes.
    if (width_ < 1 || height_ < 1 || rgba_.size() != static_cast<std::size_t>(width_) * height_ * 4) {
        width_ = 1;
        height_ = 1;
        rgba_.assign(4, 0);
    }
}

// Does no range check, so callers clamp or test first. In an 8 by 4 texture, (2, 0) is on stored
// row 3 and gives (3 * 8 + 2) * 4 = 104.
std::size_t Texture2D::Offset(int x, int y) const {
    const int row = height_ - 1 - y;
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
           4;
}

// Can run from const readers because the bytes and the flag are mutable; once the flag is cleared,
// later calls return at once.
void Texture2D::MakeOpaque() const noexcept {
    if (!alphaPending_) {
        return;
    }
    for (std::size_t alpha = 3; alpha < rgba_.size(); alpha += 4) {
        rgba_[alpha] = 255;
    }
    alphaPending_ = false;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    const std::size_t at = Offset(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    // The stored alpha may still be 0 while alphaPending_ is set, so RGB24 answers 255 without
    // looking.
    const std::uint8_t alpha = format_ == TextureFormat::RGB24 ? std::uint8_t{255} : rgba_[at + 3];
    return {rgba_[at], rgba_[at + 1], rgba_[at + 2], alpha};
}

void Texture2D::SetPixel(int x, int y, const Color32& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    const std::size_t at = Offset(x, y);
    rgba_[at] = color.r;
    rgba_[at + 1] = color.g;
    rgba_[at + 2] = color.b;
    rgba_[at + 3] = format_ == TextureFormat::RGB24 ? std::uint8_t{255} : color.a;
}

Color32 Texture2D::Sample(float u, float v) const {
    // At width 4, u = 0.5 picks column 2, and u = 1 gives 4, which GetPixel32 clamps to 3.
    return GetPixel32(Mathf::FloorToInt(u * static_cast<float>(width_)),
                      Mathf::FloorToInt(v * static_cast<float>(height_)));
}

void Texture2D::Fill(const Color32& color) {
    const std::uint8_t alpha = format_ == TextureFormat::RGB24 ? std::uint8_t{255} : color.a;
    const std::array<std::uint8_t, 4> pixel{color.r, color.g, color.b, alpha};
    FillWords(rgba_, Word(pixel.data()));
    // Every alpha byte has just been written, so a later MakeOpaque has nothing left to do.
    alphaPending_ = false;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const FrameReader* reader = FrameReader::Installed();
    const RenderTexture* target = RenderTexture::Active();
    // An active render texture wins even when a frame reader is installed.
    const PixelImage* frame =
        target != nullptr ? &target->Picture() : (reader != nullptr ? reader->LastFrame() : nullptr);
    if (frame == nullptr) {
        Debug::LogWarning("Texture2D.ReadPixels: no frame has been drawn to read from");
        return;
    }
    // Inside the picture, then inside this texture from (destX, destY); copied a row at a time.
    int left = std::max(Mathf::RoundToInt(source.x), 0);
    int bottom = std::max(Mathf::RoundToInt(source.y), 0);
    const int right = std::min(Mathf::RoundToInt(source.XMax()), frame->width);
    const int top = std::min(Mathf::RoundToInt(source.YMax()), frame->height);
    // A negative destination drops the same number of source pixels, so the rest keeps its place:
    // left 10 with destX -3 reads from 13 and writes from 0.
    const int skipX = std::max(-destX, 0);
    const int skipY = std::max(-destY, 0);
    left += skipX;
    bottom += skipY;
    destX += skipX;
    destY += skipY;
    const int columns = std::min(right - left, width_ - destX);
    const int rows = std::min(top - bottom, height_ - destY);
    // A source or destination wholly outside its picture ends here with a count of zero or less.
    if (columns <= 0 || rows <= 0) {
        return;
    }
    // destX and destY are at least 0 by now, so the counts can equal the full size only when both
    // are 0.
    if (columns == width_ && rows == height_) {
        alphaPending_ = false;  // every pixel is written opaque below
    }
    const auto rowBytes = static_cast<std::size_t>(columns) * 4;
    for (int row = 0; row < rows; ++row) {
        const int y = bottom + row;
        // Both pictures store the top row first, so each step up in y moves one row back in both
        // buffers.
        const std::uint8_t* from = frame->rgba.data() + (static_cast<std::size_t>(frame->height - 1 - y) *
                                                             static_cast<std::size_t>(frame->width) +
                                                         static_cast<std::size_t>(left)) *
                                                            4;
        std::uint8_t* to = rgba_.data() + Offset(destX, destY + row);
        if (format_ == TextureFormat::RGB24) {
            CopyOpaque(from, to, static_cast<std::size_t>(columns));
        } else {
            std::copy_n(from, rowBytes, to);
        }
    }
}

std::vector<std::byte> Texture2D::EncodeToPNG() const {
    ImageCodec* codec = Media::Images();
    if (codec == nullptr) {
        Debug::LogError("Texture2D.EncodeToPNG: no image codec is installed");
        return {};
    }
    // ToImage fills in any pending alpha first, so an RGB24 texture is encoded opaque.
    return codec->EncodePng(ToImage());
}

void FrameReader::Install(std::shared_ptr<FrameReader> reader) {
    PerRun<InstalledFrameReader>().reader = std::move(reader);
}

FrameReader* FrameReader::Installed() {
    const auto* installed = FindPerRun<InstalledFrameReader>();
    return installed != nullptr ? installed->reader.get() : nullptr;
}

}  // namespace engine
