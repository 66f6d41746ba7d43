/*
 * Runs web requests against a small server on the loopback address and checks both ends: what the
 * request reports and what the server received. A request is created, sent, and then completed by
 * stepping engine frames until it says it is done, so a result must not be read before that. The
 * fixture sets short time limits and small size caps, and the delays and reply sizes in the tests
 * are chosen to fall on one side or the other of them. A changed limit therefore means checking
 * those numbers too.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/net/WebClient.h"
#include "platform/engine/net/WebRequest.h"
#include "platform/engine/time/Time.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StepUntil.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;

class WebRequestTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the harness already exists when the client
    // is configured.
    WebRequestTest() {
        engine::WebClientSettings settings;
        settings.connectTimeoutSeconds = 2.0;
        // Lies between the delays used below: a reply held back for 0.3 seconds is within the
        // limit, one held back for 2 seconds is not.
        settings.requestTimeoutSeconds = 0.5;
        // The two caps differ on purpose: a 2048 byte reply is too large for a plain request but
        // fits a picture.
        settings.maxReplyBytes = 1024;
        settings.maxImageBytes = 4096;
        engine::PerRun<engine::WebClient>().Configure(settings);
    }

    // Sends and steps frames until the request is done.
    void Finish(WebRequest& request) {
        request.Send();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(StepUntil(harness_, [&] { return request.IsDone(); }));
    }

    EngineHarness harness_;
    LoopbackServer server_;
};

TEST_F(WebRequestTest, GetFinishesWithTheBodyAndNoError) {
    server_.Route("/hello", LoopbackServer::Json(R"({"a":1})"));
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->Send();
    // No frame has been stepped since Send, so the request must still be in progress however
    // quickly the server answers.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::InProgress);
    const int frameBefore = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil(harness_, [&] { return request->IsDone(); }));

    // Completion has to come with a later frame, not within the one that sent the request.
    EXPECT_GT(engine::Time::FrameCount(), frameBefore);
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_FALSE(request->Error().has_value());
    EXPECT_EQ(request->Text(), R"({"a":1})");
    const auto seen = server_.Requests();
    // Stops the test here if nothing arrived, since the lines below index the first entry.
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/hello");
}

TEST_F(WebRequestTest, FormPostSendsTheFieldsInTheirOrder) {
    server_.Route("/form", LoopbackServer::Json("{}"));
    engine::WWWForm form;
    form.AddField("n", 3);
    form.AddField("a", "x y");
    auto request = WebRequest::Post(server_.Url("/form"), form);
    Finish(*request);

    const auto seen = server_.Requests();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, "n=3&a=x+y");
    // The server's decoded view: the plus sign in the body has become a space again, and the order
    // is that of the AddField calls.
    const std::vector<std::pair<std::string, std::string>> fields{{"n", "3"}, {"a", "x y"}};
    EXPECT_EQ(seen[0].fields, fields);
}

TEST_F(WebRequestTest, AnEmptyFormIsAPostWithAnEmptyBody) {
    server_.Route("/api/game/", LoopbackServer::Json("{}"));
    auto request = WebRequest::Post(server_.Url("/api/game/"), engine::WWWForm{});
    Finish(*request);

    const auto seen = server_.Requests();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, "");
}

TEST_F(WebRequestTest, MultipartPostCarriesItsSections) {
    server_.Route("/upload", LoopbackServer::Json("{}"));
    // The values are name, content, file name and content type. The first section leaves the last
    // two empty, as a plain field does; the second is a file whose content has a line break like
    // those that separate sections, and it must come through uncut.
    const std::vector<engine::MultipartSection> sections{
        {"key", "value", "", ""},
        {"snapshot", "line one\r\nline two", "save.txt", "text/plain"},
    };
    auto request = WebRequest::Post(server_.Url("/upload"), sections);
    Finish(*request);

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    const auto seen = server_.Requests();
    ASSERT_EQ(seen.size(), 1U);
    // Only the prefix is compared, because the boundary text is the client's own choice.
    EXPECT_TRUE(seen[0].contentType.starts_with("multipart/form-data; boundary="));
    ASSERT_EQ(seen[0].sections.size(), 2U);
    EXPECT_EQ(seen[0].sections[0].name, "key");
    EXPECT_EQ(seen[0].sections[0].content, "value");
    EXPECT_EQ(seen[0].sections[1].name, "snapshot");
    EXPECT_EQ(seen[0].sections[1].content, "line one\r\nline two");
    EXPECT_EQ(seen[0].sections[1].fileName, "save.txt");
    EXPECT_EQ(seen[0].sections[1].contentType, "text/plain");
}

TEST_F(WebRequestTest, HttpsSucceedsOnlyWhenTheCertificateIsTrusted) {
    LoopbackServer secure(LoopbackServer::Transport::Https);
    secure.Route("/secure", LoopbackServer::Json(R"({"ok":1})"));

    // Sent before the client is given the server's CA file, so the connection must fail at the
    // certificate check.
    auto untrusted = WebRequest::Get(secure.Url("/secure"));
    Finish(*untrusted);
    EXPECT_EQ(untrusted->Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(untrusted->Error().has_value());
    // The failure comes before any HTTP is exchanged, so the server must not have recorded a
    // request.
    EXPECT_TRUE(secure.Requests().empty());

    // This is a copy of the current settings: only the CA path changes, the limits from the
    // fixture stay, and nothing takes effect until Configure is called.
    auto settings = engine::PerRun<engine::WebClient>().Settings();
    settings.caStorePath = secure.CaFile().string();
    engine::PerRun<engine::WebClient>().Configure(settings);
    auto trusted = WebRequest::Get(secure.Url("/secure"));
    Finish(*trusted);
    EXPECT_EQ(trusted->Result(), WebRequestResult::Success);
    EXPECT_EQ(trusted->Text(), R"({"ok":1})");
}

struct BadReplyCase {
    const char* name;
    LoopbackServer::Reply reply;
    WebRequestResult result;
    const char* error;
    // Chooses GetImage over Get, and with it the larger size cap. The default lets the other cases
    // leave it out.
    bool image = false;
};

TEST_F(WebRequestTest, BadRepliesFinishOnceWithTheirResultAndError) {
    // An HTTP status that is not a success counts as a protocol error, and the 302 is reported
    // rather than followed. Timeouts and oversized replies count as connection errors. The drip
    // shows that data still trickling in does not hold off the time limit. The streamed sizes are
    // twice their caps: 2048 against 1024, and 8192 against 4096.
    const BadReplyCase cases[] = {
        {"status 500", LoopbackServer::Status(500, "oops"), WebRequestResult::ProtocolError,
         "HTTP/1.1 500 Internal Server Error"},
        {"redirect", LoopbackServer::Status(302), WebRequestResult::ProtocolError, "HTTP/1.1 302 Found"},
        {"late reply", LoopbackServer::Delayed(2.0, "{}"), WebRequestResult::ConnectionError,
         "Request timeout"},
        {"slow drip", LoopbackServer::Dripped(std::string(40, 'd'), 0.05), WebRequestResult::ConnectionError,
         "Request timeout"},
        {"over the cap", LoopbackServer::Streamed(2048), WebRequestResult::ConnectionError,
         "Reply too large"},
        {"picture over its cap", LoopbackServer::Streamed(8192), WebRequestResult::ConnectionError,
         "Reply too large", true},
    };
    for (const auto& badCase : cases) {
        SCOPED_TRACE(badCase.name);
        const std::string path = std::string("/") + badCase.name;
        server_.Route(path, badCase.reply);
        auto request =
            badCase.image ? WebRequest::GetImage(server_.Url(path)) : WebRequest::Get(server_.Url(path));
        Finish(*request);
        EXPECT_EQ(request->Result(), badCase.result);
        // A missing error reads as "none", so it shows up as an ordinary mismatch instead of an
        // access to an empty optional.
        EXPECT_EQ(request->Error().value_or("none"), badCase.error);
    }
}

TEST_F(WebRequestTest, APictureMayBeLargerThanAReply) {
    // 2048 bytes is above the plain cap of 1024 and below the picture cap of 4096, so this passes
    // only if GetImage uses its own cap.
    server_.Route("/picture", LoopbackServer::Streamed(2048));
    auto request = WebRequest::GetImage(server_.Url("/picture"));
    Finish(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->Text().size(), 2048U);
}

TEST_F(WebRequestTest, NoServerIsAConnectionErrorWithoutAReply) {
    ClosingServer closing;
    // Three ways to get no reply: a port where nothing listens, a server that closes the
    // connection, and a scheme that is not HTTP. They must look alike to the caller, with code 0,
    // an error and no text.
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/refused",
        closing.Url("/closed"),
        "ftp://127.0.0.1/file",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Post(url, engine::WWWForm{});
        Finish(*request);
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_TRUE(request->Error().has_value());
        EXPECT_EQ(request->Text(), "");
    }
    // Shows that the second case really reached the server. The count is a minimum, so a repeated
    // connection attempt does not fail the test.
    EXPECT_GE(closing.Connections(), 1);
}

TEST_F(WebRequestTest, AbortingOrDroppingARequestInFlightCancelsIt) {
    server_.Route("/slow", LoopbackServer::Delayed(0.3, "{}"));
    auto aborted = WebRequest::Get(server_.Url("/slow"));
    aborted->Send();
    // Abort completes the request at once: the checks that follow step no frame in between.
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(aborted->Error(), "Request aborted");

    auto dropped = WebRequest::Get(server_.Url("/slow"));
    dropped->Send();
    dropped.reset();
    // There is nothing left to query, so the test passes if the engine keeps running after the
    // request object has been destroyed in flight.
    harness_.StepFrames(3);
}

}  // namespace
