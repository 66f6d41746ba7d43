/*
 * Counts redeemed codes and decides from those counts whether this device may keep save snapshots.
 * The counts live in per-run state, are loaded from PlayerPrefs by Init, and are written back
 * whole by each AddCheatUses. Both methods look for the access code once the counts are up to
 * date, and the snapshotIndexLoaded flag keeps them from switching snapshots on twice in a run.
 * The remaining methods manage the menu button and record the outcome of a device registration.
 */
#include "qa/cheats/CheatsManager.h"

#include <functional>
#include <map>
#include <utility>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/Instantiate.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/net/WebRequest.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/ui/controls/Button.h"
#include "qa/cheats/CheatsSettings.h"
#include "qa/cheats/snapshots/SnapshotFolders.h"
#include "shell/locator/Zeni.h"

namespace VoveVuzuruzad::Cheats {
namespace {

using engine::PlayerPrefs;

struct CheatUsesRunState {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string for each lookup.
    std::map<std::string, std::int32_t, std::less<>> cheats;
    bool snapshotIndexLoaded = false;
};

CheatUsesRunState& RunState() {
    return engine::PerRun<CheatUsesRunState>();
}

// The stored counts; a text or member that does not read is logged and left out.
std::map<std::string, std::int32_t, std::less<>> ReadUses(std::string_view text) {
    std::map<std::string, std::int32_t, std::less<>> uses;
    const auto document = engine::ParseJson(text, "The cheat-use counts");
    if (!document) {
        return uses;
    }
    if (!document->is_object()) {
        engine::Debug::LogError("The cheat-use counts are not a JSON object; no code counts as used");
        return uses;
    }
    for (const auto& [code, count] : document->items()) {
        // The type test comes before the 64-bit read, and the range test before the narrowing
        // cast. A count of 3 is kept, while 2.5, "3" and 3000000000, which exceeds the 32-bit
        // maximum of 2147483647, are left out without losing the other codes.
        if (!count.is_number_integer() || !std::in_range<std::int32_t>(count.get<std::int64_t>())) {
            engine::Debug::LogError("A cheat-use count is not a whole number; it was left out");
            continue;
        }
        uses.emplace(code, static_cast<std::int32_t>(count.get<std::int64_t>()));
    }
    return uses;
}

std::string WriteUses(const std::map<std::string, std::int32_t, std::less<>>& uses) {
    engine::Json document = engine::Json::object();
    for (const auto& [code, count] : uses) {
        document[code] = count;
    }
    return document.dump();
}

}  // namespace

void CheatsManager::Init() {
    // The stored value must equal this device's own identifier, so preferences carried to another
    // device show no button there. The test of menu_ keeps a repeated Init from adding a second
    // button.
    if (PlayerPrefs::HasKey(kMenuKey) &&
        PlayerPrefs::GetString(kMenuKey) == engine::SystemInfo::DeviceUniqueIdentifier() &&
        menu_ == nullptr) {
        ShowButtonInMenu();
    }
    // The counts must be loaded before HoldsAccessCode searches them; in the reverse order a
    // device that holds the code would seem not to, and its snapshots would be deleted below.
    if (PlayerPrefs::HasKey(kUsesKey)) {
        RunState().cheats = ReadUses(PlayerPrefs::GetString(kUsesKey));
    }
    if (HoldsAccessCode()) {
        if (!RunState().snapshotIndexLoaded) {
            SwitchSnapshotsOn();
        }
    } else {
        // Missing settings lead here too, because HoldsAccessCode is false when the access code is
        // empty.
        SnapshotFolders::Delete();
    }
}

std::int32_t CheatsManager::GetCheatUses(std::string_view name) {
    const CheatUsesRunState* state = engine::FindPerRun<CheatUsesRunState>();
    if (state == nullptr) {
        return 0;
    }
    const auto found = state->cheats.find(name);
    return found != state->cheats.end() ? found->second : 0;
}

void CheatsManager::AddCheatUses(std::string_view name) {
    auto& cheats = RunState().cheats;
    const auto found = cheats.find(name);
    if (found != cheats.end()) {
        ++found->second;
    } else {
        cheats.emplace(std::string(name), 1);
    }
    std::string stored = WriteUses(cheats);
    // The code just counted may be the access code itself, so snapshots come on at once instead of
    // waiting for the next Init.
    if (HoldsAccessCode() && !RunState().snapshotIndexLoaded) {
        SwitchSnapshotsOn();
    }
    PlayerPrefs::SetString(kUsesKey, std::move(stored));
}

void CheatsManager::OnSusbcribedSuccess(engine::WebRequest& request) {
    if (request.Result() != engine::WebRequestResult::Success) {
        engine::Debug::LogError("The device registration failed: " + request.Error().value_or("no reply"));
        engine::Debug::Log("Not subscribed");
        return;
    }
    engine::Debug::Log(request.Text());
    const auto reply = engine::JsonUtility::FromJson<Response>(request.Text());
    if (reply.success != 0) {
        engine::Debug::Log("Subscribed");
        // A refusal whose message contains "Duplicate entry" sets this same flag below, since the
        // service then already has the device. That search is case-sensitive and matches anywhere
        // in the message.
        PlayerPrefs::SetInt(kRegisteredKey, 1);
    } else if (reply.message.find("Duplicate entry") != std::string::npos) {
        PlayerPrefs::SetInt(kRegisteredKey, 1);
        engine::Debug::Log("Already subscribed");
    } else {
        engine::Debug::Log("Not subscribed");
    }
}

void CheatsManager::ShowButtonInMenu() {
    engine::GameObject* button = engine::Instantiate(menuButtonTemplate, MenuToShow.Get());
    if (button == nullptr) {
        return;
    }
    // Stored before the child is checked, so that HideButtonMenu can still destroy a button whose
    // template turns out to be incomplete.
    menu_ = button;
    if (button->GetTransform().ChildCount() == 0) {
        engine::Debug::LogError("The QA menu button's template has no child with a button");
        return;
    }
    if (auto* tap = button->GetTransform().GetChild(0).GetGameObject().GetComponent<engine::Button>()) {
        tap->OnClick().AddListener(this, &CheatsManager::OpenCheatsMenu);
    }
}

void CheatsManager::HideButtonMenu() {
    if (engine::GameObject* button = menu_.Get()) {
        engine::Destroy(button);
    }
    // With the reference cleared, a later Init can show the button again.
    menu_ = nullptr;
}

void CheatsManager::OpenCheatsMenu() {
    engine::Debug::LogWarning("The QA console is not in this build");
}

bool CheatsManager::SnapshotsOn() {
    const CheatUsesRunState* state = engine::FindPerRun<CheatUsesRunState>();
    return state != nullptr && state->snapshotIndexLoaded;
}

void CheatsManager::SwitchSnapshotsOn() {
    SnapshotFolders::Create();
    RunState().snapshotIndexLoaded = true;
}

bool CheatsManager::HoldsAccessCode() {
    const std::string code = CheatsSettings::SnapshotAccessCode();
    // An empty code is ruled out first, so missing settings cannot match an entry in the counts.
    // The code's presence is enough; its count is not looked at.
    return !code.empty() && RunState().cheats.contains(code);
}

}  // namespace VoveVuzuruzad::Cheats

VoveVuzuruzad::Cheats::CheatsManager* Zeni::CheatsManager() {
    return Held<VoveVuzuruzad::Cheats::CheatsManager>(&Zeni::cheatsManager);
}
