/*
 * Gives a test its own folder on disk plus helpers to write and read whole files in it. The folder
 * exists from construction to destruction, so anything that keeps a file open there should be
 * destroyed first.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::testing {

// A fresh folder under the system's temporary directory, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        // Two random numbers in the name keep tests that run at the same time out of each other's
        // folders.
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() /
                ("railwick-test-" + std::to_string(entropy()) + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // Takes the error instead of letting remove_all throw, since an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would name the same folder, and the first of the two destroyed would delete it under
    // the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return path_; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view relative) const {
        return path_ / relative;
    }

    void Write(std::string_view relative, std::string_view content) const {
        const auto file = path_ / relative;
        // Lets a relative path contain subfolders that do not exist yet. An existing file is
        // replaced in full.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    [[nodiscard]] static std::string Read(const std::filesystem::path& file) {
        // The buffer gets its full size first, as read fills existing characters and does not grow
        // the string.
        std::string content(std::filesystem::file_size(file), '\0');
        std::ifstream(file, std::ios::binary)
            .read(content.data(), static_cast<std::streamsize>(content.size()));
        return content;
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
