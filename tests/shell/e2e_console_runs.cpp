// The real module in the application manager, headless: a run ends in order
// and the learning log holds the title's start and exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunConsole.h"

using namespace testsupport;
using nlohmann::json;

namespace {

// Pairs the outcome of one console run with its parsed learning log. The records keep the order of
// the log's lines, so a test can take records[0] as the first thing logged.
struct LoggedRun {
    ConsoleRun run;
    std::vector<json> records;
};

// Runs the console on one title and reads the log back once the run has ended. The test's own
// options go after the shared ones, and the title folder is the last argument. A log line that is
// not valid JSON makes json::parse throw, which fails the test.
LoggedRun RunTitle(const std::string& titleDir, std::vector<std::string> args) {
    std::string dir = MakeTempDir("run");
    std::string log = dir + "/log.jsonl";
    std::filesystem::create_directories(dir + "/platform");  // an empty platform folder: no interface sounds
    std::vector<std::string> all = {"--headless",     "--log",          log, "--profile-dir", dir + "/profiles",
                                    "--platform-dir", dir + "/platform"};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back(titleDir);
    LoggedRun r;
    r.run = RunConsole(all);
    for (const std::string& line : ReadLines(log)) {
        if (!line.empty())
            r.records.push_back(json::parse(line));
    }
    return r;
}

// Gives the order of record types for comparison as a whole. A record without a type, or with one
// that is not a string, throws rather than being skipped.
std::vector<std::string> Types(const LoggedRun& r) {
    std::vector<std::string> types;
    for (const json& record : r.records)
        types.push_back(record.at("type").get<std::string>());
    return types;
}

// key=value lines of the title's meta.inf, read here on their own.
std::map<std::string, std::string> ReadMetaInf(const std::string& path) {
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first equals sign splits the line, so a value may contain more of them. The
        // line ProductId=0x0042B701 gives the key ProductId and the value 0x0042B701, with nothing
        // trimmed. Lines without the sign are skipped, and a file that cannot be opened gives an
        // empty map.
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

}  // namespace

TEST(ConsoleRun, ManagerEndingLogsTitleStartFromMetadataAndExitReason3) {
    LoggedRun r = RunTitle(BRINEHOLD_TITLE_DIR, {"--frames", "400"});
    ASSERT_EQ(r.run.exitStatus, 0) << r.run.output;
    ASSERT_EQ(Types(r), (std::vector<std::string>{"CTitleStart", "CTitleExit"})) << r.run.output;

    std::map<std::string, std::string> meta = ReadMetaInf(std::string(BRINEHOLD_TITLE_DIR) + "meta.inf");
    // Checked before the lookups below, because operator[] on a missing key would quietly add an
    // empty value.
    ASSERT_EQ(meta.size(), 3u);
    const json& start = r.records[0];
    // Base 0 lets the prefix choose the number base, so a value written with 0x is read as
    // hexadecimal. In base 10 the parse would stop at the x and give 0.
    EXPECT_EQ(start.at("productId").get<long long>(), std::stoll(meta["ProductId"], nullptr, 0));
    EXPECT_EQ(start.at("partNumber"), meta["PartNumber"]);
    EXPECT_EQ(start.at("packageVersion"), meta["PackageVersion"]);
    EXPECT_EQ(start.at("flag"), 1);
    EXPECT_EQ(r.records[1].at("reason"), 3);
}

// The console starts a title only with a ProductId; metadata that lacks its
// other keys is what the module itself falls back from.
TEST(ConsoleRun, WithoutMetadataTheTitleStartUsesTheTitlesOwnValues) {
    std::string title = MakeTempDir("title") + "/";
    WriteFile(title + "meta.inf", "ProductId=0x0042B701\n");
    // The module is linked into the new folder so that it runs beside the one-key meta.inf written
    // above, not beside the full one.
    ASSERT_EQ(symlink((std::string(BRINEHOLD_TITLE_DIR) + "Brinehold.so").c_str(), (title + "Brinehold.so").c_str()),
              0);
    // The start-up screens need the title's pictures.
    ASSERT_EQ(symlink((std::string(BRINEHOLD_TITLE_DIR) + "data").c_str(), (title + "data").c_str()), 0);
    LoggedRun r = RunTitle(title, {"--frames", "20"});
    ASSERT_EQ(r.run.exitStatus, 0) << r.run.output;
    ASSERT_EQ(Types(r), (std::vector<std::string>{"CTitleStart", "CTitleExit"})) << r.run.output;
    const json& start = r.records[0];
    EXPECT_EQ(start.at("productId").get<long long>(), static_cast<long long>(EXPECTED_FALLBACK_PRODUCT_ID));
    EXPECT_EQ(start.at("partNumber"), EXPECTED_FALLBACK_PART_NUMBER);
    EXPECT_EQ(start.at("packageVersion"), "1.0.0.0");
    EXPECT_EQ(start.at("flag"), 1);
}

TEST(ConsoleRun, PowerOffEndsWithReason1) {
    // The power-off at 150 falls well inside the 400-frame limit, so it is what ends the run, and
    // the exit carries reason 1 where a run that reaches its limit has 3.
    LoggedRun r = RunTitle(BRINEHOLD_TITLE_DIR, {"--frames", "400", "--power-off-at", "150"});
    ASSERT_EQ(r.run.exitStatus, 0) << r.run.output;
    ASSERT_EQ(Types(r), (std::vector<std::string>{"CTitleStart", "CTitleExit"})) << r.run.output;
    EXPECT_EQ(r.records[1].at("reason"), 1);
    EXPECT_EQ(r.records[1].at("tick"), 150);
}

TEST(ConsoleRun, GuestGetsNoTitleStartButATitleExit) {
    LoggedRun r = RunTitle(BRINEHOLD_TITLE_DIR, {"--frames", "20", "--player", "3"});
    ASSERT_EQ(r.run.exitStatus, 0) << r.run.output;
    // The full list is compared, so a start record would fail here, and records[0] below is sure
    // to be the exit.
    ASSERT_EQ(Types(r), (std::vector<std::string>{"CTitleExit"})) << r.run.output;
    EXPECT_EQ(r.records[0].at("reason"), 3);
}
