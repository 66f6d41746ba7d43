/*
 * Brings resource paths to a single spelling and takes them apart or joins them.
 * NormalizeResourcePath rebuilds a path segment by segment with JoinResourcePath; ResourceStem
 * looks for "/" alone and so expects a path already normalized.
 */
#include "platform/engine/resources/ResourcePath.h"

namespace engine {

std::optional<std::string> NormalizeResourcePath(std::string_view path) {
    std::string normalized;
    while (!path.empty()) {
        // Backslashes separate too, so "Stores\.\Trading/" becomes "Stores/Trading".
        const std::size_t slash = path.find_first_of("/\\");
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty() || segment == ".") {
            continue;
        }
        if (segment == "..") {
            return std::nullopt;
        }
        normalized = JoinResourcePath(normalized, segment);
    }
    // A path of nothing but separators and dots gives an empty string, which differs from the
    // nullopt for "..".
    return normalized;
}

std::string_view ResourceStem(std::string_view normalizedPath) {
    const std::size_t slash = normalizedPath.rfind('/');
    return slash == std::string_view::npos ? normalizedPath : normalizedPath.substr(slash + 1);
}

std::string JoinResourcePath(std::string_view folder, std::string_view relative) {
    // Returning early keeps a stray "/" off the front, which the first segment of a normalized
    // path depends on.
    if (folder.empty()) {
        return std::string(relative);
    }
    if (relative.empty()) {
        return std::string(folder);
    }
    std::string joined(folder);
    joined += '/';
    joined += relative;
    return joined;
}

}  // namespace engine
