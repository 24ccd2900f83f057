// The root of the entity tree and its factories.
#pragma once
#include "AmbrelTypes.h"
#include "Entity.h"

// Makes entities of one type from descriptions; users supply them.
class EntityCreatorBase {
public:
    virtual ~EntityCreatorBase() {}
    virtual Entity* Create(EntityDescriptionBase* description) = 0;
    virtual Entity* Load(EntityDescriptionBase* description) = 0;
};

// A table of creators indexed by entity type.
class EntityFactory {
public:
    void Create(u32 typeCount);
    void Destroy();
    u32 GetTypeCount() const { return m_typeCount; }
    EntityCreatorBase* GetCreator(u32 type) const { return type < m_typeCount ? m_creatorPtrs[type] : nullptr; }

    u32 m_typeCount = 0;
    EntityCreatorBase** m_creatorPtrs = nullptr;
};

namespace EntityManager {

extern Entity g_entityRoot;
extern EntityFactory g_entityFactory2D;

// Empties the root's child list and count; the former children are left
// without a parent, not deleted. Called at every game-state switch.
void Init();
// Nothing to do; called before every state switch and when a state is killed.
void Shutdown();

void Update();
void Draw();
void Destroy();

void Create2DFactory(u32 entity2DTypeCount);
void Destroy2DFactory();

}  // namespace EntityManager
