// The two scrolling layers of a Gadget level: the play field on background 0
// and the backdrop on background 1 of the main engine. A Gadget's camera does
// not follow the hero: every frame the play field is centred on the level's
// start rect, and the backdrop shows the same offset into its room 1 as the
// camera has into the play field's room.
//
// The five Gadgets' layer classes behave alike; each is its own class (so
// its Gadget can add position queries) over this shared body.
#pragma once
#include "CommonScrollLayer.h"
#include "File.h"
#include "GlobalUser.h"

struct SCENE;
class CommonSimpleObject;

class GadgetLayer {
public:
    // Loads both layers of the level record. A play field without the
    // record's start room or start rect, or a backdrop without a room 1,
    // stops on the fatal error screen naming the file.
    GadgetLayer(const GlobalUser::LEVEL_ID* level, const FileRef<SCENE>& scene);
    ~GadgetLayer() {}
    GadgetLayer(const GadgetLayer&) = delete;
    GadgetLayer& operator=(const GadgetLayer&) = delete;

    // The centre of the start rect, rounded down.
    void GetHeroStart(s16* x, s16* y) const;
    // One frame: the camera on the start rect (clamped to the room), then the
    // backdrop lined up with it. The hero is not read.
    void Update(Vec2D* scroll, CommonSimpleObject* hero);

    u16 GetUpperLeftX() const { return m_playfieldRoom.left; }
    u16 GetUpperLeftY() const { return m_playfieldRoom.top; }
    u16 GetScreenLeft() const { return m_playfieldRoom.left; }
    u16 GetScreenTop() const { return m_playfieldRoom.top; }
    u16 GetScreenRight() const { return static_cast<u16>(m_playfieldRoom.left + 320); }
    u16 GetScreenBottom() const { return static_cast<u16>(m_playfieldRoom.top + 240); }

    const Vec2D& GetBackdropScroll() const { return m_backdropScroll; }

    // Members in this order: the play field is destroyed first.
    CommonScrollLayer m_backdrop;
    CommonScrollLayer m_playfield;
    ROOMDATA m_backdropRoom;
    ROOMDATA m_playfieldRoom;
    Vec2D m_backdropScroll;
    const GlobalUser::LEVEL_ID* m_level;
};

// Ruzidad Avedir's layer: the shared body unchanged.
class LanternGameLayer : public GadgetLayer {
public:
    using GadgetLayer::GadgetLayer;
};
