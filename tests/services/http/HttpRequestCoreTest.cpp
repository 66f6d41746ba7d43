/*
 * Sends requests through HttpRequestCore to a loopback server and checks that each finished
 * request reaches the callback given with it, once, whether it succeeded or not. The callbacks
 * copy what they see into Seen records, and the tests step frames until those arrive, then often a
 * few more to catch a repeated call. The lookup of the component in the scene and the settings
 * behind its addresses and limits are checked too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/net/WebClient.h"
#include "services/http/HttpRequestCore.h"
#include "services/http/WebServicesSettings.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StepUntil.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;
using Quillmoss::Http::HttpRequestCore;

// What a callback saw of its finished request.
struct Seen {
    // Starts as unfinished, so a record that was never filled in cannot pass for a success.
    WebRequestResult result = WebRequestResult::InProgress;
    std::string error;
    std::string text;
};

// The harness is declared first and therefore constructed first, so the engine is there when the
// constructor creates the component.
class HttpRequestCoreTest : public ::testing::Test {
protected:
    HttpRequestCoreTest() : core_(&engine::GameObject::Create("Http").AddComponent<HttpRequestCore>()) {
        server_.Route("/a", LoopbackServer::Json(R"({"a":1})"));
        server_.Route("/b", LoopbackServer::Json(R"({"b":2})"));
    }

    // The callback holds a reference to the vector, which must outlive the request. It copies the
    // values out of the request instead of keeping the request itself, and an absent error becomes
    // an empty string.
    HttpRequestCore::Callback Into(std::vector<Seen>& seen) {
        return [&seen](WebRequest& request) {
            seen.push_back({request.Result(), request.Error().value_or(""), request.Text()});
        };
    }

    EngineHarness harness_;
    LoopbackServer server_;
    HttpRequestCore* core_;
};

TEST_F(HttpRequestCoreTest, InstanceIsFoundInTheSceneAndForgottenWhenDestroyed) {
    EXPECT_EQ(HttpRequestCore::Instance(), core_);
    // Destroyed at once rather than later in the frame, so the next line can already expect no
    // instance.
    engine::DestroyImmediate(core_->GetGameObject());
    EXPECT_EQ(HttpRequestCore::Instance(), nullptr);
    auto& again = engine::GameObject::Create("Http 2").AddComponent<HttpRequestCore>();
    EXPECT_EQ(HttpRequestCore::Instance(), &again);
}

TEST_F(HttpRequestCoreTest, TheSettingsRecordBoundsItsRequests) {
    const auto& settings = Quillmoss::Http::WebServicesSettings::Current();
    EXPECT_EQ(settings.claimRewardPort, 3979);
    EXPECT_TRUE(settings.makerServiceHost.starts_with("https://"));
    EXPECT_EQ(settings.ClaimRewardUrl("/api/claim-reward"),
              settings.makerServiceHost + ":3979/api/claim-reward");
    // Compared with the record instead of a fixed number, so a changed timeout setting does not
    // break the test.
    EXPECT_EQ(engine::PerRun<engine::WebClient>().Settings().requestTimeoutSeconds,
              settings.requestTimeoutSeconds);
}

TEST_F(HttpRequestCoreTest, WithoutACallbackNothingIsSent) {
    // The form, GET and multipart calls are each given an empty callback, so the rule is checked
    // for all three.
    core_->HTTPPOST(server_.Url("/a"), engine::WWWForm{}, {});
    core_->HTTPGET(server_.Url("/a"), {});
    core_->HTTPPOST(server_.Url("/a"), std::vector<engine::MultipartSection>{{"k", "v", "", ""}}, {});
    // A request sent after them arrives alone.
    std::vector<Seen> seen;
    core_->HTTPGET(server_.Url("/b"), Into(seen));
    ASSERT_TRUE(StepUntil(harness_, [&] { return !seen.empty(); }));
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].path, "/b");
}

TEST_F(HttpRequestCoreTest, EachRequestReachesItsOwnCallbackOnce) {
    // Three requests are under way together, each with its own vector. The replies of /a and /b
    // differ, so a swapped callback would show in the text.
    std::vector<Seen> first;
    std::vector<Seen> second;
    std::vector<Seen> multipart;
    engine::WWWForm form;
    form.AddField("a", "x y");
    form.AddField("n", 3);
    core_->HTTPPOST(server_.Url("/a"), form, Into(first));
    core_->HTTPPOST(server_.Url("/b"), engine::WWWForm{}, Into(second));
    core_->HTTPPOST(server_.Url("/a"), std::vector<engine::MultipartSection>{{"k", "v", "", ""}},
                    Into(multipart));
    ASSERT_TRUE(StepUntil(harness_, [&] { return !first.empty() && !second.empty() && !multipart.empty(); }));
    harness_.StepFrames(5);

    ASSERT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 1U);
    ASSERT_EQ(multipart.size(), 1U);
    EXPECT_EQ(first[0].text, R"({"a":1})");
    EXPECT_EQ(second[0].text, R"({"b":2})");
    EXPECT_EQ(first[0].result, WebRequestResult::Success);
    // Fields are joined by & and a space becomes +, so "x y" and 3 give a=x+y&n=3. The whole list
    // is searched because the order of arrival is not relied on.
    bool formSeen = false;
    for (const auto& request : server_.Requests()) {
        if (request.body == "a=x+y&n=3") {
            formSeen = true;
        }
    }
    EXPECT_TRUE(formSeen);
}

TEST_F(HttpRequestCoreTest, AnUnreachableHostReachesTheCallbackOnceWithANetworkError) {
    std::vector<Seen> seen;
    core_->HTTPPOST("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/api/game/",
                    engine::WWWForm{}, Into(seen));
    ASSERT_TRUE(StepUntil(harness_, [&] { return !seen.empty(); }));
    harness_.StepFrames(3);
    ASSERT_EQ(seen.size(), 1U);
    // A failed connection still ends in the callback, with an error text and an empty body, so a
    // caller must look at the result before using the text.
    EXPECT_EQ(seen[0].result, WebRequestResult::ConnectionError);
    EXPECT_FALSE(seen[0].error.empty());
    EXPECT_EQ(seen[0].text, "");
}

TEST_F(HttpRequestCoreTest, ADestroyedComponentCancelsItsRequestsWithoutCallbacks) {
    // The delay keeps the request unanswered while the component is destroyed.
    server_.Route("/slow", LoopbackServer::Delayed(0.3, "{}"));
    std::vector<Seen> seen;
    core_->HTTPGET(server_.Url("/slow"), Into(seen));
    engine::Destroy(core_->GetGameObject());
    // The condition never holds, so this steps up to its limit of 250 and gives the delayed reply
    // time to come. Without the wait an empty vector would prove nothing.
    StepUntil(
        harness_, [] { return false; }, 250);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
