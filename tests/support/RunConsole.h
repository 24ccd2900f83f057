// Runs the application manager as a child process, the way a person would,
// and collects what it left behind.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct ConsoleRun {
    int exitStatus = -1;  // exit code, or 128 + signal
    std::string output;   // standard output and standard error together
};

// Runs CONSOLE_PATH with args; env entries are added to the environment.
// The timeout only guards against a hung console: a loaded build machine
// runs a long headless round several times slower than an idle one, so it
// stays well above any run's time and below ctest's own limit (600 s).
ConsoleRun RunConsole(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                      int timeoutSeconds = 540);

// Runs a shell command line, its standard error joined to its output.
ConsoleRun RunShell(const std::string& command);

// How often part stands in text (a console's output): a message said once
// stands once.
size_t Occurrences(const std::string& text, const std::string& part);

// A fresh empty folder under the test's temporary directory.
std::string MakeTempDir(const std::string& tag);

std::string ReadFile(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

// Reads a PNG into 8-bit RGBA, rows top-down.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<unsigned char>& rgba);
// Writes 8-bit RGBA, rows top-down, as a PNG. False when it cannot.
bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace testsupport
