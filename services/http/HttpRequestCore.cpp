/*
 * Sends web requests as routines of a scene component. HTTPGET and HTTPPOST drop a call with an
 * empty callback, then start a routine from GET_CALL or POST_CALL; these build the request and
 * pass it to Exchange, which sends it, waits and calls back. Awake sets up the run's shared web
 * client from the settings.
 */
#include "services/http/HttpRequestCore.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/net/WebClient.h"
#include "services/http/WebServicesSettings.h"

namespace Quillmoss::Http {
namespace {

struct HttpRequestCoreRun {
    engine::Ref<HttpRequestCore> instance;
};

}  // namespace

HttpRequestCore* HttpRequestCore::Instance() {
    auto& run = engine::PerRun<HttpRequestCoreRun>();
    if (!run.instance) {
        run.instance = engine::FindObjectOfType<HttpRequestCore>();
    }
    return run.instance.Get();
}

void HttpRequestCore::Awake() {
    engine::PerRun<engine::WebClient>().Configure(WebServicesSettings::Current().ClientSettings());
}

void HttpRequestCore::HTTPGET(std::string url, Callback action) {
    if (action) {
        StartRoutine(GET_CALL(std::move(url), std::move(action)));
    }
}

void HttpRequestCore::HTTPPOST(std::string url, const engine::WWWForm& formData, Callback action) {
    if (action) {
        StartRoutine(POST_CALL(std::move(url), formData, std::move(action)));
    }
}

void HttpRequestCore::HTTPPOST(std::string url, const std::vector<engine::MultipartSection>& formData,
                               Callback action) {
    if (action) {
        StartRoutine(POST_CALL(std::move(url), formData, std::move(action)));
    }
}

engine::Routine HttpRequestCore::GET_CALL(std::string url, Callback action) {
    // Not a coroutine itself: the request is built during this call, and only sending and waiting
    // are left to the routine.
    return Exchange(engine::WebRequest::Get(std::move(url)), std::move(action));
}

engine::Routine HttpRequestCore::POST_CALL(std::string url, engine::WWWForm formData, Callback action) {
    return Exchange(engine::WebRequest::Post(std::move(url), formData), std::move(action));
}

engine::Routine HttpRequestCore::POST_CALL(std::string url, std::vector<engine::MultipartSection> formData,
                                           Callback action) {
    return Exchange(engine::WebRequest::Post(std::move(url), formData), std::move(action));
}

// The routine owns its request: when the component goes, the routine ends at its wait and the request is
// cancelled with it, so nothing arrives for a callback that is no longer there.
engine::Routine HttpRequestCore::Exchange(std::unique_ptr<engine::WebRequest> request, Callback action) {
    request->Send();
    // Capturing by reference holds across the wait because request is a parameter kept in the
    // coroutine's own frame.
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    // Done means finished, not succeeded, so failures arrive here too. The request is destroyed
    // with the routine, so the callback must not keep the reference.
    action(*request);
}

}  // namespace Quillmoss::Http
