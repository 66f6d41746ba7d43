#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/net/MultipartSection.h"
#include "platform/engine/net/WWWForm.h"
#include "platform/engine/net/WebRequest.h"

namespace Quillmoss::Http {

// The game's one way to its web services: a scene component of the main scene that sends GETs and
// form POSTs and hands each finished request to the caller's callback on the main thread, in the order
// the requests finish. It decides nothing itself: no retry, no reading of the reply; the caller checks
// the request's result. Its requests run within the bounds of WebServicesSettings.
//
//     if (auto* http = Quillmoss::Http::HttpRequestCore::Instance()) {
//         engine::WWWForm form;
//         form.AddField("key", code);
//         http->HTTPPOST(settings.GameServiceUrl("/api/survey/public/Redeem"), form,
//                        engine::Action<engine::WebRequest&>::Bind(this, &Codes::OnReply));
//     }
//
// A request in flight when the component goes is cancelled and its callback never runs; a callback bound
// to an object that is gone is not called either.
class HttpRequestCore : public engine::Behaviour {
public:
    using Callback = engine::Action<engine::WebRequest&>;

    // The component of the loaded scenes, found on first use and kept while it lives; none without one.
    [[nodiscard]] static HttpRequestCore* Instance();

    // Each does nothing at all when `action` is empty.
    void HTTPGET(std::string url, Callback action);
    void HTTPPOST(std::string url, const engine::WWWForm& formData, Callback action);
    void HTTPPOST(std::string url, const std::vector<engine::MultipartSection>& formData, Callback action);

    // The request routines the operations start.
    [[nodiscard]] engine::Routine GET_CALL(std::string url, Callback action);
    [[nodiscard]] engine::Routine POST_CALL(std::string url, engine::WWWForm formData, Callback action);
    [[nodiscard]] engine::Routine POST_CALL(std::string url, std::vector<engine::MultipartSection> formData,
                                            Callback action);

protected:
    void Awake() override;

private:
    [[nodiscard]] static engine::Routine Exchange(std::unique_ptr<engine::WebRequest> request,
                                                  Callback action);
};

}  // namespace Quillmoss::Http
