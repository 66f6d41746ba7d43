#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/ScriptableObject.h"

namespace engine {

// A font by the name texts ask for ("Relay-Bold SDF"): the resource "Fonts/<name>" names the typeface
// files of its styles, which the installed font loader opens.
class FontAsset final : public ScriptableObject {
public:
    static constexpr std::string_view kDefaultFace = "DejaVuSans.ttf";

    std::string face{kDefaultFace};
    std::string boldFace;
    std::string italicFace;
    std::string boldItalicFace;

    // The file of a style; the regular face when the style has none.
    [[nodiscard]] const std::string& FaceFor(bool bold, bool italic) const;

    // The font of that name; a missing one logs an error naming it (once) and gives the default face, as
    // an empty name does quietly.
    [[nodiscard]] static const FontAsset& Find(std::string_view name);

    ENGINE_JSON_FIELDS(FontAsset, face, boldFace, italicFace, boldItalicFace)
};

}  // namespace engine
