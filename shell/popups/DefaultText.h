#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Object.h"

namespace Quillmoss::CentrilizedManager {

// An object as the log shows it by default: "name (Full.Type.Name)", the type in its dotted, namespace-
// qualified form.
[[nodiscard]] inline std::string DefaultText(const engine::Object& object, std::string_view fullTypeName) {
    std::string text = object.Name();
    text += " (";
    text += fullTypeName;
    text += ')';
    return text;
}

// "Quillmoss.VoveVuzuruzad.RateMeUI" gives "RateMeUI".
[[nodiscard]] constexpr std::string_view LastDottedPart(std::string_view fullTypeName) noexcept {
    const auto dot = fullTypeName.rfind('.');
    return dot == std::string_view::npos ? fullTypeName : fullTypeName.substr(dot + 1);
}

}  // namespace Quillmoss::CentrilizedManager
