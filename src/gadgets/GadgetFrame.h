// The frame of the Gadget worlds whose answers ride on objects (bubbles,
// scallops, shurikens): the world's own state work, the layer, the hero and
// the objects, the end of the frame and the texts. While paused the
// hero and the objects are only drawn and the texts stay as they are.
#pragma once
#include "GadgetLayer.h"
#include "GadgetRound.h"
#include "platformer/WembitObj.h"

namespace Gadget {

namespace detail {
// An object's update; the ones that need their slot get it.
template <class Object>
auto UpdateInSlot(Object& o, Vec2D* scroll, s16 slot, int) -> decltype(o.Update(scroll, slot), void()) {
    o.Update(scroll, slot);
}
template <class Object>
void UpdateInSlot(Object& o, Vec2D* scroll, s16, long) {
    o.Update(scroll);
}
}  // namespace detail

// work() is the world's state work, run when not paused (true ends the
// frame there); again is the state a restart after a tutorial goes back to.
// collide() is the world's collision step, after the objects have moved and
// before the end of the frame; afterEnd(paused) runs after the end of the
// frame, paused or not.
template <class World, class Object, size_t N, class Work, class Collide, class AfterEnd>
void ObjectsFrame(World& w, bool paused, decltype(World::m_state) again, Object* (&objects)[N], Work work,
                  Collide collide, AfterEnd afterEnd) {
    RestartWhenMusicStopped(w, again);
    if (!paused) {
        --w.m_timer;
        if (work())
            return;
    }
    w.m_layer->Update(&w.m_scroll, w.m_hero ? w.m_hero->GetHeroObject() : nullptr);
    w.KeepWemOnScreen();
    if (paused) {
        if (w.m_hero)
            w.m_hero->Draw(&w.m_scroll);
        for (Object* o : objects)
            o->Draw();
        w.EndFrame();
        afterEnd(true);
        return;
    }
    if (w.m_hero)
        w.m_hero->Update(&w.m_scroll);
    for (size_t s = 0; s < N; ++s)
        detail::UpdateInSlot(*objects[s], &w.m_scroll, static_cast<s16>(s), 0);
    collide();
    w.EndFrame();
    afterEnd(false);
    w.DrawText();
}

}  // namespace Gadget
