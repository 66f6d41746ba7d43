#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Prefab.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/json/JsonFields.h"
#include "shell/locator/ZeniToolManager.h"

namespace engine {
class WebRequest;
}

namespace VoveVuzuruzad::Cheats {

// The QA console's manager, started by the locator. It keeps how often each server-validated code was
// redeemed on this device (sent back with each redemption), shows the console's menu button on a device a
// tester has marked, and keeps the save-snapshot files only on devices whose counts hold the snapshot
// access code: every other device loses them at start-up.
class CheatsManager final : public Quillmoss::CentrilizedManager::ZeniToolManager {
public:
    static constexpr std::string_view kFullTypeName = "VoveVuzuruzad.Cheats.CheatsManager";
    static constexpr std::string_view kMenuKey = "QA_MENU";
    static constexpr std::string_view kUsesKey = "CEMS";
    static constexpr std::string_view kRegisteredKey = "dUIToServer";

    // The game service's reply to a device registration.
    struct Response {
        std::int32_t success = 0;
        std::string reply;
        std::string message;
        std::int32_t id = 0;
        std::int32_t lastInsertedId = 0;

        ENGINE_JSON_FIELDS(Response, success, reply, message, id, lastInsertedId)
    };

    // Set by the designers.
    engine::Ref<engine::Transform> MenuToShow;
    // Its first child carries the button that opens the console.
    engine::Prefab menuButtonTemplate;
    std::int32_t timeToSnapshotDefault = 0;
    std::int32_t MaxDefault = 100;
    // The game's id on its web service, sent with every code redemption.
    std::int32_t idGame = 0;

    void Init() override;
    [[nodiscard]] std::string_view FullTypeName() const noexcept override { return kFullTypeName; }

    // How often the code was counted as used in this run's counts; 0 for one never counted.
    [[nodiscard]] static std::int32_t GetCheatUses(std::string_view name);
    // Counts one more use of the code and stores every count under "CEMS".
    void AddCheatUses(std::string_view name);

    // The device registration's reply: an accepted device, or one the service already knows, then sends
    // its identifier with each redemption. A failed request or an unreadable reply registers nothing.
    static void OnSusbcribedSuccess(engine::WebRequest& request);

    void ShowButtonInMenu();
    void HideButtonMenu();
    // The console itself comes with its popup; until then the button has nothing to open.
    void OpenCheatsMenu();

    [[nodiscard]] engine::GameObject* Menu() const noexcept { return menu_.Get(); }
    // Whether the snapshot system was switched on in this run.
    [[nodiscard]] static bool SnapshotsOn();

private:
    // The hook where the snapshot index is read and the periodic snapshots start; for now it makes the
    // folders the snapshots are kept in.
    static void SwitchSnapshotsOn();
    [[nodiscard]] static bool HoldsAccessCode();

    engine::Ref<engine::GameObject> menu_;
};

}  // namespace VoveVuzuruzad::Cheats
