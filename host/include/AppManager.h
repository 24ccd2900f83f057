// The application stack.
#pragma once
#include <glibmm/ustring.h>
#include "AppInterface.h"

class CLogFile;  // LogFile.h

class CAppManager {
public:
    static CAppManager* Instance();

    // Pushes the module at path onto the stack once the running Update has
    // returned. userData is null or points to a Glib::ustring; both are
    // copied at once.
    void PushApp(const Glib::ustring& path, void* userData = nullptr);
    // Removes the running application once its Update has returned.
    void PopApp();
    // The title's learning log.
    CLogFile* GetLogFile();

private:
    CAppManager() {}
};
