/*
 * Maps a resource path to its file and writes JSON there, creating the folders first because the
 * write needs them.
 */
#include "tests/state/support/JsonResourceFile.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/sys/Files.h"

std::filesystem::path JsonResourceFile(const std::filesystem::path& root, std::string_view path) {
    // Appending text keeps dots in the path: a.b becomes a.b.json.
    return root / (std::string(path) + ".json");
}

void WriteJsonResource(const std::filesystem::path& root, std::string_view path, std::string_view json) {
    const auto file = JsonResourceFile(root, path);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(sys::Files::WriteAllText(file, json)) << file;
}
