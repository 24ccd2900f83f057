// The platform around the curriculum manager in these tests: a fresh player
// with its own milestones, badges and learning log, and the given locale.
#pragma once
#include <string>
#include <vector>

namespace curtest {

class Platform {
public:
    explicit Platform(const std::string& locale = "en-us", int grade = 1);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    bool ok() const { return m_ok; }
    // The level-change records of the learning log so far, in order, as
    // "LevelUp F1.2" or "LevelDown P2.5", and the badges earned, as
    // "AchievementEarned 30" (the badge id plus one).
    std::vector<std::string> LogRecords() const;
    // The ids of the badges the player holds.
    std::vector<int> Badges() const;
    // The platform milestones of the player, in the order they were added.
    std::vector<std::string> Milestones() const;
    void AddMilestone(const std::string& name);

private:
    bool m_ok = false;
    std::string m_dir;
    size_t m_logStart = 0;
};

}  // namespace curtest
