/*
 * Opens typefaces with SDL_ttf and hands them out as engine font faces that measure and render
 * single glyphs. The loader starts the library once and keeps a session handle; each face it opens
 * holds a copy of that handle, so a face may outlive its loader. The functions at the end build
 * the image codec and the font loader and install the pair into the engine.
 */
#include "platform/media/SdlFontLoader.h"

#include <SDL_ttf.h>
#include <stdexcept>

#include "platform/media/SdlImageCodec.h"
#include "platform/media/SdlSurface.h"

#ifndef RAILWICK_FONT_DIR
// Used only when the build does not define the folder itself.
#define RAILWICK_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace media {
namespace {

// One TTF_Init per holder, undone when the last holder goes.
std::shared_ptr<void> OpenSession() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    // The pointer is null, but a shared_ptr built with a deleter still counts its owners and runs
    // the deleter when the last one goes.
    return {nullptr, [](void*) { TTF_Quit(); }};
}

// Owns the font. The destructor body closes it before the session_ member is released, so the
// library is still running when TTF_CloseFont is called.
class SdlFontFace final : public engine::FontFace {
public:
    SdlFontFace(TTF_Font* font, std::shared_ptr<void> session) : font_(font), session_(std::move(session)) {}
    ~SdlFontFace() override { TTF_CloseFont(font_); }
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    [[nodiscard]] float Ascent() const override { return static_cast<float>(TTF_FontAscent(font_)); }
    // SDL_ttf gives the descent as a negative number below the baseline; a font with -5 reports 5
    // here.
    [[nodiscard]] float Descent() const override { return static_cast<float>(-TTF_FontDescent(font_)); }
    [[nodiscard]] float LineHeight() const override { return static_cast<float>(TTF_FontLineSkip(font_)); }

    [[nodiscard]] float Advance(char32_t codepoint) const override {
        int advance = 0;
        if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), nullptr, nullptr, nullptr, nullptr,
                               &advance) != 0) {
            return 0.0f;
        }
        return static_cast<float>(advance);
    }

    [[nodiscard]] Glyph Render(char32_t codepoint) const override {
        Glyph glyph;
        int minX = 0;
        int maxY = 0;
        int advance = 0;
        // If the metrics cannot be read, advance keeps its 0, the same answer as Advance gives.
        TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minX, nullptr, nullptr, &maxY, &advance);
        glyph.advance = static_cast<float>(advance);
        // The rendered glyph spans the font's whole line height from its ascent down, at the pen.
        SurfacePtr surface(
            TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255}));
        // A glyph that cannot be rendered or converted keeps its default image but still carries
        // its advance, so the pen moves on.
        if (surface) {
            if (auto image = ToPixelImage(*surface)) {
                glyph.image = std::move(*image);
            }
        }
        glyph.left = 0;
        // The image starts at the top of the line, so its first row lies one ascent above the
        // baseline for every glyph of the face.
        glyph.top = TTF_FontAscent(font_);
        return glyph;
    }

private:
    TTF_Font* font_;
    std::shared_ptr<void> session_;
};

}  // namespace

SdlFontLoader::SdlFontLoader() : session_(OpenSession()) {}

std::filesystem::path SdlFontLoader::FontFolder() {
    return RAILWICK_FONT_DIR;
}

std::shared_ptr<engine::FontFace> SdlFontLoader::Open(const std::filesystem::path& file, int pixelSize,
                                                      std::string& error) {
    // An absolute path is used as given; "A.ttf" becomes FontFolder() / "A.ttf".
    const std::filesystem::path path = file.is_absolute() ? file : FontFolder() / file;
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize);
    if (font == nullptr) {
        error = TTF_GetError();
        return nullptr;
    }
    return std::make_shared<SdlFontFace>(font, session_);
}

std::shared_ptr<engine::ImageCodec> MakeImageCodec() {
    return std::make_shared<SdlImageCodec>();
}

std::shared_ptr<engine::FontLoader> MakeFontLoader() {
    return std::make_shared<SdlFontLoader>();
}

void InstallMedia() {
    engine::Media::Install(MakeImageCodec(), MakeFontLoader());
}

}  // namespace media
