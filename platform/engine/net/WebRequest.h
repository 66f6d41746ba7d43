#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/net/MultipartSection.h"
#include "platform/engine/net/WWWForm.h"
#include "platform/engine/net/WebExchange.h"

namespace engine {

// One web request of the game, sent on the run's worker pool (WebClient) and polled from the main
// thread, typically once a frame from a routine:
//
//     auto request = engine::WebRequest::Post(url, form);
//     request->Send();
//     co_await engine::WaitUntil([&] { return request->IsDone(); });
//     if (request->Result() == engine::WebRequestResult::Success) { Use(request->Text()); }
//
// A finished request tells its result, the response code (0 when no reply came), an error text (none on
// success; "HTTP/1.1 500 Internal Server Error", "Request timeout", "Reply too large", ... otherwise) and
// the body. A status outside 2xx is a protocol error, redirects included; a failed connection, a time
// limit or a size cap is a connection error. Destroying or aborting a request in flight cancels it.
// Main thread only.
class WebRequest {
    // Only the factories below make requests; the key lets them do it through std::make_unique.
    struct MadeByFactory {
        explicit MadeByFactory() = default;
    };

public:
    [[nodiscard]] static std::unique_ptr<WebRequest> Get(std::string url);
    // A GET whose reply may be as large as a picture.
    [[nodiscard]] static std::unique_ptr<WebRequest> GetImage(std::string url);
    // A URL-encoded form body, the fields in the order they were added; an empty form sends an empty body.
    [[nodiscard]] static std::unique_ptr<WebRequest> Post(std::string url, const WWWForm& form);
    [[nodiscard]] static std::unique_ptr<WebRequest> Post(std::string url,
                                                          const std::vector<MultipartSection>& sections);

    WebRequest(MadeByFactory /*key*/, WebRequestSpec spec) : spec_(std::move(spec)) {}
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Hands the request to the run's client with its settings of now; only the first call sends.
    void Send();
    // Cancels a request in flight: it is done at once with a connection error "Request aborted".
    void Abort();

    // Takes the finished result when the worker has handed it over.
    [[nodiscard]] bool IsDone();
    [[nodiscard]] WebRequestResult Result() const noexcept { return response_.result; }
    [[nodiscard]] int ResponseCode() const noexcept { return response_.responseCode; }
    [[nodiscard]] const std::optional<std::string>& Error() const noexcept { return response_.error; }
    [[nodiscard]] const std::string& Text() const noexcept { return response_.body; }

    [[nodiscard]] const std::string& Url() const noexcept { return spec_.url; }
    [[nodiscard]] const std::string& Method() const noexcept { return spec_.method; }

private:
    WebRequestSpec spec_;
    std::shared_ptr<WebExchange> exchange_;
    bool done_ = false;
    WebResponse response_{WebRequestResult::InProgress, 0, std::nullopt, {}};
};

}  // namespace engine
