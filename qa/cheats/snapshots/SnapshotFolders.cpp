/*
 * Names the snapshot locations and creates or deletes them on disk. Each path is built afresh from
 * the application's persistent data path, so Create and Delete work on the same places that the
 * accessors report. A failure is logged through ReportUnless and does not stop the remaining
 * steps.
 */
#include "qa/cheats/snapshots/SnapshotFolders.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Files.h"

namespace VoveVuzuruzad::Cheats {
namespace {

std::filesystem::path UnderData(const char* name) {
    return std::filesystem::path(engine::Application::PersistentDataPath()) / name;
}

void ReportUnless(bool done, const char* what, const std::filesystem::path& path) {
    if (!done) {
        engine::Debug::LogError(std::string("Could not ") + what + " " + path.string());
    }
}

}  // namespace

std::filesystem::path SnapshotFolders::Bodies() {
    return UnderData("SnapShots");
}

std::filesystem::path SnapshotFolders::Imports() {
    return UnderData("SnapShotsToAdd");
}

std::filesystem::path SnapshotFolders::Index() {
    return UnderData("SHDB.txt");
}

void SnapshotFolders::Create() {
    for (const auto& folder : {Imports(), Bodies()}) {
        // An existing folder is left as it is, so repeated calls keep the snapshots already in it.
        if (!sys::Files::DirectoryExists(folder)) {
            ReportUnless(sys::Files::CreateDirectory(folder), "create the snapshot folder", folder);
        }
    }
}

void SnapshotFolders::Delete() {
    for (const auto& folder : {Imports(), Bodies()}) {
        // Absence is tested first because Delete also runs on devices that never had snapshots,
        // where a missing folder is no error.
        if (sys::Files::DirectoryExists(folder)) {
            ReportUnless(sys::Files::DeleteDirectory(folder), "delete the snapshot folder", folder);
        }
    }
    if (sys::Files::Exists(Index())) {
        ReportUnless(sys::Files::Delete(Index()), "delete the snapshot index", Index());
    }
}

}  // namespace VoveVuzuruzad::Cheats
