/*
 * Runs the engine's picture, input and screenshots on an SDL window. Open starts SDL, makes the
 * window, renderer and painter, then installs the object as the engine's frame reader and adds a
 * render hook. From then on control comes in two ways: the owner calls PumpEvents, which feeds
 * SDL's events to the engine, and the engine's hook calls Draw, which paints the target cameras,
 * then the frame, and keeps a copy of its pixels. SaveScreenshot and LastFrame use that copy, so
 * they need at least one drawn frame.
 */
#include "platform/desktop/FrontEnd.h"

#include <SDL.h>
#include <fstream>

#include "platform/desktop/DrawListPainter.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/KeyMapping.h"
#include "platform/desktop/SdlHandles.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/media/Media.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/Screen.h"
#include "platform/media/SdlFontLoader.h"

namespace desktop {

// SDL's video side for as long as the front end lives.
class VideoSession {
public:
    VideoSession() = default;
    ~VideoSession() {
        // SDL counts the starts of its subsystems, so only a start that succeeded may be matched
        // by a quit.
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
    bool Start() { return started_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }

private:
    bool started_ = false;
};

class FrontEnd::Impl final : public engine::FrameReader {
public:
    Impl(engine::Engine& engine, FrontEndOptions options) : engine_(engine), options_(std::move(options)) {}
    ~Impl() override {
        // The hook holds a bare pointer to this object and must go before the members do. An id of
        // 0 means Open never got as far as adding it.
        if (hook_ != 0) {
            engine_.RemoveRenderHook(hook_);
        }
        SDL_StopTextInput();
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // `self` is this object, shared with the engine as its frame reader.
    bool Open(const std::shared_ptr<Impl>& self, std::string& error);
    void PumpEvents();
    void Draw();
    bool SaveScreenshot(const std::filesystem::path& file) const;
    [[nodiscard]] const engine::PixelImage* LastFrame() const override {
        // Null until the first Draw has finished, so a reader never gets an empty picture.
        return frames_ > 0 ? &lastFrame_ : nullptr;
    }
    [[nodiscard]] int FramesDrawn() const noexcept { return frames_; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void ReportSize();
    void ReadFrame();
    void PaintTargetCameras();
    [[nodiscard]] engine::Vector2 ToScreen(int x, int y) const;

    engine::Engine& engine_;
    FrontEndOptions options_;
    // Members are destroyed in reverse order: the painter with its textures, then the renderer,
    // the window, and SDL's video last. Moving these lines would free SDL objects after what they
    // depend on.
    VideoSession video_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<DrawListPainter> painter_;
    std::optional<InputScript> script_;
    engine::RenderHooks::Id hook_ = 0;
    engine::PixelImage lastFrame_;
    int frames_ = 0;
    // Counts PumpEvents calls, the clock by which the input script is played.
    long pumped_ = 0;
};

bool FrontEnd::Impl::Open(const std::shared_ptr<Impl>& self, std::string& error) {
    // The script is loaded before SDL starts, so a bad one fails without a window ever opening.
    if (!options_.inputScript.empty()) {
        script_ = InputScript::Load(options_.inputScript, error);
        if (!script_) {
            return false;
        }
    }
    if (options_.headless) {
        // SDL reads the driver hints when it starts, so they must be set before that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (!video_.Start()) {
        error = std::string("no display is available (") + SDL_GetError() + ")";
        return false;
    }
    // SDL falls back to its off-screen drivers when nothing else starts; a windowed run needs a screen.
    if (const std::string driver = SDL_GetCurrentVideoDriver();
        !options_.headless && (driver == "offscreen" || driver == "dummy")) {
        error = "no display is available (SDL found only its '" + driver + "' video driver)";
        return false;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, flags));
    if (!window_) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return false;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, options_.headless ? SDL_RENDERER_SOFTWARE : 0));
    // A windowed run first lets SDL choose a renderer and falls back to software. A headless run
    // has already asked for software, so it gets no second try.
    if (!renderer_ && !options_.headless) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        error = std::string("no renderer could be made (") + SDL_GetError() + ")";
        return false;
    }
    // Geometry without a texture takes the renderer's blend mode, so this is what lets plain
    // coloured shapes be see-through.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<DrawListPainter>(*renderer_);
    // Nothing below can fail, so a failed Open leaves no frame reader or hook behind in the
    // engine.
    media::InstallMedia();
    engine::FrameReader::Install(self);
    // The engine needs the screen size before the first frame and before any pointer position is
    // converted.
    ReportSize();
    SDL_StartTextInput();
    hook_ = engine_.AddRenderHook([this] { Draw(); });
    return true;
}

void FrontEnd::Impl::ReportSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    engine::Screen::SetResolution(width, height);
}

// SDL counts y from the top and the engine from the bottom: on a 600 high screen, y 100 becomes
// 500.
engine::Vector2 FrontEnd::Impl::ToScreen(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(engine::Screen::Height() - y)};
}

void FrontEnd::Impl::PumpEvents() {
    if (script_) {
        const Uint32 window = SDL_GetWindowID(window_.get());
        // Scripted events go through SDL's own queue, so they take the same path as real ones.
        // They are pushed before the polling below and so are handled in this same call; the first
        // call plays step 0.
        for (SDL_Event event : script_->EventsAt(pumped_)) {
            event.key.windowID = window;  // the same place in every event kind that has a window
            SDL_PushEvent(&event);
        }
    }
    ++pumped_;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void FrontEnd::Impl::Handle(const SDL_Event& event) {
    engine::InputState& input = engine_.GetInput();
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEMOTION:
            input.FeedPointerPosition(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ToPointerButton(event.button.button)) {
                // The position goes in before the button, so the press lands where it happened
                // even if no motion event came first.
                input.FeedPointerPosition(ToScreen(event.button.x, event.button.y));
                input.FeedPointerButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            input.FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped; the engine gets one press and one release.
            if (event.key.repeat == 0) {
                if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 &&
                    !options_.screenshotFolder.empty()) {
                    // Writes the last finished frame, not the one in progress, and names the file
                    // by the count of frames drawn.
                    SaveScreenshot(options_.screenshotFolder /
                                   ("screenshot-" + std::to_string(frames_) + ".png"));
                }
                if (const engine::KeyCode key = ToEngineKey(event.key.keysym.sym);
                    key != engine::KeyCode::None) {
                    input.FeedKey(key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        case SDL_TEXTINPUT:
            // Typed text arrives apart from the keys, since one character may take several keys or
            // depend on the keyboard layout.
            input.FeedText(event.text.text);
            break;
        default:
            break;
    }
}

void FrontEnd::Impl::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine_.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            engine_.SetPaused(false);
            break;
        // SDL sends this for changes made by the user and by the program alike.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ReportSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine_.Quit();
            break;
        default:
            break;
    }
}

// Each camera that draws into a render texture is painted alone first, and its pixel rectangle kept as
// the texture's picture; the frame itself is painted over it.
void FrontEnd::Impl::PaintTargetCameras() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    for (const engine::Camera* camera : engine::Camera::AllCameras()) {
        engine::RenderTexture* target = camera->TargetTexture();
        if (target == nullptr) {
            continue;
        }
        engine::DrawList list;
        engine::BuildTargetDrawList(*camera, list);
        // Painting clears the whole output, so one camera's picture does not show through in the
        // next, or in the frame.
        painter_->Paint(list);
        const engine::Rect pixels = camera->PixelRect();
        // The camera's rectangle starts at its lower left, while SDL wants the top edge: with an
        // output 600 high, a rectangle at y 100 and a target 200 high, the top is 600 - 100 - 200
        // = 300. The size is the target's, not the camera's.
        const SDL_Rect area{static_cast<int>(pixels.x),
                            height - static_cast<int>(pixels.y) - target->Height(), target->Width(),
                            target->Height()};
        // The pixels are read from the output itself, so the area must lie wholly inside it. A
        // camera skipped here leaves its texture with the picture it had.
        if (area.x < 0 || area.y < 0 || area.x + area.w > width || area.y + area.h > height) {
            engine::Debug::LogWarning(
                "A render texture larger than its camera's view on screen is not painted");
            continue;
        }
        engine::PixelImage picture{target->Width(), target->Height(), {}};
        picture.rgba.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4);
        SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), area.w * 4);
        target->SetPicture(std::move(picture));
    }
}

void FrontEnd::Impl::Draw() {
    PaintTargetCameras();
    painter_->Paint(engine::FrameDrawList::Last());
    // The frame must be read before it is presented, because the back buffer's content is
    // undefined afterwards. The count rises last, so it covers only frames whose pixels are kept.
    ReadFrame();
    SDL_RenderPresent(renderer_.get());
    ++frames_;
}

void FrontEnd::Impl::ReadFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    lastFrame_.width = width;
    lastFrame_.height = height;
    // Four bytes a pixel: an 800 by 600 frame takes 1,920,000 bytes, copied on every draw. The
    // buffer is kept between frames, so it grows only when the output does.
    lastFrame_.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_.rgba.data(), width * 4);
}

bool FrontEnd::Impl::SaveScreenshot(const std::filesystem::path& file) const {
    engine::ImageCodec* codec = engine::Media::Images();
    if (frames_ == 0 || codec == nullptr) {
        engine::Debug::LogError("Screenshot: no frame has been drawn to write to " + file.string());
        return false;
    }
    const std::vector<std::byte> png = codec->EncodePng(lastFrame_);
    std::error_code ignored;
    if (file.has_parent_path()) {
        // An error here needs no check of its own: without the folder the file does not open, and
        // the stream test below reports it.
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        engine::Debug::LogError("Screenshot: cannot write " + file.string());
        return false;
    }
    engine::Debug::Log("Screenshot written to " + file.string());
    return true;
}

std::unique_ptr<FrontEnd> FrontEnd::Open(engine::Engine& engine, const FrontEndOptions& options,
                                         std::string& error) {
    auto impl = std::make_shared<Impl>(engine, options);
    // On failure the only owner goes out of scope here and closes whatever was opened; the error
    // text tells the caller why.
    if (!impl->Open(impl, error)) {
        return nullptr;
    }
    return std::unique_ptr<FrontEnd>(new FrontEnd(std::move(impl)));
}

FrontEnd::FrontEnd(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

FrontEnd::~FrontEnd() {
    // The engine shares ownership of the Impl as its frame reader, so it must let go for the
    // window to close and the hook to be removed. A reader installed since by someone else is left
    // in place.
    if (engine::FrameReader::Installed() == impl_.get()) {
        engine::FrameReader::Install(nullptr);
    }
}

std::string FrontEnd::InputScriptHelp() {
    return InputScript::Help();
}

void FrontEnd::PumpEvents() {
    impl_->PumpEvents();
}

bool FrontEnd::SaveScreenshot(const std::filesystem::path& file) const {
    return impl_->SaveScreenshot(file);
}

int FrontEnd::FramesDrawn() const noexcept {
    return impl_->FramesDrawn();
}

}  // namespace desktop
