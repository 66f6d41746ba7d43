/*
 * Turns a font name and a style into a typeface file name, answering each lookup with a usable
 * asset so that layout needs no branch for a missing font.
 */
#include "platform/engine/text/FontAsset.h"

#include <map>
#include <set>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"

namespace engine {
namespace {

struct MissingFonts {
    FontAsset fallback;
    std::set<std::string, std::less<>> reported;
};

}  // namespace

// Only the exact style is tried before the regular face: bold italic without boldItalicFace gives
// face even when boldFace is set.
const std::string& FontAsset::FaceFor(bool bold, bool italic) const {
    const std::string& styled = bold && italic ? boldItalicFace
                                : bold         ? boldFace
                                : italic       ? italicFace
                                               : face;
    return styled.empty() ? face : styled;
}

const FontAsset& FontAsset::Find(std::string_view name) {
    if (!name.empty()) {
        if (const Ref<FontAsset> found = Resources::Load<FontAsset>("Fonts/" + std::string(name))) {
            return *found;
        }
    }
    auto& missing = PerRun<MissingFonts>();
    // Layout looks its font up on each call, so the set lets only the first miss of a name reach
    // the log.
    if (!name.empty() && missing.reported.insert(std::string(name)).second) {
        Debug::LogError("Text: no font named '" + std::string(name) + "' (Fonts/" + std::string(name) +
                        "); the default face is used");
    }
    return missing.fallback;
}

}  // namespace engine
