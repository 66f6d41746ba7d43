/*
 * Filters the catalogue's links by scheme before opening or downloading them, and turns downloaded
 * bytes into sprites. Opening compares the link's scheme with the configured list, while pictures
 * have a fixed http/https rule of their own. ShowPicture chains the steps as a routine: check the
 * address, wait for the request, decode the bytes, then set the sprite on an image that may have
 * gone in the meantime.
 */
#include "services/crosspromo/CatalogueLinks.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/media/Media.h"
#include "platform/engine/net/WebRequest.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/ui/Image.h"
#include "services/http/WebServicesSettings.h"

namespace CatalogueLinks {
namespace {

std::string_view SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    return colon == std::string_view::npos ? std::string_view{} : url.substr(0, colon);
}

}  // namespace

bool IsFetchablePicture(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

void Open(std::string_view url) {
    const auto& allowed = Quillmoss::Http::WebServicesSettings::Current().openableLinkSchemes;
    const std::string_view scheme = SchemeOf(url);
    if (scheme.empty() || std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) {
        engine::Debug::LogWarning(fmt::format("Cross promotion: the link \"{}\" is not opened", url));
        return;
    }
    engine::Application::OpenURL(url);
}

bool OnAndroid() {
    return engine::Application::PlatformName() == "Android";
}

std::shared_ptr<engine::Sprite> SpriteFromBytes(std::string_view bytes) {
    engine::ImageCodec* codec = engine::Media::Images();
    if (codec == nullptr || bytes.empty()) {
        return nullptr;
    }
    std::string error;
    // The codec reports failure through an empty result; the error text is dropped, and callers
    // learn of the failure only from the null sprite.
    auto decoded = codec->Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), error);
    if (!decoded) {
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(*decoded), "CrossPromotionPicture");
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height()));
    return engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f));
}

// The address is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine ShowPicture(std::string url, engine::Image* image, bool enable) {
    if (!IsFetchablePicture(url)) {
        engine::Debug::LogWarning(fmt::format("Cross promotion: the picture \"{}\" is not fetched", url));
        co_return;
    }
    // The wait can outlast the image, so it is held through a Ref and tested again before use.
    engine::Ref<engine::Image> target = image;
    auto request = engine::WebRequest::GetImage(std::move(url));
    request->Send();
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    if (request->Result() != engine::WebRequestResult::Success || !target) {
        co_return;
    }
    if (auto sprite = SpriteFromBytes(request->Text())) {
        target->SetSprite(std::move(sprite));
        // Without `enable` the image keeps its current enabled state, shown or hidden.
        if (enable) {
            target->SetEnabled(true);
        }
    }
}

}  // namespace CatalogueLinks
