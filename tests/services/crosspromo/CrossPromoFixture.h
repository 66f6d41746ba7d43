#pragma once

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/Media.h"
#include "platform/engine/net/WebClient.h"
#include "platform/engine/resources/Resources.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/http/HttpRequestCore.h"
#include "services/http/WebServicesSettings.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StepUntil.h"

// Pictures as the tests write them: "PIC" and one grey level, decoded to a 1 x 1 picture of that grey and
// encoded back the same way, so no real image file is needed.
class TinyPictureCodec final : public engine::ImageCodec {
public:
    [[nodiscard]] static std::string Picture(char grey) { return std::string("PIC") + grey; }

    std::optional<engine::PixelImage> Decode(std::span<const std::byte> bytes, std::string& error) override {
        if (bytes.size() != 4 || std::memcmp(bytes.data(), "PIC", 3) != 0) {
            error = "not a picture";
            return std::nullopt;
        }
        const auto grey = static_cast<std::uint8_t>(bytes[3]);
        return engine::PixelImage{1, 1, {grey, grey, grey, 255}};
    }
    std::vector<std::byte> EncodePng(const engine::PixelImage& image) override {
        const std::string text = Picture(static_cast<char>(image.rgba.at(0)));
        const auto* data = reinterpret_cast<const std::byte*>(text.data());
        return {data, data + text.size()};
    }
};

// An engine with the web services pointed at a loopback server with short limits, the HTTP component in
// the scene, a picture codec and recorded engine analytics.
class CrossPromoTest : public ::testing::Test {
protected:
    static constexpr const char* kOwnName = "Railwick";

    explicit CrossPromoTest(EngineHarness::Options options = {}) : harness_(std::move(options)) {
        engine::Media::Install(std::make_shared<TinyPictureCodec>(), nullptr);
        auto settings = engine::Resources::Load<Quillmoss::Http::WebServicesSettings>(
            Quillmoss::Http::WebServicesSettings::ResourcePath);
        settings->makerServiceHost = server_.Url("");
        settings->requestTimeoutSeconds = 0.5;
        settings->maxReplyBytes = 2048;
        http_ = &engine::GameObject::Create("Http").AddComponent<Quillmoss::Http::HttpRequestCore>();
    }

    ~CrossPromoTest() override { engine::Media::Install(nullptr, nullptr); }

    // Steps until the loopback server has seen `count` requests and a few frames more.
    void StepUntilRequests(std::size_t count) {
        StepUntil(harness_, [&] { return server_.Requests().size() >= count; });
        harness_.StepFrames(3);
    }

    EngineHarness harness_;
    LoopbackServer server_;
    engine::RecordingAnalyticsSink analytics_;
    Quillmoss::Http::HttpRequestCore* http_ = nullptr;
};

// A catalogue reply's text of games named by `names`, each with its promotion level.
inline std::string CatalogueText(const std::vector<std::pair<std::string, int>>& games,
                                 const std::string& pictureUrl = "https://pictures.example/p.png") {
    std::string text = R"({"games":[)";
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += R"({"pk":)" + std::to_string(i) + R"(,"name":")" + games[i].first +
                R"(","cross_promotion":)" + std::to_string(games[i].second) + R"(,"intersitial":")" +
                pictureUrl + R"(","crossPromo":")" + pictureUrl + R"(","storeIcon":")" + pictureUrl +
                R"(","androidLink":"market://details?id=)" + games[i].first +
                R"(","iOSLink":"https://apps.example/)" + games[i].first + R"("})";
    }
    return text + "]}";
}
