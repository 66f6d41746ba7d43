#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

// Takes a screenshot to share: some objects are hidden or shown and some groups made transparent for
// the shot, the flash goes off, everything is put back, and the picture goes to the share sheet with one
// of the localized screen messages and the default share text. Entries of the lists that are gone are
// skipped.
class BFDTakeScreenshotAndShare final : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "BFDTakeScreenshotAndShare";
    static constexpr int kRenderTextureDepth = 100;

    std::vector<engine::Ref<engine::GameObject>> goToHide;
    std::vector<engine::Ref<engine::GameObject>> goToShow;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasToHide;
    engine::Ref<engine::RectTransform> screeenShotArea;
    std::string toShare;
    std::vector<std::string> messagesScreen;
    std::vector<std::string> messagesDiary;
    engine::Ref<engine::CanvasGroup> toDisableAtEnd;
    engine::Ref<engine::Camera> screenshotCamera;
    engine::Ref<engine::Camera> mainCamera;
    std::shared_ptr<engine::RenderTexture> renderTexture;

    // The whole screen.
    void TakeScreenshot();
    // The screenshot area, projected with the main camera.
    void TakeRectScreenshot();
    // What the screenshot camera sees, drawn into a texture of its pixel size.
    void TakeSecondCameraScreenShot();
    // The capture's callback: flash, put back, share.
    void ImageTaken(std::shared_ptr<engine::Texture2D> screenshot);

protected:
    void Start() override;

private:
    void Log(std::string_view suffix) const;
    // The full-screen shot logs its steps; the rectangle shot does not.
    void PrepareShot(bool logSteps);
    void UndoShot();
    [[nodiscard]] std::string Message() const;
    engine::Routine ImageTakenCo(std::shared_ptr<engine::Texture2D> screenshot);
    engine::Routine SecondCameraTakenCo(int width, int height);
    void ReleaseRenderTexture();
};
