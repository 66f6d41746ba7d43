#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/FixedSystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/controls/InputField.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/RedemptionCheats.h"
#include "services/codes/CodeRedemptionCheats.h"
#include "services/http/HttpRequestCore.h"
#include "services/http/WebServicesSettings.h"
#include "shell/locator/Zeni.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StepUntil.h"

// A run that reaches both code services on loopback servers: the maker's service, its claim-reward port
// (a server of its own) and the game's service; the QA console's cheats manager on the locator (game id
// 7); an HTTP layer whose requests give up after a second; a device "device-1".
class CodeServicesTest : public ::testing::Test {
protected:
    static constexpr int kGameId = 7;
    static constexpr double kRequestTimeout = 1.0;
    static constexpr std::int64_t kMaxReply = 4096;

    CodeServicesTest() {
        PointAt(maker_, game_);
        auto settings = Settings();
        settings->claimRewardPort = claimReward_.Port();
        settings->requestTimeoutSeconds = kRequestTimeout;
        settings->connectTimeoutSeconds = kRequestTimeout;
        settings->maxReplyBytes = kMaxReply;
        engine::GameObject::Create("Http").AddComponent<Quillmoss::Http::HttpRequestCore>();
        Quillmoss::Http::CodeRedemptionCheats::Install(
            std::make_shared<VoveVuzuruzad::Cheats::RedemptionCheats>());
        cheats_ = &engine::GameObject::Create("Cheats").AddComponent<VoveVuzuruzad::Cheats::CheatsManager>();
        cheats_->idGame = kGameId;
        cheats_->Init();
        engine::GameObject::Create("Zeni").AddComponent<Zeni>().cheatsManager = cheats_;
    }

    static engine::Ref<Quillmoss::Http::WebServicesSettings> Settings() {
        return engine::Resources::Load<Quillmoss::Http::WebServicesSettings>(
            Quillmoss::Http::WebServicesSettings::ResourcePath);
    }

    static std::string Host(int port) { return "http://127.0.0.1:" + std::to_string(port); }

    static void PointAt(const LoopbackServer& maker, const LoopbackServer& game) {
        Settings()->makerServiceHost = Host(maker.Port());
        Settings()->gameServiceHost = Host(game.Port());
    }

    static engine::InputField& AddField(engine::GameObject& object) {
        return object.AddComponent<engine::InputField>();
    }

    bool StepUntil(const std::function<bool()>& done) { return ::StepUntil(harness_, done); }

    // How many replies of the code field's two services were handled since the log was last cleared: each
    // logs its outcome, or why it could not be read.
    [[nodiscard]] int RepliesHandled() const {
        int handled = 0;
        for (const auto& entry : log_.Entries()) {
            const std::string& message = entry.message;
            if (message == "Success" || message == "Error" || message.starts_with("The reward claim") ||
                message.starts_with("The code redemption") || message.starts_with("The redeemed code's")) {
                ++handled;
            }
        }
        return handled;
    }

    EngineHarness harness_;
    engine::FixedSystemInfo device_{[] {
        engine::FixedSystemValues values;
        values.deviceUniqueIdentifier = "device-1";
        return values;
    }()};
    LoopbackServer maker_;
    LoopbackServer claimReward_;
    LoopbackServer game_;
    VoveVuzuruzad::Cheats::CheatsManager* cheats_ = nullptr;
    engine::LogCapture log_;
};
