// Curriculum milestones the platform keeps for the current player, by name.
// They persist with the player's profile (the guest's last for the run).
#pragma once
#include <glibmm/ustring.h>
#include <vector>

class CMilestones {
public:
    static CMilestones* Instance();
    // The names stored so far, in the order they were added.
    std::vector<Glib::ustring> Get() const;
    // Stores the name once; true when it is stored afterwards.
    bool Add(const Glib::ustring& name);

private:
    CMilestones() {}
};
