/*
 * Reorders the characters of an identifier by repeatedly removing one from a shrinking list, so
 * the same input gives the same id each time.
 */
#include "util/ids/ScrambledId.h"

#include <cstddef>
#include <vector>

namespace Quillmoss {

std::string ScrambledId(std::string_view deviceIdentifier) {
    std::vector<char> remaining(deviceIdentifier.begin(), deviceIdentifier.end());
    std::string id;
    for (std::size_t step = 0; !remaining.empty(); ++step) {
        const std::size_t index = step % remaining.size();
        // A dash is dropped but still uses up a step, so it affects which characters come next.
        if (remaining[index] != '-') {
            id.push_back(remaining[index]);
        }
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return id;
}

}  // namespace Quillmoss
