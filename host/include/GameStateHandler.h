// Platform game states: the handler enters a pending state and updates the
// current one. It owns no state; the application does.
#pragma once
#include "TesselTypes.h"

class CGameStateHandler;

class CGameStateBase {
public:
    virtual ~CGameStateBase() {}
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual void Enter(void* userData) = 0;
    virtual void Update(CGameStateHandler* handler) = 0;
    virtual void Exit() = 0;
};

class CGameStateHandler {
public:
    CGameStateHandler() : current_(nullptr), pending_(nullptr), pendingArg_(nullptr), hasPending_(false) {}
    ~CGameStateHandler() {}
    // Makes state pending; the next Run leaves the current state and enters it.
    void Request(CGameStateBase* state, void* userData);
    // Enters a pending state (Exit of the old one, Enter of the new), then
    // updates the current state.
    void Run();
    CGameStateBase* GetCurrentState() const { return current_; }

private:
    CGameStateBase* current_;
    CGameStateBase* pending_;
    void* pendingArg_;
    bool hasPending_;
};
