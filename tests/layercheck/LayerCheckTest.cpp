/*
 * Runs the include checker over small source trees written to a scratch folder and compares its
 * exit code and report. A test writes files, then calls the checker with the root followed by the
 * layers from lowest to highest. A file may include its own layer or a lower one; the exit code is
 * 0 for a sound tree, 1 when includes point up and 2 when no check could be made.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/layercheck/LayerCheck.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// A scratch tree of three layers (platform, util, game) and a tests folder beside them.
class LayerCheckTest : public ::testing::Test {
protected:
    void Write(const std::string& relative, std::string_view text) {
        const fs::path path = root_.Path() / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the checker reads it.
        std::ofstream(path) << text;
    }

    // Files whose includes are all in order.
    void WriteSoundTree() {
        Write("platform/sys/Clock.h", "#pragma once\n#include <chrono>\n");
        // "Beside.h" and "httplib.h" name no layer folder, so neither may be reported, whether the
        // file exists beside the includer or not.
        Write("platform/engine/Engine.h",
              "#pragma once\n#include \"platform/sys/Clock.h\"\n#include \"Beside.h\"\n");
        Write("platform/engine/Beside.h", "#pragma once\n#include <vector>\n#include \"httplib.h\"\n");
        // Spaces around the # and angle brackets still make an include; this one passes because
        // platform lies below util.
        Write("util/Timer.cpp", "#include \"util/Timer.h\"\n  #  include <platform/engine/Engine.h>\n");
        Write("util/Timer.h", "#pragma once\n// #include \"game/Train.h\" in a comment is no include\n");
        Write("game/Train.cpp", "#include \"util/Timer.h\"\n#include \"platform/engine/Engine.h\"\n");
        // This text would point outside the layers if it were read as source, so a clean report
        // shows that .txt files are passed over.
        Write("game/Notes.txt", "#include \"game/../tests/Anything.h\"\n");
        // The tests folder is not among the layers given to the checker, so its own includes are
        // not judged.
        Write("tests/Probe.cpp", "#include \"game/Train.h\"\n");
    }

    int Run(std::string& report) {
        const std::string root = root_.Path().string();
        // The order of the names is the order of the layers, lowest first. The views point into
        // root, which must stay alive until the call returns.
        const std::vector<std::string_view> arguments{root, "platform", "util", "game"};
        std::ostringstream out;
        const int code = layercheck::Run(arguments, out);
        report = out.str();
        return code;
    }

    TemporaryFolder root_{"railwick-layercheck"};
};

TEST_F(LayerCheckTest, ASoundTreePasses) {
    WriteSoundTree();
    std::string report;
    EXPECT_EQ(Run(report), 0);
    EXPECT_EQ(report, "");
}

TEST_F(LayerCheckTest, EveryIncludeThatPointsUpIsNamedWithItsFileAndLine) {
    WriteSoundTree();
    Write("util/Planted.cpp", "#include \"util/Timer.h\"\n\n#include \"game/Train.h\"\n");
    Write("util/deep/Relative.cpp", "#include <vector>\n#include \"../../game/Train.cpp\"\n");
    // util/Missing.h does not exist; the path alone is enough for a finding.
    Write("platform/engine/Reach.h", "#pragma once\n#include \"util/Missing.h\"\n");
    Write("platform/engine/TestOnly.cpp", "#include \"tests/Probe.cpp\"\n");
    Write("game/Helper.h", "#include <tests/Probe.cpp>\n");

    std::string report;
    EXPECT_EQ(Run(report), 1);
    // Findings come sorted by file path, not in the order the files were written, and an
    // angle-bracket include is shown in quotes too. The closing line counts the five findings.
    EXPECT_EQ(report,
              "game/Helper.h:1: includes \"tests/Probe.cpp\": game includes no folder outside the layers\n"
              "platform/engine/Reach.h:2: includes \"util/Missing.h\": platform includes nothing outside "
              "platform\n"
              "platform/engine/TestOnly.cpp:1: includes \"tests/Probe.cpp\": platform includes no folder "
              "outside the layers\n"
              "util/Planted.cpp:3: includes \"game/Train.h\": util is below game\n"
              "util/deep/Relative.cpp:2: includes \"../../game/Train.cpp\": util is below game\n"
              "5 include(s) point up the layers\n");
}

TEST_F(LayerCheckTest, AWrongCommandLineOrRootIsNoVerdict) {
    std::ostringstream out;
    EXPECT_EQ(layercheck::Run(std::vector<std::string_view>{"only-a-root"}, out), 2);
    EXPECT_EQ(layercheck::Run(std::vector<std::string_view>{"/no/such/tree", "platform"}, out), 2);
}

}  // namespace
