// Faults the console says on standard error, each once. A fault that lasts
// (a damaged song the game asks for at every tick, a full disk under the
// profile) would otherwise bury everything else the output says.
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include "HostInternal.h"

namespace Host {

namespace {

std::mutex s_mutex;
std::set<std::pair<std::string, std::string>> s_told;  // file, why

}  // namespace

bool TellFault(const std::string& file, const std::string& why) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_told.emplace(file, why).second;
}

void FaultCleared(const std::string& file) {
    std::lock_guard<std::mutex> lock(s_mutex);
    auto it = s_told.lower_bound(std::make_pair(file, std::string()));
    while (it != s_told.end() && it->first == file)
        it = s_told.erase(it);
}

void ForgetFaults() {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_told.clear();
}

}  // namespace Host
