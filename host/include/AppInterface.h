// What an application module exports and what the application manager calls.
#pragma once
#include <glibmm/ustring.h>
#include <boost/shared_ptr.hpp>
#include "TesselTypes.h"

class CAppInterface {
public:
    virtual ~CAppInterface() {}
    virtual void Enter() = 0;
    virtual int Update() = 0;
    virtual void Exit() = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

// A module's factory: the argument is null or points to a Glib::ustring with the
// start-up text. The returned shared pointer alone owns the application.
typedef boost::shared_ptr<CAppInterface> (*tCreateAppFn)(void* userData);
typedef void (*tDestroyAppFn)(CAppInterface* app);

#define TESSEL_APP_EXPORT extern "C" __attribute__((visibility("default")))
