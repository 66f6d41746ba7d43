#include "platform/engine/resources/ContentRoot.h"

#include <cstdlib>

// The build defines it for this file alone (platform/engine/CMakeLists.txt).
#ifndef RAILWICK_BUILD_CONTENT_DIR
#error "RAILWICK_BUILD_CONTENT_DIR must name the build's content folder"
#endif

namespace engine {

std::filesystem::path DefaultContentRoot() {
    if (const char* configured = std::getenv("RAILWICK_CONTENT_DIR");
        configured != nullptr && *configured != '\0') {
        return configured;
    }
    return RAILWICK_BUILD_CONTENT_DIR;
}

}  // namespace engine
