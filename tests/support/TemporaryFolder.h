#pragma once

#include <filesystem>
#include <string_view>

// A fresh empty folder under the system's temporary folder, removed with everything in it when the
// object goes. Unique per process and per instance, so parallel test runs never share one.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "railwick-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};
