/*
 * Exercises two share sheets, one that writes shares to disk and one that holds them until a test
 * answers, by handing each a request and a callback that records the outcome. Requests enter
 * either through the static entry point, which uses the current sheet, or directly through a kit
 * object. The harness comes first in each test, and a recording sheet built after it receives what
 * the static entry point is given.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kits/share/DesktopShareSheetKit.h"
#include "platform/kits/share/RecordingShareSheetKit.h"
#include "platform/kits/share/ShareSheet.h"
#include "platform/sys/Files.h"
#include "tests/support/EngineHarness.h"

namespace {

// Carries the bytes 1, 2, 3 as its attachment, so a test can recognise them on disk; the first and
// last fields stay empty.
kits::ShareRequest Request(std::string text, std::string fileName) {
    return {"", std::move(text), {{std::byte{1}, std::byte{2}, std::byte{3}}, std::move(fileName)}, ""};
}

struct Answered {
    kits::ShareResult result = kits::ShareResult::Unknown;
    std::string target;
    int count = 0;
};

// The callback keeps a reference, so the Answered must outlive any sheet that may still answer.
// The old count is read before the whole struct is replaced, so a second answer gives count 2.
kits::ShareAnswer Into(Answered& answered) {
    return [&answered](kits::ShareResult result, const std::string& target) {
        answered = {result, target, answered.count + 1};
    };
}

TEST(DesktopShareSheetKit, WritesEachShareUnderANameOfItsOwnInTheDataFolder) {
    EngineHarness harness;
    Answered answered;
    const auto shared = harness.DataPath() / "Shared";

    // The default sheet of the run is the desktop one over the app's data folder.
    kits::ShareSheet::Share(Request("first", "Image.png"), Into(answered));
    // The climbing file name must have no say in where the file lands: only its extension
    // survives, giving share-2.png beside share-2.txt.
    kits::DesktopShareSheetKit(harness.DataPath())
        .Share(Request("second", "../../outside.png"), Into(answered));

    EXPECT_EQ(answered.count, 2);
    EXPECT_EQ(answered.result, kits::ShareResult::Shared);
    EXPECT_EQ(answered.target, "Shared");
    EXPECT_EQ(sys::Files::ReadAllText(shared / "share-1.txt"), "first");
    EXPECT_EQ(sys::Files::ReadAllText(shared / "share-2.txt"), "second");
    EXPECT_EQ(sys::Files::ReadAllBytes(shared / "share-2.png"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(harness.DataPath().parent_path() / "outside.png"));
}

TEST(DesktopShareSheetKit, WithoutADataFolderNothingIsShared) {
    EngineHarness harness;
    Answered answered;
    kits::DesktopShareSheetKit({}).Share(Request("text", "Image.png"), Into(answered));
    EXPECT_EQ(answered.result, kits::ShareResult::NotShared);
}

TEST(RecordingShareSheetKit, AnswersTheOldestRequestOnCue) {
    EngineHarness harness;
    kits::RecordingShareSheetKit sheet;
    Answered first;
    Answered second;
    kits::ShareSheet::Share(Request("a", "Image.png"), Into(first));
    kits::ShareSheet::Share(Request("b", "Image.png"), Into(second));
    ASSERT_EQ(sheet.Requests().size(), 2u);
    EXPECT_EQ(first.count, 0) << "the sheet answers later";

    EXPECT_TRUE(sheet.Answer(kits::ShareResult::NotShared, "none"));
    EXPECT_EQ(first.result, kits::ShareResult::NotShared);
    EXPECT_EQ(second.count, 0);
    EXPECT_TRUE(sheet.Answer(kits::ShareResult::Shared));
    // Both requests were used up by the two answers above, so a third cue finds nothing to answer
    // and returns false.
    EXPECT_FALSE(sheet.Answer(kits::ShareResult::Shared));
    EXPECT_EQ(sheet.Pending(), 0);
}

}  // namespace
