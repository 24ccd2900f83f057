/*
 * Runs the host headless in a temporary directory of its own for one test and reads back what the
 * play left behind. The constructor starts the host, saves a new player and only then notes the
 * length of the log, so LogRecords leaves out what start-up wrote. Badges and milestones are read
 * from global objects, so a test should hold one Platform at a time.
 */
#include "CurPlatform.h"

#include <nlohmann/json.hpp>

#include "GlobalUser.h"
#include "HostRuntime.h"
#include "Milestones.h"
#include "RunConsole.h"

namespace curtest {

Platform::Platform(const std::string& locale, int grade) {
    m_dir = testsupport::MakeTempDir("curriculum") + "/";
    Host::Options o;
    o.headless = true;
    o.profileDir = m_dir + "profiles/";
    o.player = 1;
    o.locale = locale;
    o.grade = grade;
    o.logPath = m_dir + "learning.log";
    o.titleDir = std::string(BRINEHOLD_TITLE_DIR);
    m_ok = Host::Init(o);
    // A new player: no badges yet.
    gGlobalUser.FirstSaveGame();
    m_logStart = testsupport::ReadLines(o.logPath).size();
}

Platform::~Platform() { Host::Shutdown(); }

std::vector<std::string> Platform::LogRecords() const {
    std::vector<std::string> out;
    std::vector<std::string> lines = testsupport::ReadLines(m_dir + "learning.log");
    for (size_t i = m_logStart; i < lines.size(); ++i) {
        // With exceptions off, a malformed line parses to a discarded value, which the is_object
        // test below skips.
        nlohmann::json j = nlohmann::json::parse(lines[i], nullptr, false);
        if (!j.is_object() || !j["type"].is_string())
            continue;
        std::string type = j["type"];
        // substr(1) drops the leading C, so CLevelUp with level F1.2 becomes "LevelUp F1.2".
        if (type == "CLevelUp" || type == "CLevelDown")
            out.push_back(type.substr(1) + " " + j["level"].get<std::string>());
        else if (type == "CAchievementEarned")
            out.push_back("AchievementEarned " + std::to_string(j["achievement"].get<int>()));
    }
    return out;
}

std::vector<int> Platform::Badges() const {
    std::vector<int> out;
    for (int id = 0; id < GlobalUser::kBadgeCount; ++id)
        if (gGlobalUser.GetBadge(u8(id)))
            out.push_back(id);
    return out;
}

std::vector<std::string> Platform::Milestones() const {
    std::vector<std::string> out;
    for (const Glib::ustring& name : CMilestones::Instance()->Get())
        out.push_back(name.raw());
    return out;
}

void Platform::AddMilestone(const std::string& name) { CMilestones::Instance()->Add(name); }

}  // namespace curtest
