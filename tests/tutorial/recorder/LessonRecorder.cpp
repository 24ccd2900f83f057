// A lesson application for the launcher's tests: built once as "Plenwick.so"
// in a test title folder and once as "Tuvory.so" in a test platform folder.
// It draws nothing; when it is created it appends one line to the file named
// by LESSON_RECORDER_TRACE: its own name and its start-up text,
//   Plenwick 'G.1.1.3'      or      Tuvory <none>
// and it leaves the stack only when the test pops it.
#include <cstdio>
#include <cstdlib>

#include "AppInterface.h"

namespace {

class LessonRecorder : public CAppInterface {
public:
    void Enter() override {}
    int Update() override { return 0; }
    void Exit() override {}
    void Suspend() override {}
    void Resume() override {}
};

}  // namespace

TESSEL_APP_EXPORT boost::shared_ptr<CAppInterface> CreateApp(void* userData) {
    const char* path = getenv("LESSON_RECORDER_TRACE");
    if (path) {
        if (FILE* f = fopen(path, "a")) {
            if (userData)
                fprintf(f, "%s '%s'\n", LESSON_RECORDER_NAME, static_cast<Glib::ustring*>(userData)->c_str());
            else
                fprintf(f, "%s <none>\n", LESSON_RECORDER_NAME);
            fclose(f);
        }
    }
    return boost::shared_ptr<CAppInterface>(new LessonRecorder());
}

TESSEL_APP_EXPORT void DestroyApp(CAppInterface* app) { delete app; }
