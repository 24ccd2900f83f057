// The root of the entity tree and its factories.
#pragma once
#include "AmbrelTypes.h"
#include "Entity.h"
#include "EntityDescriptionFactory.h"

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
    // Null for a type without a creator, also one outside the table (types
    // come from data).
    EntityCreatorBase* GetCreator(s32 type) const {
        return m_creatorPtrs && type >= 0 && u32(type) < m_typeCount ? m_creatorPtrs[type] : nullptr;
    }

    u32 m_typeCount = 0;
    EntityCreatorBase** m_creatorPtrs = nullptr;
};

namespace EntityManager {

extern Entity g_entityRoot;
extern EntityFactory g_entityFactory;
extern EntityFactory g_entityFactory2D;
extern EntityDescriptionFactory g_descriptionFactory;

// Empties the root's child list and count; the former children are left
// without a parent, not deleted. Called at every game-state switch.
void Init();
// Nothing to do; called before every state switch and when a state is killed.
void Shutdown();

void Update();
void Draw();
void Destroy();

// The description factory (three types: 1 static and 2 dynamic 3D
// descriptions) and the entity factory with entityTypeCount empty slots.
void Create3DFactory(u32 entityTypeCount);
void Create2DFactory(u32 entity2DTypeCount);
void Destroy2DFactory();

// The entity the creator of the description's type makes, attached to the
// root; fatal when none is made.
Entity* Create(EntityDescriptionBase* description);
// The same through the 2D factory; null (nothing attached) when the type has
// no creator.
Entity* Create2D(EntityDescriptionBase* description);
// What the creator of the description's type loads from it.
Entity* Load(EntityDescriptionBase* description);
// Gives the record in memory the dispatch of its class through the creator of
// its descriptionType; returns it.
EntityDescriptionBase* InitializeDescription(EntityDescriptionBase* description);

// The first child of the root of that type, or made from that very record.
Entity* GetByType(s32 type);
Entity* GetByDescription(const EntityDescriptionBase* description);

}  // namespace EntityManager
