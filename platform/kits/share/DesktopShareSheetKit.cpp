/*
 * Writes each share request to disk as a numbered pair of files and answers it before Share
 * returns. Share makes sure the folder exists, takes a number from NextNumber, writes the file's
 * bytes and then the text under the same stem, and reports the outcome through one local callback.
 * No counter is kept: the number is read from the folder each time, so numbering carries on from
 * one run to the next.
 */
#include "platform/kits/share/DesktopShareSheetKit.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <span>
#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/sys/Files.h"
#include "platform/sys/NumberParse.h"

namespace kits {
namespace {

constexpr std::string_view kStem = "share-";

// Only a plain extension of letters and digits is kept from the requested name.
std::string ExtensionOf(const std::string& fileName) {
    // "photo.PNG" gives ".PNG" and "a.tar.gz" gives ".gz"; no extension, a lone dot or "a.p-g"
    // gives ".bin".
    const std::string extension = std::filesystem::path(fileName).extension().string();
    const bool plain = extension.size() > 1 &&
                       std::all_of(extension.begin() + 1, extension.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    return plain ? extension : ".bin";
}

}  // namespace

// An empty data folder stays empty instead of turning into the relative path "Shared"; Share
// relies on that to notice that there is nowhere to write.
DesktopShareSheetKit::DesktopShareSheetKit(std::filesystem::path dataFolder)
    : folder_(dataFolder.empty() ? std::filesystem::path() : std::move(dataFolder) / kFolder) {}

int DesktopShareSheetKit::NextNumber() const {
    int highest = 0;
    for (const auto& file : sys::Files::GetFiles(folder_, "share-*")) {
        const std::string stem = file.stem().string();
        // The search pattern guarantees the prefix that substr cuts off. A rest that is not a
        // number is passed over; "share-3.png" and "share-3.txt" both give 3, so the next number
        // is 4.
        if (const auto number = sys::TryParseInt32(std::string_view(stem).substr(kStem.size()))) {
            highest = std::max(highest, *number);
        }
    }
    return highest + 1;
}

void DesktopShareSheetKit::Share(ShareRequest request, ShareAnswer answer) {
    const auto finish = [&answer](ShareResult result, const std::string& target) {
        if (answer) {
            answer(result, target);
        }
    };
    if (folder_.empty() || !sys::Files::CreateDirectory(folder_)) {
        engine::Debug::LogError("The share sheet has no data folder to write to; nothing was shared");
        finish(ShareResult::NotShared, {});
        return;
    }
    const std::string stem = fmt::format("{}{}", kStem, NextNumber());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(request.file.bytes.data());
    // The text is written only once the file's bytes are on disk.
    const bool written =
        sys::Files::WriteAllBytes(folder_ / (stem + ExtensionOf(request.file.fileName)),
                                  std::span<const std::uint8_t>(bytes, request.file.bytes.size())) &&
        sys::Files::WriteAllText(folder_ / (stem + ".txt"), request.text);
    if (!written) {
        engine::Debug::LogError(
            fmt::format("The share sheet could not write \"{}\" in {}", stem, folder_.string()));
        finish(ShareResult::NotShared, {});
        return;
    }
    engine::Debug::Log(fmt::format("Shared \"{}\" as {}", request.text, (folder_ / stem).string()));
    finish(ShareResult::Shared, kTarget);
}

}  // namespace kits
