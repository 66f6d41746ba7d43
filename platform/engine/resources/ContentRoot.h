#pragma once

#include <filesystem>

namespace engine {

// The folder Resources read from when an engine's options name none: $RAILWICK_CONTENT_DIR when it is set
// and not empty, else the content folder of the source tree this program was built from. Every program
// and test finds its content this way, so none needs the variable unless it wants other content.
[[nodiscard]] std::filesystem::path DefaultContentRoot();

}  // namespace engine
