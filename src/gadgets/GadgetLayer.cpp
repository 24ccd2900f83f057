#include "GadgetLayer.h"

#include "Panic.h"
#include "SpCollisionLayer.h"
#include "SpScene.h"

namespace {

const u8* SceneBytes(const FileRef<SCENE>& scene) { return reinterpret_cast<const u8*>(scene.Get()); }

}  // namespace

GadgetLayer::GadgetLayer(const GlobalUser::LEVEL_ID* level, const FileRef<SCENE>& scene)
    : m_backdropRoom{}, m_playfieldRoom{}, m_backdropScroll{0, 0}, m_level(level) {
    m_playfield.LoadLayer(0, 0, level->layer0);
    // Everything the round relies on is checked here, before anything is
    // drawn: the camera rests on the start room and the hero starts in the
    // start rect; a missing one would leave both at whatever the file holds.
    if (level->startRoom >= m_playfield.GetRoomCount())
        Panicf("Layer \"%s\": no room %u to start a Gadget in", level->layer0, unsigned(level->startRoom));
    if (level->startRect >= m_playfield.GetRectCount())
        Panicf("Layer \"%s\": no rect %u to start a Gadget's hero in", level->layer0, unsigned(level->startRect));
    m_playfield.SetPriority(SceneBytes(scene)[Sp::kScenePriorityAt]);
    m_playfield.SetActiveRoom(level->startRoom);
    m_playfield.CenterTopLeftActiveRoom(&m_backdropScroll, true);
    m_playfield.SetAutoStartOffset(32);

    m_backdrop.LoadLayer(0, 1, level->layer1);
    if (m_backdrop.GetRoomCount() < 2)
        Panicf("Layer \"%s\": no room 1 for a Gadget's backdrop", level->layer1);
    m_backdrop.SetPriority(SceneBytes(scene)[Sp::kScenePriorityAt + 1]);
    m_backdrop.SetActiveRoom(1);
    m_backdrop.CenterTopLeftActiveRoom(&m_backdropScroll, true);

    m_playfield.GetRoomData(m_playfield.GetActiveRoom(), &m_playfieldRoom);
    m_backdrop.GetRoomData(m_backdrop.GetActiveRoom(), &m_backdropRoom);
}

void GadgetLayer::GetHeroStart(s16* x, s16* y) const {
    RECTDATA r{};
    m_playfield.GetRectData(m_level->startRect, &r);
    *x = static_cast<s16>((r.left + r.right) / 2);
    *y = static_cast<s16>((r.top + r.bottom) / 2);
}

void GadgetLayer::Update(Vec2D* scroll, CommonSimpleObject* /*hero*/) {
    m_playfield.CenterOnRect(m_level->startRect, scroll, true);
    // The same offset into the backdrop's room as the camera has into the
    // play field's room, in the layers' 16-bit coordinates.
    const s16 intoX = static_cast<s16>(-scroll->x - m_playfieldRoom.left);
    const s16 intoY = static_cast<s16>(-scroll->y - m_playfieldRoom.top);
    m_backdropScroll.x = -(m_backdropRoom.left + intoX);
    m_backdropScroll.y = -(m_backdropRoom.top + intoY);
    m_backdrop.Update(&m_backdropScroll, true, false, false);
}
