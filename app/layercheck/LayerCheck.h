#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layercheck {

// One include that points the wrong way.
struct Violation {
    std::string file;  // relative to the root, with "/" separators
    int line = 0;
    std::string include;
    std::string reason;
};

// Reads the includes of every source file under the layer folders of `root` and reports each one that
// reaches a layer above the file's own, or a folder of the tree that is no layer (tests, bench). `layers`
// lists the folders bottom up: a file may include its own layer and those before it. An include that names
// no folder of the tree (a system or library header) is not the tree's business. Sorted by file and line.
[[nodiscard]] std::vector<Violation> FindViolations(const std::filesystem::path& root,
                                                    std::span<const std::string> layers);

// The program: `<root> <layer>...`. Prints each violation as "file:line: ..." and returns 1 when there is
// one, 0 when there is none, 2 for a wrong command line or an unreadable tree.
int Run(std::span<const std::string_view> arguments, std::ostream& out);

}  // namespace layercheck
