#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kits {

// A file handed to the share sheet: its bytes and the name the receiving app is shown.
struct SharedFile {
    std::vector<std::byte> bytes;
    std::string fileName;
};

struct ShareRequest {
    std::string title;
    std::string text;
    SharedFile file;
    std::string url;
};

// How the sheet was left: Unknown where the system does not say.
enum class ShareResult { Unknown, Shared, NotShared };

// The sheet's answer, with the target the player chose (empty when none).
using ShareAnswer = std::function<void(ShareResult result, const std::string& target)>;

// The system's share sheet. It answers each request exactly once, later, on the main thread; a dismissed
// sheet answers like a finished one. Main thread.
class ShareSheetKit {
public:
    virtual ~ShareSheetKit() = default;
    virtual void Share(ShareRequest request, ShareAnswer answer) = 0;

protected:
    ShareSheetKit() = default;
    ShareSheetKit(const ShareSheetKit&) = default;
    ShareSheetKit& operator=(const ShareSheetKit&) = default;
};

}  // namespace kits
