/*
 * Defines a notification that can act after a delay: the caller fills a NotificationData and hands
 * it to Configure, which picks the timed step from the open mode. The popup shares ownership of
 * the handler, so it is still there when the wait ends.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/ui/Image.h"
#include "shell/popups/AlertPopup.h"

namespace Quillmoss::CentrilizedManager {

// Configure starts a timer for waitToAutoClose and waitToCloseByUserInput; the other two leave the
// accept button as it is.
enum class StoryAlertOpenMode : std::int32_t {
    wait = 0,
    waitToAutoClose = 10,
    waitToCloseByUserInput = 20,
    close = 30,
};

// Told when an auto-closing notification's time is up.
class IPopupHandler {
public:
    virtual ~IPopupHandler() = default;
    virtual void OnPopupFinish() = 0;

protected:
    // Copying is protected so that a handler can't be sliced through this base.
    IPopupHandler() = default;
    IPopupHandler(const IPopupHandler&) = default;
    IPopupHandler& operator=(const IPopupHandler&) = default;
};

struct NotificationData {
    std::string localizedText;
    std::shared_ptr<engine::Sprite> icon;
    // In seconds, and used only by the two timed modes.
    float waitTime = 0.0f;
    // May be null: an auto-close then just logs a warning when its time is up.
    std::shared_ptr<IPopupHandler> command;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

// An alert whose accept button can appear late, or which reports its own end to a handler.
class NotificationPopup : public AlertPopup {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.NotificationPopup";
    [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

    void Configure(const NotificationData& data);

    void SetIconRenderer(engine::Image* image) { iconRenderer_ = image; }
    [[nodiscard]] const std::shared_ptr<IPopupHandler>& CallerCommand() const noexcept {
        return callerCommand_;
    }

private:
    engine::Routine ShowAcceptButtonAfter(float seconds);
    engine::Routine FinishAfter(float seconds);
    void SetAcceptButtonShown(bool shown) const;

    engine::Ref<engine::Image> iconRenderer_;
    std::shared_ptr<IPopupHandler> callerCommand_;
};

}  // namespace Quillmoss::CentrilizedManager
