// Base of every screen of the game: a screen is one state's content (legal
// page, menus, a level, a Gadget, a cut-scene).
#pragma once

class Screen {
public:
    Screen();
    virtual ~Screen() {}
    // One frame; true means the screen is done, which sends the game to the
    // debug menu. Screens that move on call Game::SetState themselves.
    virtual bool Update() { return false; }
    virtual void VBlank() {}
    virtual void HBlank() {}
    // Kept: never called in this system, but empty operations so that every
    // screen keeps the same virtual interface the state wrappers expect.
    virtual void Sleep() {}
    virtual void Awaken() {}
};
