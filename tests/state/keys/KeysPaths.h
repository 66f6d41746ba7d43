#pragma once

#include <filesystem>

// Where the committed template, header and fixtures are, found from this file's own place in the repository,
// so the tests read them however the test program is started.
namespace keys_test {

inline std::filesystem::path RepositoryRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

inline std::filesystem::path FixtureFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "fixture";
}

}  // namespace keys_test
