/*
 * Walks the layer folders, picks the include lines out of each source file and works out which top
 * folder of the tree each include reaches. That folder's place in the bottom-up layer list is
 * compared with the place of the file's own layer, and a higher or unlisted folder becomes a
 * violation. Run wraps this as a program, printing the sorted violations and turning the outcome
 * into an exit code.
 */
#include "app/layercheck/LayerCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <system_error>
#include <tuple>

namespace layercheck {
namespace {

namespace fs = std::filesystem;

// Compared exactly, dot and case included, so a file ending in ".H" is not read.
constexpr std::array<std::string_view, 6> kSourceExtensions{".h", ".hpp", ".inl", ".ipp", ".cpp", ".cc"};

bool IsSource(const fs::path& path) {
    const std::string extension = path.extension().string();
    return std::find(kSourceExtensions.begin(), kSourceExtensions.end(), extension) !=
           kSourceExtensions.end();
}

struct Include {
    int line;
    bool quoted;  // "..." (searched beside the file first) rather than <...>
    std::string path;
};

std::vector<Include> ReadIncludes(const fs::path& file) {
    // Group 1 is the opening quote or bracket and group 2 the path. The anchor lets only white
    // space stand before the #, so a directive behind // does not match. Being static, the
    // expression is compiled once.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        // The plain search for # spares most lines the much slower regular expression.
        if (text.find('#') != std::string::npos && std::regex_search(text, match, directive)) {
            includes.push_back({line, match[1] == "\"", match[2]});
        }
    }
    return includes;
}

// The top folder of the tree that an include reaches, or none for a header from outside the tree.
std::optional<std::string> ReachedFolder(const fs::path& root, const fs::path& file, const Include& include) {
    std::error_code error;
    if (include.quoted) {
        // In state/keys/A.cpp, an include of "B.h" reaches state if B.h lies beside it. The
        // relative path resolves any "..", so the folder really reached is the one that counts.
        const fs::path beside = file.parent_path() / include.path;
        if (fs::is_regular_file(beside, error)) {
            return fs::relative(beside, root, error).begin()->string();
        }
    }
    // Otherwise the first part of the path decides: "platform/sys/Files.h" reaches platform if the
    // root has such a folder, while <vector> names none and is ignored. The file itself need not
    // exist.
    const std::string first = fs::path(include.path).begin()->string();
    // The parent of the root is a folder too, so ".." has to be ruled out by name.
    if (first != ".." && fs::is_directory(root / first, error)) {
        return first;
    }
    return std::nullopt;
}

// Returns the reason for a violation, or nothing when the include is allowed. With the layers
// platform, state, app, a file in state (1) may reach platform (0), but reaching app (2) gives
// "state is below app".
std::optional<std::string> Judge(std::string_view ownLayer, std::size_t ownIndex, const std::string& reached,
                                 std::span<const std::string> layers) {
    const auto found = std::find(layers.begin(), layers.end(), reached);
    if (found == layers.end()) {
        return std::string(ownLayer) + " includes no folder outside the layers";
    }
    const auto reachedIndex = static_cast<std::size_t>(found - layers.begin());
    if (reachedIndex <= ownIndex) {
        return std::nullopt;
    }
    // The bottom layer may include just itself, so its message says that instead of naming the
    // layer reached.
    if (ownIndex == 0) {
        return std::string(ownLayer) + " includes nothing outside " + std::string(ownLayer);
    }
    return std::string(ownLayer) + " is below " + reached;
}

void CheckLayer(const fs::path& root, std::span<const std::string> layers, std::size_t index,
                std::vector<Violation>& violations) {
    const fs::path folder = root / layers[index];
    std::error_code error;
    // A layer whose folder does not exist has no files to check and is passed over silently.
    if (!fs::is_directory(folder, error)) {
        return;
    }
    // This form of the iterator throws when a folder cannot be read; Run catches that and returns
    // 2.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) {
            continue;
        }
        for (const Include& include : ReadIncludes(entry.path())) {
            const auto reached = ReachedFolder(root, entry.path(), include);
            if (!reached) {
                continue;
            }
            if (auto reason = Judge(layers[index], index, *reached, layers)) {
                violations.push_back({fs::relative(entry.path(), root).generic_string(), include.line,
                                      include.path, std::move(*reason)});
            }
        }
    }
}

}  // namespace

std::vector<Violation> FindViolations(const fs::path& root, std::span<const std::string> layers) {
    // Throws if the root does not exist. With links and dots resolved here, the paths made
    // relative to the root later start with the layer's folder.
    const fs::path canonicalRoot = fs::canonical(root);
    std::vector<Violation> violations;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        CheckLayer(canonicalRoot, layers, index, violations);
    }
    // Directory iteration has no set order, so sorting is what makes the output the same from run
    // to run.
    std::sort(violations.begin(), violations.end(), [](const Violation& a, const Violation& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return violations;
}

int Run(std::span<const std::string_view> arguments, std::ostream& out) {
    // The least that makes sense is a root and one layer.
    if (arguments.size() < 2) {
        out << "usage: railwick_layercheck <root> <layer>... (the layers bottom up)\n";
        return 2;
    }
    const std::vector<std::string> layers(arguments.begin() + 1, arguments.end());
    std::vector<Violation> violations;
    try {
        violations = FindViolations(fs::path(arguments.front()), layers);
    } catch (const fs::filesystem_error& error) {
        out << "railwick_layercheck: " << error.what() << '\n';
        return 2;
    }
    for (const Violation& violation : violations) {
        out << violation.file << ':' << violation.line << ": includes \"" << violation.include
            << "\": " << violation.reason << '\n';
    }
    if (!violations.empty()) {
        out << violations.size() << " include(s) point up the layers\n";
        return 1;
    }
    return 0;
}

}  // namespace layercheck
