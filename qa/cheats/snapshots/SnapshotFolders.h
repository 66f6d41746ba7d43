#pragma once

#include <filesystem>

namespace VoveVuzuruzad::Cheats {

// Where the save snapshots live under the application's data folder: the bodies, the folder of files
// dropped in for import, and the index. On a device without snapshot access none of them may stay.
class SnapshotFolders {
public:
    SnapshotFolders() = delete;

    [[nodiscard]] static std::filesystem::path Bodies();
    [[nodiscard]] static std::filesystem::path Imports();
    [[nodiscard]] static std::filesystem::path Index();

    // Makes the folders that are missing; a folder that cannot be made is logged.
    static void Create();
    // Removes both folders with their contents and the index; what cannot be removed is logged.
    static void Delete();
};

}  // namespace VoveVuzuruzad::Cheats
