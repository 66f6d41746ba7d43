// The key tables' generator: writes the committed header of `KeysFile` constants from the authored template,
// checks that the committed header is current, and merges a template's new names into another template.
// Faults are logged by name only; no key value ever reaches the output.

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Files.h"
#include "state/keys/KeysTemplateFile.h"

namespace {

using Quillmoss::VoveVuzuruzad::KeysHeaderText;
using Quillmoss::VoveVuzuruzad::LoadKeysTemplate;

// Scripts can tell a failed command (1) from a wrong command line (2).
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// Both defaults are relative paths, so the tool finds them when it is run from the top of the
// tree.
constexpr std::string_view kDefaultTemplate = "content/keys/VarCheckerData.json";
constexpr std::string_view kDefaultHeader = "state/keys/KeysFile.h";

constexpr std::string_view kUsage =
    "usage: railwick_keysgen generate [TEMPLATE [HEADER]]\n"
    "       railwick_keysgen check [TEMPLATE [HEADER]]\n"
    "       railwick_keysgen merge FROM [INTO]\n"
    "\n"
    "generate  writes the header of key tables generated from the template\n"
    "check     fails when the header differs from the one the template generates\n"
    "merge     adds the collections and names of FROM's template that INTO lacks, and rewrites INTO\n"
    "\n"
    "TEMPLATE and INTO default to content/keys/VarCheckerData.json, HEADER to state/keys/KeysFile.h,\n"
    "from the current folder.\n";

// Index 0 is the command itself, so the first operand is at 1: for "check my.json", index 1 gives
// my.json and index 2 gives the fallback.
std::filesystem::path ArgumentOr(const std::vector<std::string>& arguments, std::size_t index,
                                 std::string_view fallback) {
    return index < arguments.size() ? std::filesystem::path(arguments[index])
                                    : std::filesystem::path(fallback);
}

// Empty when the template does not load, and also when no header text can be made from it.
// Generate and Check share this, so they work from the same text.
std::optional<std::string> GeneratedHeader(const std::filesystem::path& templateFile) {
    const auto keysTemplate = LoadKeysTemplate(templateFile);
    return keysTemplate ? KeysHeaderText(*keysTemplate) : std::nullopt;
}

int Generate(const std::filesystem::path& templateFile, const std::filesystem::path& header) {
    const auto text = GeneratedHeader(templateFile);
    // Stopping here leaves an existing header as it was, since the file is not opened for writing
    // until the whole text is ready.
    if (!text) {
        return kFailure;
    }
    if (!sys::Files::WriteAllText(header, *text)) {
        std::cerr << "railwick_keysgen: cannot write " << header.string() << "\n";
        return kFailure;
    }
    return kSuccess;
}

int Check(const std::filesystem::path& templateFile, const std::filesystem::path& header) {
    const auto text = GeneratedHeader(templateFile);
    if (!text) {
        return kFailure;
    }
    // The whole text is compared, so a difference in white space counts too. A header that cannot
    // be read gives an empty optional, which never equals the generated text, so it is reported as
    // out of date.
    if (sys::Files::ReadAllText(header) != text) {
        std::cerr << "railwick_keysgen: " << header.string() << " is not the header " << templateFile.string()
                  << " generates; run railwick_keysgen generate\n";
        return kFailure;
    }
    return kSuccess;
}

// FROM is only read; the merged result replaces INTO.
int Merge(const std::filesystem::path& from, const std::filesystem::path& into) {
    const auto source = LoadKeysTemplate(from);
    const auto target = LoadKeysTemplate(into);
    // Both templates are loaded before anything is written, so a fault in either leaves INTO
    // untouched.
    if (!source || !target) {
        return kFailure;
    }
    if (!sys::Files::WriteAllText(into, source->UpdateJSON(*target) + "\n")) {
        std::cerr << "railwick_keysgen: cannot write " << into.string() << "\n";
        return kFailure;
    }
    return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // With no arguments the command is an empty view, which matches no branch and ends in the
    // usage error.
    const std::string_view command = arguments.empty() ? std::string_view() : std::string_view(arguments[0]);
    // The count includes the command, so 3 means the command, TEMPLATE and HEADER. A surplus
    // operand makes the test fail and falls through to the usage error.
    if (command == "generate" && arguments.size() <= 3) {
        return Generate(ArgumentOr(arguments, 1, kDefaultTemplate), ArgumentOr(arguments, 2, kDefaultHeader));
    }
    if (command == "check" && arguments.size() <= 3) {
        return Check(ArgumentOr(arguments, 1, kDefaultTemplate), ArgumentOr(arguments, 2, kDefaultHeader));
    }
    // FROM has no default, so merge needs at least two arguments, counting the command.
    if (command == "merge" && arguments.size() >= 2 && arguments.size() <= 3) {
        return Merge(arguments[1], ArgumentOr(arguments, 2, kDefaultTemplate));
    }
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return kSuccess;
    }
    // Asked-for help goes to standard output with success; a wrong command line gets the same text
    // on standard error.
    std::cerr << kUsage;
    return kUsageError;
}
