#pragma once

#include <memory>

#include "platform/kits/share/ShareSheetKit.h"

namespace kits {

// The running engine's share sheet: the desktop one (see DesktopShareSheetKit) unless another is
// installed.
class ShareSheet {
public:
    ShareSheet() = delete;

    static void UseKit(std::shared_ptr<ShareSheetKit> kit);
    static void Share(ShareRequest request, ShareAnswer answer);
};

}  // namespace kits
