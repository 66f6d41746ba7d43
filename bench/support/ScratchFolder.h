#pragma once

#include <filesystem>
#include <string_view>

namespace bench {

// A folder of one benchmark program's own under the system's temporary folder, emptied when made and removed
// at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name) : path_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace bench
