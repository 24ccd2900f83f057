#include "TitleTestSupport.h"

#include <filesystem>

namespace titletest {

using nlohmann::json;

long TickClockMs(long tick) {
    long ms = 0;
    for (long k = 1; k <= tick; ++k)
        ms += (k % 3 == 0) ? 34 : 33;
    return ms;
}

long SuccessorBuiltTick(long built) {
    long t = built + 1;
    while (TickClockMs(t) - TickClockMs(built) < 2000)
        ++t;
    return t + 2;
}

BootTicks ExpectedBoot() {
    BootTicks b;
    b.legal = 0;
    b.licensor = SuccessorBuiltTick(b.legal);
    b.developer = SuccessorBuiltTick(b.licensor);
    b.title = SuccessorBuiltTick(b.developer);
    return b;
}

namespace {
std::vector<json> ReadJsonLines(const std::string& path) {
    std::vector<json> out;
    for (const std::string& line : testsupport::ReadLines(path))
        if (!line.empty())
            out.push_back(json::parse(line));
    return out;
}
}  // namespace

TitleRun RunTitle(long frames, const std::vector<std::string>& script, const std::vector<std::string>& extra,
                  const std::map<std::string, std::string>& env, const std::string& titleDir) {
    TitleRun r;
    r.dir = testsupport::MakeTempDir("title");
    r.profiles = r.dir + "/profiles";
    std::filesystem::create_directories(r.profiles);
    // The build's platform folder, which holds the interface sounds.
    std::vector<std::string> args = {"--headless",           "--frames", std::to_string(frames),
                                     "--profile-dir",        r.profiles, "--audio-log",
                                     r.dir + "/audio.jsonl", "--log",    r.dir + "/log.jsonl"};
    if (!script.empty()) {
        std::string text;
        for (const std::string& line : script)
            text += line + "\n";
        testsupport::WriteFile(r.dir + "/input.txt", text);
        args.push_back("--input");
        args.push_back(r.dir + "/input.txt");
    }
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(titleDir.empty() ? std::string(BRINEHOLD_TITLE_DIR) : titleDir);
    r.console = testsupport::RunConsole(args, env);
    r.audio = ReadJsonLines(r.dir + "/audio.jsonl");
    r.log = ReadJsonLines(r.dir + "/log.jsonl");
    return r;
}

std::vector<json> StartsOf(const TitleRun& run, const std::string& file) {
    std::vector<json> out;
    for (const json& e : run.audio) {
        if (e.value("call", "") != "StartAudio")
            continue;
        const std::string path = e.value("file", "");
        if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0)
            out.push_back(e);
    }
    return out;
}

std::vector<json> RecordsOf(const TitleRun& run, const std::string& type) {
    std::vector<json> out;
    for (const json& e : run.log)
        if (e.value("type", "") == type)
            out.push_back(e);
    return out;
}

}  // namespace titletest
