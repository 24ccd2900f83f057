// What the console refuses before a title starts (a meta.inf without a
// usable ProductId, a module file cut short, a folder whose only module is a
// tutorial) and how it reads its input scripts and numbers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "RunConsole.h"

using namespace testsupport;

namespace {

// A title folder that shares the real title's files, less what `skip` names.
std::string TitleCopy(const std::vector<std::string>& skip) {
    std::string dir = MakeTempDir("title-copy") + "/";
    for (const char* entry : {"meta.inf", "Brinehold.so", "Plenwick.so", "data", "audio", "Tutorials"}) {
        if (std::find(skip.begin(), skip.end(), entry) != skip.end())
            continue;
        std::filesystem::create_symlink(std::string(BRINEHOLD_TITLE_DIR) + entry, dir + entry);
    }
    return dir;
}

struct TitleRun {
    std::string profiles, log;
    ConsoleRun run;
};

TitleRun RunOn(const std::string& title, std::vector<std::string> extra = {"--frames", "60"}) {
    TitleRun r;
    std::string dir = MakeTempDir("title-run");
    r.profiles = dir + "/profiles";
    r.log = dir + "/log.jsonl";
    std::filesystem::create_directories(dir + "/platform");
    std::vector<std::string> args = {"--headless", "--profile-dir",  r.profiles,       "--log",
                                     r.log,        "--platform-dir", dir + "/platform"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(title);
    r.run = RunConsole(args, {}, 120);
    return r;
}

// The saves of a title live in GameData/<ProductId>/: a run that started on
// some other name would not find them, so without a ProductId it does not
// start at all, and a save already there is left exactly as it was.
TEST(ConsoleTitleChecks, AMetaInfWithoutAUsableProductIdIsRefused) {
    struct Case {
        const char* name;
        const char* text;  // null: no file; "/": a folder in its place
        const char* says;
    };
    // clang-format off
    const Case cases[] = {
        {"missing", nullptr, "meta.inf: No such file or directory"},
        {"a folder", "/", "meta.inf: not a regular file"},
        {"empty", "", "meta.inf has no ProductId"},
        {"garbled", "ProductId=0x0042B701\nthis is not a key\n", "meta.inf:2: not KEY=VALUE"},
        {"binary", "\x7f" "ELF\x02\x01\x01\x00\x00\xff\xfe", "meta.inf:1: not KEY=VALUE"},
        {"no ProductId", "PartNumber=152-11701\nPackageVersion=1.0.0.1\n", "meta.inf has no ProductId"},
        {"ProductId past 32 bits", "ProductId=0x10042B701\nPartNumber=1\nPackageVersion=1\n",
         "meta.inf: ProductId '0x10042B701' is not a number"},
        {"ProductId not a number", "ProductId=forty-two\n", "meta.inf: ProductId 'forty-two' is not a number"},
        {"ProductId negative", "ProductId=-1\n", "meta.inf: ProductId '-1' is not a number"},
        // The game's own reader would take the first, this one the last.
        {"ProductId twice", "ProductId=0x0042B701\nPartNumber=1\nProductId=0x0042B702\nPackageVersion=1\n",
         "meta.inf:3: ProductId given again (first on line 1)"},
        {"another key twice", "PartNumber=1\nProductId=0x0042B701\n PartNumber = 2\nPackageVersion=1\n",
         "meta.inf:3: PartNumber given again (first on line 1)"},
    };
    // clang-format on
    const std::string save = "good save bytes";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string title = TitleCopy({"meta.inf"});
        if (c.text && std::string(c.text) == "/")
            std::filesystem::create_directory(title + "meta.inf");
        else if (c.text)
            WriteFile(title + "meta.inf", c.text);
        std::string dir = MakeTempDir("meta-save");
        std::string saveFile = dir + "/profiles/player1/GameData/0x0042B701/WMG_USERD_1";
        std::filesystem::create_directories(std::filesystem::path(saveFile).parent_path());
        WriteFile(saveFile, save);
        const auto before = std::filesystem::last_write_time(saveFile);
        std::filesystem::create_directories(dir + "/platform");
        ConsoleRun run = RunConsole({"--headless", "--frames", "60", "--profile-dir", dir + "/profiles",
                                     "--platform-dir", dir + "/platform", title},
                                    {}, 120);
        EXPECT_EQ(run.exitStatus, 1) << run.output;
        EXPECT_NE(run.output.find(title + c.says), std::string::npos) << run.output;
        EXPECT_EQ(ReadFile(saveFile), save);
        EXPECT_EQ(std::filesystem::last_write_time(saveFile), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir + "/profiles/player1/GameData"),
                                std::filesystem::directory_iterator()),
                  1)
            << "no other game-data folder";
    }
}

// A ProductId is hexadecimal after "0x", else decimal, whatever zeros lead
// it, as the game's own reader takes it: the saves' folder and the learning
// log's start record name the same number.
TEST(ConsoleTitleChecks, AProductIdIsHexadecimalAfter0xElseDecimal) {
    struct Case {
        const char* id;
        unsigned number;
        const char* folder;
        const char* start;  // before the first key: an editor's UTF-8 byte-order mark is no part of it
    };
    // clang-format off
    const Case cases[] = {
        {"04370177", 4370177u, "0x0042AF01", ""},  // not octal 04370177, 0x0011F07F
        {"4372225", 4372225u, "0x0042B701", ""},
        {"0x0042B701", 0x0042B701u, "0x0042B701", ""},
        {"0X0042b701", 0x0042B701u, "0x0042B701", ""},
        {"0x0042B701", 0x0042B701u, "0x0042B701", "\xEF\xBB\xBF"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (*c.start ? " after a byte-order mark" : ""));
        std::string title = TitleCopy({"meta.inf"});
        WriteFile(title + "meta.inf",
                  std::string(c.start) + "ProductId=" + c.id + "\nPartNumber=152-11701\nPackageVersion=1.0.0.1\n");
        TitleRun r = RunOn(title, {"--frames", "60", "--player", "1"});
        ASSERT_EQ(r.run.exitStatus, 0) << r.run.output;
        std::vector<std::string> folders;
        for (const auto& e : std::filesystem::directory_iterator(r.profiles + "/player1/GameData"))
            folders.push_back(e.path().filename().string());
        EXPECT_EQ(folders, std::vector<std::string>{c.folder});
        const std::vector<std::string> log = ReadLines(r.log);
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log[0].find("\"type\":\"CTitleStart\",\"productId\":" + std::to_string(c.number) + ","),
                  std::string::npos)
            << log[0];
    }
}

// A module file that ends before the parts its headers name would be mapped
// with pages that have no bytes behind them; the console refuses it, naming
// the file, instead of dying of SIGBUS in the loader.
TEST(ConsoleTitleChecks, AModuleFileCutShortIsRefused) {
    const std::string whole = ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "Brinehold.so");
    for (size_t size : {size_t(2000), size_t(100000), size_t(1000000)}) {
        SCOPED_TRACE(size);
        ASSERT_LT(size, whole.size());
        std::string title = TitleCopy({"Brinehold.so"});
        WriteFile(title + "Brinehold.so", whole.substr(0, size));
        TitleRun r = RunOn(title);
        EXPECT_EQ(r.run.exitStatus, 1) << r.run.output;
        EXPECT_NE(r.run.output.find("module " + title + "Brinehold.so is cut short"), std::string::npos)
            << r.run.output;
        EXPECT_NE(r.run.output.find("the file has " + std::to_string(size) + " bytes"), std::string::npos)
            << r.run.output;
    }
    // Not a shared object at all.
    std::string title = TitleCopy({"Brinehold.so"});
    WriteFile(title + "Brinehold.so", "just some text");
    TitleRun r = RunOn(title);
    EXPECT_EQ(r.run.exitStatus, 1) << r.run.output;
    EXPECT_NE(r.run.output.find("cannot load module " + title + "Brinehold.so: not a shared object"), std::string::npos)
        << r.run.output;
}

// Without Brinehold.so the folder's only module is the title, but never a
// tutorial module: started on its own it would show an empty lesson page.
TEST(ConsoleTitleChecks, ATutorialModuleIsNeverTakenForTheTitle) {
    std::string title = TitleCopy({"Brinehold.so"});
    TitleRun r = RunOn(title);
    EXPECT_EQ(r.run.exitStatus, 1) << r.run.output;
    EXPECT_NE(r.run.output.find("no Brinehold.so in " + title +
                                " and no other title module (Plenwick.so is a "
                                "tutorial module); use --module"),
              std::string::npos)
        << r.run.output;
    EXPECT_FALSE(std::filesystem::exists(r.log)) << "nothing was started";

    // Another module as the only one is loaded, and the console says which.
    std::string other = TitleCopy({"Brinehold.so"});
    std::filesystem::create_symlink(std::string(BRINEHOLD_TITLE_DIR) + "Brinehold.so", other + "Game.so");
    TitleRun o = RunOn(other, {"--frames", "3"});
    EXPECT_EQ(o.run.exitStatus, 0) << o.run.output;
    EXPECT_NE(o.run.output.find("console: no Brinehold.so in " + other + "; loading its only module Game.so"),
              std::string::npos)
        << o.run.output;
}

// ---- Input scripts and numbers -------------------------------------------------

// The test module's key trace ("held pressed released", one line a tick) for
// a run of `frames` ticks with the script given as a file or on a pipe.
std::vector<std::string> KeysOf(const std::string& script, bool fromPipe, long frames, size_t chunk, int* status,
                                std::string* output) {
    std::string dir = MakeTempDir("script");
    std::string trace = dir + "/trace.txt";
    std::string out = dir + "/output.txt";
    WriteFile(dir + "/input.txt", script);
    int in[2];
    if (pipe(in) != 0)
        return {};
    if (fromPipe) {
        // The whole script waits in the pipe before the console reads it
        // (it is well under a pipe's capacity), written `chunk` bytes a
        // write: the console's own reads then cut it where they cut it.
        for (size_t at = 0; at < script.size(); at += chunk) {
            const size_t n = std::min(chunk, script.size() - at);
            if (write(in[1], script.data() + at, n) != ssize_t(n))
                return {};
        }
    }
    close(in[1]);
    pid_t pid = fork();
    if (pid == 0) {
        setenv("TESTAPP", "keys", 1);
        setenv("TESTAPP_CLEAR", "ffffffff", 1);
        setenv("TESTAPP_TRACE", trace.c_str(), 1);
        setenv("TESTAPP_SELF", TEST_APP_PATH, 1);
        dup2(in[0], 0);
        if (!freopen(out.c_str(), "w", stdout))
            _exit(126);
        dup2(fileno(stdout), 2);
        const std::string f = std::to_string(frames);
        const std::string input = fromPipe ? "-" : dir + "/input.txt";
        execl(CONSOLE_PATH, CONSOLE_PATH, "--headless", "--frames", f.c_str(), "--input", input.c_str(), TEST_TITLE_DIR,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    *output = ReadFile(out);
    std::vector<std::string> keys;
    for (const std::string& line : ReadLines(trace))
        if (line.rfind("root keys ", 0) == 0)
            keys.push_back(line.substr(10));
    return keys;
}

// The README's own example script, as it stands there.
std::string ReadmeExample() {
    std::ifstream readme(std::string(BRINEHOLD_SOURCE_DIR) + "README.md");
    std::string line, script;
    bool inSection = false;
    while (std::getline(readme, line)) {
        if (line.rfind("### ", 0) == 0)
            inSection = line == "### Input scripts";
        else if (inSection && line.rfind("    tick ", 0) == 0)
            script += line.substr(4) + "\n";
    }
    return script;
}

// A '#' after a command starts a comment, from a file and from a pipe alike.
TEST(ConsoleInputScripts, TheReadmesExampleWithItsCommentsIsAccepted) {
    const std::string script = ReadmeExample();
    ASSERT_NE(script.find("tick 30 press A          # press one or more buttons"), std::string::npos) << script;
    for (bool fromPipe : {false, true}) {
        SCOPED_TRACE(fromPipe ? "pipe" : "file");
        int status = -1;
        std::string output;
        std::vector<std::string> keys = KeysOf(script, fromPipe, 92, 4096, &status, &output);
        ASSERT_EQ(status, 0) << output;
        ASSERT_EQ(keys.size(), 92u) << output;
        EXPECT_EQ(keys[29], "0 0 0");
        EXPECT_EQ(keys[30], "10 10 0") << "A pressed";
        EXPECT_EQ(keys[45], "0 0 10") << "A released";
        EXPECT_EQ(keys[50], "14 14 0") << "A and RIGHT pressed";
    }
}

// From a pipe, the lines are the same whatever the reads cut: a tick's two
// lines on either side of a read's end, or a line cut in two, are delivered
// as they are from a file.
TEST(ConsoleInputScripts, APipedScriptIsReadInWholeLinesWhateverTheReadsCut) {
    // Comment lines bring the two lines of tick 5 to where the reads end
    // (every 4096 bytes): the end falls between them, inside the first or
    // inside the second.
    const std::string pair = "tick 5 press A\ntick 5 press RIGHT\n";
    for (long cut : {0L, 6L, -6L}) {
        const long firstLine = 15;  // "tick 5 press A\n"
        const long padTo = 4096 - firstLine + cut;
        std::string script = "tick 1 press B\ntick 2 release B\n";
        while (static_cast<long>(script.size()) < padTo - 40)
            script += "# " + std::string(37, 'x') + "\n";
        script += "#" + std::string(padTo - script.size() - 2, 'y') + "\n";
        ASSERT_EQ(static_cast<long>(script.size()), padTo);
        script += pair + "tick 7 release A RIGHT\n";
        int status = -1;
        std::string output;
        const std::vector<std::string> fromFile = KeysOf(script, false, 9, 4096, &status, &output);
        ASSERT_EQ(status, 0) << output;
        ASSERT_EQ(fromFile.size(), 9u);
        EXPECT_EQ(fromFile[5], "14 14 0");
        for (size_t chunk : {size_t(1), size_t(4095), size_t(4097)}) {
            SCOPED_TRACE("read end at " + std::to_string(cut) + ", written " + std::to_string(chunk) + " at a time");
            EXPECT_EQ(KeysOf(script, true, 9, chunk, &status, &output), fromFile);
            EXPECT_EQ(status, 0) << output;
        }
    }
}

TEST(ConsoleInputScripts, AFolderNumbersPastTheirFieldsAndAMissingPlatformFolderAreRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    const std::string folder = MakeTempDir("script-folder");
    // clang-format off
    const Case cases[] = {
        {{"--input", folder}, 1, "is a folder, not a file"},
        {{"--player", "4294967297"}, 2, "--player needs a whole number from 1 to 2147483647, not '4294967297'"},
        {{"--grade", "4294967297"}, 2, "--grade needs a whole number from 0 to 255, not '4294967297'"},
        // The platform keeps a grade in one byte.
        {{"--grade", "256"}, 2, "--grade needs a whole number from 0 to 255, not '256'"},
        {{"--platform-dir", folder + "/none"}, 1, "the platform folder " + folder + "/none/ (--platform-dir) does not exist"},
        {{"--platform-dir", folder + "/a-file"}, 1, "(--platform-dir) is not a folder"},
    };
    WriteFile(folder + "/a-file", "");
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::vector<std::string> args = {"--headless", "--frames", "2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(TEST_TITLE_DIR);
        ConsoleRun run = RunConsole(args, {{"TESTAPP_SELF", TEST_APP_PATH}}, 60);
        EXPECT_EQ(run.exitStatus, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// A line far longer than any command (10 MB) stops the console, from a file
// and from a pipe alike, with the same message naming the line.
TEST(ConsoleInputScripts, ALineLongerThanAnyCommandIsRefusedFromAFileAndFromAPipe) {
    const std::string dir = MakeTempDir("long-line");
    const std::string script = dir + "/input.txt";
    WriteFile(script, "tick 1 press A\n# " + std::string(10 * 1024 * 1024, 'x') + "\ntick 3 release A\n");
    const std::string console = std::string("TESTAPP=keys TESTAPP_SELF='") + TEST_APP_PATH + "' '" + CONSOLE_PATH +
                                "' --headless --frames 5 --input ";
    struct Case {
        const char* name;
        std::string command;
        std::string where;
    };
    const Case cases[] = {
        {"file", console + "'" + script + "' '" + TEST_TITLE_DIR + "'", script},
        {"pipe", "cat '" + script + "' | " + console + "- '" + TEST_TITLE_DIR + "'", "<standard input>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleRun run = RunShell(c.command);
        EXPECT_EQ(run.exitStatus, 1) << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find("console: " + c.where + ":2: line longer than 4096 bytes"), std::string::npos)
            << run.output.substr(0, 2000);
    }
}

}  // namespace
