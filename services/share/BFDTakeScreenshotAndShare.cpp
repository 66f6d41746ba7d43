/*
 * Takes a picture and shares it with a text from Message, which draws on what Start loaded. The
 * full-screen and rectangle shots change the scene through PrepareShot and leave the capture to
 * ScreenTaker, whose callback ImageTaken starts a routine that flashes, calls UndoShot and shares.
 * The second-camera shot leaves the hide and show lists alone: it draws into its own render
 * texture, flashes, reads the pixels back, shares them and releases the texture.
 */
#include "services/share/BFDTakeScreenshotAndShare.h"

#include <cstdlib>
#include <fmt/format.h>

#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Waits.h"
#include "services/share/ComponentText.h"
#include "services/share/FlashEffect.h"
#include "services/share/ScreenTaker.h"
#include "services/share/SocialShareState.h"
#include "shell/localization/Localization.h"
#include "state/keys/KeysFile.h"

namespace {

constexpr int kScreenMessages = 5;
constexpr int kDiaryMessages = 3;

// Keys are numbered from 1, so a count of 5 reads "Share_Screen_1" to "Share_Screen_5"; raising a
// count needs a localized text for the new number.
std::vector<std::string> LocalizedTexts(std::string_view keyStem, int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number) {
        texts.push_back(Lexmere::Localization::Get(fmt::format("{}{}", keyStem, number)));
    }
    return texts;
}

template <class T, class Apply>
void ForEachPresent(const std::vector<engine::Ref<T>>& entries, Apply apply) {
    for (const auto& entry : entries) {
        if (T* present = entry.Get()) {
            apply(*present);
        }
    }
}

// The flash, when the scene has one.
engine::Routine Flash() {
    if (FlashEffect* flash = FlashEffect::Instance()) {
        co_await flash->MakeFlashCo();
    }
}

}  // namespace

void BFDTakeScreenshotAndShare::Start() {
    messagesScreen = LocalizedTexts("Share_Screen_", kScreenMessages);
    messagesDiary = LocalizedTexts("Share_Diary_", kDiaryMessages);
    toShare = std::string(VoveVuzuruzad::KeysFile::DefaultShareText);
    mainCamera = engine::Camera::Main();
}

void BFDTakeScreenshotAndShare::Log(std::string_view suffix) const {
    ShareLog::Step(*this, kTypeName, suffix);
}

// Hiding comes before showing, so an object in both lists is visible in the shot; UndoShot keeps
// the same order and leaves it hidden.
void BFDTakeScreenshotAndShare::PrepareShot(bool logSteps) {
    const auto step = [this, logSteps](std::string_view suffix) {
        if (logSteps) {
            Log(suffix);
        }
    };
    ForEachPresent(goToHide, [](engine::GameObject& object) { object.SetActive(false); });
    step("-TakeScreenshot B");
    ForEachPresent(goToShow, [](engine::GameObject& object) { object.SetActive(true); });
    step("-TakeScreenshot C");
    ForEachPresent(canvasToHide, [](engine::CanvasGroup& group) {
        group.SetAlpha(0.0f);
        group.SetInteractable(false);
    });
    step("-TakeScreenshot D");
    step("-TakeScreenshot E");
}

// Sets fixed states, not remembered ones: what goToHide lists ends active, what goToShow lists
// ends inactive, and the groups end opaque and interactable, whatever they were before. The lists
// should therefore hold only objects whose normal state is that one.
void BFDTakeScreenshotAndShare::UndoShot() {
    ForEachPresent(goToHide, [](engine::GameObject& object) { object.SetActive(true); });
    ForEachPresent(goToShow, [](engine::GameObject& object) { object.SetActive(false); });
    ForEachPresent(canvasToHide, [](engine::CanvasGroup& group) {
        group.SetAlpha(1.0f);
        group.SetInteractable(true);
    });
}

// The empty list is tested first because it has no element to index; the text is then a space
// followed by toShare.
std::string BFDTakeScreenshotAndShare::Message() const {
    const std::string drawn = messagesScreen.empty()
                                  ? std::string()
                                  : messagesScreen[static_cast<std::size_t>(
                                        engine::Random::Range(0, static_cast<int>(messagesScreen.size())))];
    return drawn + " " + toShare;
}

void BFDTakeScreenshotAndShare::TakeScreenshot() {
    Log("-TakeScreenshot A");
    PrepareShot(true);
    if (ScreenTaker* taker = ScreenTaker::Instance()) {
        taker->CaptureScreen(ScreenTaker::ShotComplete::Bind(this, &BFDTakeScreenshotAndShare::ImageTaken),
                             engine::TextureFormat::RGB24);
    }
}

void BFDTakeScreenshotAndShare::TakeRectScreenshot() {
    PrepareShot(false);
    ScreenTaker* taker = ScreenTaker::Instance();
    if (taker != nullptr && screeenShotArea) {
        taker->CaptureRect(*screeenShotArea,
                           ScreenTaker::ShotComplete::Bind(this, &BFDTakeScreenshotAndShare::ImageTaken),
                           engine::TextureFormat::RGB24, mainCamera.Get());
    }
}

void BFDTakeScreenshotAndShare::ImageTaken(std::shared_ptr<engine::Texture2D> screenshot) {
    Log("-ImageTaken");
    StartRoutine(ImageTakenCo(std::move(screenshot)));
}

// The pixels are already read, so the flash cannot show in them. The texture is taken by value so
// that this routine keeps it alive across the wait.
engine::Routine BFDTakeScreenshotAndShare::ImageTakenCo(std::shared_ptr<engine::Texture2D> screenshot) {
    Log("-ImageTakenCo A");
    co_await Flash();
    Log("-ImageTakenCo B");
    UndoShot();
    SocialShareState::ShareMedia(Message(), *screenshot, toDisableAtEnd.Get());
}

void BFDTakeScreenshotAndShare::TakeSecondCameraScreenShot() {
    Log("-TakeSecondCameraScreenShot");
    engine::Camera* camera = screenshotCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // The size is read before the camera gets its new target and is passed on to the routine, so
    // the render texture, the screenshot and the rectangle read all agree.
    const int width = camera->PixelWidth();
    const int height = camera->PixelHeight();
    camera->GetGameObject().SetActive(true);
    renderTexture =
        std::make_shared<engine::RenderTexture>(width, height, kRenderTextureDepth, "ScreenshotTarget");
    camera->SetTargetTexture(renderTexture.get());
    camera->SetOrthographicSize(static_cast<float>(std::abs(height)));
    StartRoutine(SecondCameraTakenCo(width, height));
}

engine::Routine BFDTakeScreenshotAndShare::SecondCameraTakenCo(int width, int height) {
    Log("-SecondCameraTakenCo A");
    co_await Flash();
    co_await engine::WaitForEndOfFrame{};
    Log("-SecondCameraTakenCo B");
    // The flash is out and the frame is drawn by now. ReadPixels copies from the active render
    // target, so the camera's texture has to be made active first.
    engine::RenderTexture::SetActive(renderTexture.get());
    auto screenshot =
        std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24, "Screenshot");
    screenshot->ReadPixels({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    screenshot->Apply();
    Log("-SecondCameraTakenCo C");
    Log("-SecondCameraTakenCo D");
    SocialShareState::ShareMedia(Message(), *screenshot);
    Log("-SecondCameraTakenCo E");
    // The render texture may go only now that its pixels are copied into the screenshot.
    ReleaseRenderTexture();
    if (engine::Camera* camera = screenshotCamera.Get()) {
        camera->SetEnabled(false);
    }
    if (engine::Camera* camera = mainCamera.Get()) {
        camera->SetEnabled(true);
    }
}

// Nothing may draw into or read from the texture once it is gone: the screen becomes the active target
// again and the camera draws to the screen.
void BFDTakeScreenshotAndShare::ReleaseRenderTexture() {
    // Another target made active meanwhile is left alone.
    if (engine::RenderTexture::Active() == renderTexture.get()) {
        engine::RenderTexture::SetActive(nullptr);
    }
    if (engine::Camera* camera = screenshotCamera.Get()) {
        camera->SetTargetTexture(nullptr);
    }
    renderTexture.reset();
}
