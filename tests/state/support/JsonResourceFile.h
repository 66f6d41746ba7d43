#pragma once

#include <filesystem>
#include <string_view>

// Puts `json` where the resources under `root` find the resource `path`: `root/path.json`, folders and all.
// A write that fails fails the calling test.
void WriteJsonResource(const std::filesystem::path& root, std::string_view path, std::string_view json);

// The file that holds the resource `path` under `root`.
[[nodiscard]] std::filesystem::path JsonResourceFile(const std::filesystem::path& root,
                                                     std::string_view path);
