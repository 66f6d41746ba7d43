#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A resource path in its one spelling: segments joined by "/", without empty or "." segments, so
// "/Stores//Trading" and "Stores/Trading" name the same resource. A ".." segment would leave the
// resource folder: none.
[[nodiscard]] std::optional<std::string> NormalizeResourcePath(std::string_view path);

// The last segment: what a loaded resource is named.
[[nodiscard]] std::string_view ResourceStem(std::string_view normalizedPath);

// `folder` and `relative` joined, either may be empty.
[[nodiscard]] std::string JoinResourcePath(std::string_view folder, std::string_view relative);

}  // namespace engine
