// The engine's general entity tree. The game's own objects are plain classes;
// the tree is started, emptied at every game-state switch and stopped, and
// nothing in the game puts an entity into it.
#pragma once
#include <cstddef>

#include "AmbrelTypes.h"
#include "FakeNNSList.h"

class EntityDescriptionBase;

class Entity {
public:
    enum : u8 { kFlagKilled = 1, kFlagDynamic = 2 };

    Entity();
    explicit Entity(s32 type);
    // Of the description's type, remembering the description.
    explicit Entity(EntityDescriptionBase* description);
    // Detaches the entity from its parent; its children are left alone.
    virtual ~Entity();
    virtual void Update() {}
    virtual void Draw() {}
    void Load(EntityDescriptionBase*) {}

    // Entities made with new belong to the tree, which deletes them.
    static void* operator new(size_t size);
    static void operator delete(void* p);

    void Kill() { m_flags |= kFlagKilled; }
    bool IsKilled() const { return (m_flags & kFlagKilled) != 0; }
    bool IsDynamic() const { return (m_flags & kFlagDynamic) != 0; }

    void AddChild(Entity* child);
    void RemoveChild(Entity* child);
    void SetParent(Entity* parent);

    void UpdateChildren();
    void DrawChildren();
    void DestroyChildren();

    s32 GetType() const { return m_type; }
    EntityDescriptionBase* GetDescription() const { return m_description; }
    Entity* GetParent() const { return m_parent; }
    u32 GetChildCount() const { return m_childCount; }
    Entity* GetFirstChild() { return static_cast<Entity*>(NNS_FndGetNextListObject(&m_children, nullptr)); }
    Entity* GetNextChild(Entity* child) { return static_cast<Entity*>(NNS_FndGetNextListObject(&m_children, child)); }
    // Forgets every child without deleting it (the state switch's reset).
    void ForgetChildren();

    static u8 s_bDynamicEntity;

private:
    void InitFields(s32 type);

    s32 m_type;
    NNSFndLink m_link;  // the entity's place in its parent's child list
    Entity* m_parent;
    NNSFndList m_children;
    u32 m_childCount;
    EntityDescriptionBase* m_description;
    u8 m_flags;
};
