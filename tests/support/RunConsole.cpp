#include "RunConsole.h"
#include <ftw.h>
#include <png.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace testsupport {

ConsoleRun RunConsole(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                      int timeoutSeconds) {
    ConsoleRun run;
    std::string outPath = MakeTempDir("console-out") + "/output.txt";
    pid_t pid = fork();
    if (pid == 0) {
        for (auto& e : env)
            setenv(e.first.c_str(), e.second.c_str(), 1);
        FILE* out = freopen(outPath.c_str(), "w", stdout);
        if (!out)
            _exit(126);
        dup2(fileno(stdout), 2);
        std::vector<char*> argv;
        std::string console = CONSOLE_PATH;
        argv.push_back(const_cast<char*>(console.c_str()));
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        alarm(static_cast<unsigned>(timeoutSeconds));
        execv(console.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.exitStatus = 128 + WTERMSIG(status);
    run.output = ReadFile(outPath);
    return run;
}

ConsoleRun RunShell(const std::string& command) {
    ConsoleRun run;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        run.output.append(buf, n);
    const int status = pclose(p);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return run;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

namespace {

// Every folder a test program makes lies inside one root folder, made as the
// program starts and removed with everything in it when that process exits
// (set BRINEHOLD_KEEP_TEST_DIRS=1 to keep it for a look). A death test's child
// is a fork that ends without running exit handlers: the folders it makes
// land in the parent's root and go with it. Only the process that made the
// root removes it; a forked child that exits normally must not.
std::string s_root;
pid_t s_rootOwner = 0;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    remove(path);
    return 0;
}

void RemoveRoot() {
    if (s_root.empty() || getpid() != s_rootOwner)
        return;
    const char* keep = getenv("BRINEHOLD_KEEP_TEST_DIRS");
    if (keep && *keep == '1')
        return;
    nftw(s_root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// mkdtemp on a "prefix-XXXXXX" template; empty on failure.
std::string MakeUniqueDir(const std::string& prefix) {
    std::vector<char> buf(prefix.begin(), prefix.end());
    const char suffix[] = "-XXXXXX";
    buf.insert(buf.end(), suffix, suffix + sizeof suffix);
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

void MakeRoot() {
    if (!s_root.empty())
        return;
    const char* base = getenv("TMPDIR");
    s_root = MakeUniqueDir(std::string(base && *base ? base : "/tmp") + "/brinehold-tests");
    if (s_root.empty())
        return;
    s_rootOwner = getpid();
    atexit(RemoveRoot);
    // A console run without --profile-dir keeps its players in this
    // program's own folder, never in the user's, and never in one that a
    // test program beside it uses (one console a profile folder).
    setenv("XDG_DATA_HOME", (s_root + "/data-home").c_str(), 1);
}

// Before main, so that the root exists before any death test forks.
const bool s_rootMadeAtStart = (MakeRoot(), true);

}  // namespace

std::string MakeTempDir(const std::string& tag) {
    MakeRoot();
    return s_root.empty() ? std::string() : MakeUniqueDir(s_root + "/" + tag);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<unsigned char>& rgba) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return false;
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace testsupport
