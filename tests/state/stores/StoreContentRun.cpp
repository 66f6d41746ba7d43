/*
 * Writes the three JSON resources into a temporary folder, then builds an engine harness on that
 * folder and a recorder for purchase reports. Destruction clears the game clock's offset first,
 * then drops the recorder and the harness in the reverse of the order they were made.
 */
#include "tests/state/stores/StoreContentRun.h"

#include <utility>

#include "platform/sys/TimeSpan.h"
#include "state/save/SaveManager.h"
#include "tests/state/support/JsonResourceFile.h"
#include "util/time/NTimeManager.h"

StoreContentRun::StoreContentRun(const Content& content) : content_("railwick-stores") {
    WriteJsonResource(content_.Path(), Quillmoss::VoveVuzuruzad::SaveManager::CatalogueResourcePath,
                      content.catalogue);
    WriteJsonResource(content_.Path(), content.recordPath, content.record);
    WriteJsonResource(content_.Path(), "Stores/Trading", content.trading);
    EngineHarness::Options options;
    options.engine.contentRoot = content_.Path();
    options.clockFollowsFrames = false;
    harness_ = std::make_unique<EngineHarness>(std::move(options));
    reports_ = std::make_unique<RecordingPurchaseReports>();
}

StoreContentRun::~StoreContentRun() {
    // The offset is set through a static call, so one left behind could shift the clock of a later
    // test.
    Quillmoss::TimeManager::NTimeManager::OverwriteCurrentTime(sys::TimeSpan{});
    reports_.reset();
    harness_.reset();
}
