// The tutorial launcher: checks a lesson id against the lessons that exist and,
// at the start of the next tick, pushes the application that plays it on top
// of the game. Plenwick plays the geometry lessons; the platform's own
// tutorial application plays fractions and place value.
#pragma once
#include <glibmm/ustring.h>

#include <vector>

#include "AmbrelTypes.h"

// The platform's lesson kinds.
enum TutorialCurriculumType : int {
    kTutorialNone = 0,
    kTutorialFractions = 2,
    kTutorialPlaceValue = 3,
    kTutorialGeometry = 5,
};

struct ZelFractionsTutorialData {
    Glib::ustring id;
};
struct ZelGeometryTutorialData {
    Glib::ustring id;
};
struct ZelPlaceValueTutorialData {
    Glib::ustring id;
};

class TutorialManager {
public:
    // The one instance, made on first use by the application object or the
    // facade and deleted by the application object.
    static TutorialManager* mState;

    TutorialManager();
    ~TutorialManager();

    // Fills the three lists of known lesson ids (each emptied first).
    void initTutorialData();

    // Records a launch request: when id is in the list of its kind, it
    // becomes the pending lesson and type the kind to launch. Anything else
    // changes nothing.
    // Kept: the last four values are not read; every caller passes 0 and null.
    void LaunchTutorial(TutorialCurriculumType type, const char* id, int a, int b, int c, char* d);

    // Pushes the pending lesson's application, if any: 1 when one was
    // pending (that tick then runs no game frame), 0 otherwise.
    int ReallyLaunchTutorial();

    // For the tests.
    bool IsPending() const { return m_pending; }
    TutorialCurriculumType GetType() const { return m_type; }
    const Glib::ustring& GetLessonId() const { return m_lessonId; }
    const std::vector<ZelFractionsTutorialData>& GetFractionsIds() const { return m_fractions; }
    const std::vector<ZelGeometryTutorialData>& GetGeometryIds() const { return m_geometry; }
    const std::vector<ZelPlaceValueTutorialData>& GetPlaceValueIds() const { return m_placeValue; }

private:
    template <typename List>
    bool Search(const List& list, u16& position, const char* id);

    u16 m_fractionsSearch;
    u16 m_geometrySearch;
    u16 m_placeValueSearch;
    std::vector<ZelFractionsTutorialData> m_fractions;
    std::vector<ZelGeometryTutorialData> m_geometry;
    std::vector<ZelPlaceValueTutorialData> m_placeValue;
    TutorialCurriculumType m_type;
    bool m_pending;
    Glib::ustring m_lessonId;
    // The start-up text for the platform's tutorial application; kept here so
    // that it outlives the push.
    Glib::ustring m_startUpText;
};
