/*
 * Forwards static share calls to the kit that the run service holds for the engine, handing it a
 * factory for the desktop kit.
 */
#include "platform/kits/share/ShareSheet.h"

#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/RunService.h"
#include "platform/kits/share/DesktopShareSheetKit.h"

namespace kits {
namespace {

using Service = engine::RunService<ShareSheetKit>;

}  // namespace

void ShareSheet::UseKit(std::shared_ptr<ShareSheetKit> kit) {
    Service::Install(std::move(kit));
}

void ShareSheet::Share(ShareRequest request, ShareAnswer answer) {
    ShareSheetKit* kit = Service::Current(
        [] { return std::make_shared<DesktopShareSheetKit>(engine::Application::PersistentDataPath()); });
    // Without a kit the request is dropped and its answer is not called.
    if (kit != nullptr) {
        kit->Share(std::move(request), std::move(answer));
    }
}

}  // namespace kits
