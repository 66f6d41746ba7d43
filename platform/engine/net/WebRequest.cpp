/*
 * Builds requests by kind, hands them to the worker pool and fetches the response by polling. Send
 * creates an exchange shared with the client, and IsDone moves the response out of it after the
 * worker has finished. The result getters therefore change only through IsDone or Abort. Once the
 * done flag is set, Send, Abort and further polling do nothing.
 */
#include "platform/engine/net/WebRequest.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/net/WebClient.h"

namespace engine {

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>(MadeByFactory{},
                                        WebRequestSpec{"GET", std::move(url), {}, {}, {}, false});
}

std::unique_ptr<WebRequest> WebRequest::GetImage(std::string url) {
    return std::make_unique<WebRequest>(MadeByFactory{},
                                        WebRequestSpec{"GET", std::move(url), {}, {}, {}, true});
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const WWWForm& form) {
    return std::make_unique<WebRequest>(
        MadeByFactory{},
        WebRequestSpec{"POST", std::move(url), WWWForm::ContentType(), form.Data(), {}, false});
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const std::vector<MultipartSection>& sections) {
    MultipartBody multipart = EncodeMultipart(sections);
    return std::make_unique<WebRequest>(
        MadeByFactory{},
        WebRequestSpec{
            "POST", std::move(url), std::move(multipart.contentType), std::move(multipart.body), {}, false});
}

WebRequest::~WebRequest() {
    if (exchange_ && !done_) {
        exchange_->Cancel();
    }
}

void WebRequest::Send() {
    if (exchange_ || done_) {
        return;
    }
    auto& client = PerRun<WebClient>();
    spec_.limits = client.Settings();
    // Copied, not moved, because Url and Method still read spec_ after sending.
    exchange_ = std::make_shared<WebExchange>(spec_);
    client.Submit(exchange_);
}

void WebRequest::Abort() {
    if (done_) {
        return;
    }
    if (exchange_) {
        exchange_->Cancel();
    }
    // From here IsDone no longer looks at the exchange, so a response that arrives late cannot
    // replace the abort error.
    done_ = true;
    response_ = {WebRequestResult::ConnectionError, 0, "Request aborted", {}};
}

bool WebRequest::IsDone() {
    if (!done_ && exchange_) {
        if (auto response = exchange_->TakeResponse()) {
            response_ = std::move(*response);
            done_ = true;
        }
    }
    return done_;
}

}  // namespace engine
