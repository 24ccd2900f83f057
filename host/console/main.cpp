// The application manager: loads a title's module and drives it.
#include <cstdio>
#include <string>
#include "HostRuntime.h"

int main(int argc, char** argv) {
    Host::Options options;
    std::string error;
    if (!Host::ParseOptions(argc, argv, options, error)) {
        if (!error.empty())
            fprintf(stderr, "console: %s\n", error.c_str());
        fputs(Host::UsageText(), error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    if (!Host::Init(options))
        return 1;
    int status = Host::RunTitle();
    Host::Shutdown();
    return status;
}
