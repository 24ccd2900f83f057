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

namespace {

// Folders made for this test program, removed when it exits (set
// BRINEHOLD_KEEP_TEST_DIRS=1 to keep them for a look). Only the process that
// made them removes them: a forked child that exits normally must not.
std::vector<std::string>* s_tempDirs = nullptr;
pid_t s_tempDirsOwner = 0;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    remove(path);
    return 0;
}

void RemoveTempDirs() {
    if (!s_tempDirs || getpid() != s_tempDirsOwner)
        return;
    const char* keep = getenv("BRINEHOLD_KEEP_TEST_DIRS");
    if (keep && *keep == '1')
        return;
    for (const std::string& dir : *s_tempDirs)
        nftw(dir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace

std::string MakeTempDir(const std::string& tag) {
    const char* base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/brinehold-" + tag + "-XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        return "";
    if (!s_tempDirs || s_tempDirsOwner != getpid()) {
        s_tempDirs = new std::vector<std::string>;
        s_tempDirsOwner = getpid();
        atexit(RemoveTempDirs);
    }
    s_tempDirs->push_back(buf.data());
    return buf.data();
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

}  // namespace testsupport
