/*
 * Lets engine tests write and read back files by paths relative to a temporary folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/support/TemporaryFolder.h"

namespace engine::testing {

// A temporary folder with shorthands for the files the engine's tests lay out and inspect.
class ScratchFolder : public TemporaryFolder {
public:
    [[nodiscard]] std::filesystem::path operator/(std::string_view relative) const {
        return Path() / relative;
    }

    void Write(std::string_view relative, std::string_view content) const {
        const auto file = Path() / relative;
        // An output stream does not create folders, so missing parents are made first.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps bytes unchanged; the unnamed stream closes at the semicolon, so the
        // file can be read straight after.
        std::ofstream(file, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    [[nodiscard]] static std::string Read(const std::filesystem::path& file) {
        // The size is taken first; a missing file throws here.
        std::string content(std::filesystem::file_size(file), '\0');
        std::ifstream(file, std::ios::binary)
            .read(content.data(), static_cast<std::streamsize>(content.size()));
        return content;
    }
};

}  // namespace engine::testing
