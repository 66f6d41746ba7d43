/*
 * Keeps the image codec and font loader in one per-run record, which Install overwrites and the
 * getters read. The getters return null while nothing is installed; their raw pointers do not own
 * the object or keep it alive.
 */
#include "platform/engine/media/Media.h"

#include "platform/engine/app/PerRun.h"

namespace engine {
namespace {

struct InstalledMedia {
    std::shared_ptr<ImageCodec> images;
    std::shared_ptr<FontLoader> fonts;
};

}  // namespace

void Media::Install(std::shared_ptr<ImageCodec> images, std::shared_ptr<FontLoader> fonts) {
    auto& installed = PerRun<InstalledMedia>();
    installed.images = std::move(images);
    installed.fonts = std::move(fonts);
}

ImageCodec* Media::Images() {
    const auto* installed = FindPerRun<InstalledMedia>();
    return installed != nullptr ? installed->images.get() : nullptr;
}

FontLoader* Media::Fonts() {
    const auto* installed = FindPerRun<InstalledMedia>();
    return installed != nullptr ? installed->fonts.get() : nullptr;
}

}  // namespace engine
