// Story levels in the console: the real module entered through the menus
// with a prepared save, scripted input on the virtual clock, judged by the
// learning log, the audio log, captured frames and the save file.
#include <gtest/gtest.h>

#include "../menus/MenuTestSupport.h"

using namespace menutest;
using titletest::RecordsOf;
using titletest::StartsOf;

namespace {

const long m = MainMenuTick();
// "Continue Saved Game" (DOWN, A), then "Hero" (A): the level's state is
// built in tick kLevel.
const long kHeroPressed = m + 6;
const long kLevel = kHeroPressed + 1;

std::vector<std::string> Steps(std::initializer_list<std::vector<std::string>> steps) {
    std::vector<std::string> out;
    for (const auto& s : steps)
        out.insert(out.end(), s.begin(), s.end());
    return out;
}
std::vector<std::string> ContinueAsHero() { return Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(kHeroPressed, "A")}); }

TEST(Explore, Dump) {
    for (int walk : {10, 14, 18, 22}) {
    std::vector<std::string> script = {"tick " + std::to_string(kLevel + 10) + " press RIGHT", "tick " + std::to_string(kLevel + 10 + walk) + " release RIGHT"};
    for (int i = 0; i < 10; ++i) { auto p = Press(kLevel + 12 + walk + 8 * i, "B"); script.insert(script.end(), p.begin(), p.end()); }
    script.push_back("tick " + std::to_string(kLevel + 100 + walk) + " press RIGHT");
    const MenuRun r = RunMenus(kLevel + 160, Steps({ContinueAsHero(), script}), SaveBlock(6, 0, false), {});
    printf("walk %d\n", walk);
    for (const auto& e : r.audio) if (e.value("tick", 0L) >= kLevel + 2 && e.value("call","") == "StartAudio") printf("%ld %s\n", e.value("tick",0L) - kLevel, e.value("file","").c_str());
    }
}

}  // namespace
