/*
 * Drives the entity tree through one static root and keeps the creator table for 2D entities.
 * Update, Draw and Destroy go straight to the root's children. Create2DFactory has to come before
 * Destroy2DFactory, and a second create panics until the first table is destroyed;
 * s_entity2DTypeCount tracks this beside the factory's own count.
 */
#include "EntityManager.h"

#include <cstring>

#include "Memory.h"
#include "Panic.h"

namespace {

const char kManagerPath[] = "kresh/src/EntityManager";
const char kFactoryPath[] = "kresh/src/EntityFactory";

u32 s_entity2DTypeCount = 0;

}  // namespace

void EntityFactory::Create(u32 typeCount) {
    PanicUnless(!m_typeCount, kFactoryPath, 74, "!m_typeCount");
    PanicUnless(!m_creatorPtrs, kFactoryPath, 75, "!m_creatorPtrs");
    m_typeCount = typeCount;
    m_creatorPtrs = static_cast<EntityCreatorBase**>(Memory::Alloc(typeCount * sizeof(EntityCreatorBase*)));
    // Null marks an empty slot: GetCreator hands it back as it is, and the delete in Destroy does
    // nothing on it.
    memset(m_creatorPtrs, 0, typeCount * sizeof(EntityCreatorBase*));
    Memory::SetPtrDescription(m_creatorPtrs, "Entity creator ptrs");
}

void EntityFactory::Destroy() {
    PanicUnless(m_typeCount != 0, kFactoryPath, 87, "m_typeCount");
    PanicUnless(m_creatorPtrs != nullptr, kFactoryPath, 88, "m_creatorPtrs");
    // The factory owns its creators, so they go before the array that holds the only pointers it
    // has to them.
    for (u32 i = 0; i < m_typeCount; ++i)
        delete m_creatorPtrs[i];
    Memory::Free(m_creatorPtrs);
    m_creatorPtrs = nullptr;
    m_typeCount = 0;
}

namespace EntityManager {

Entity g_entityRoot(-1);
EntityFactory g_entityFactory2D;

void Init() { g_entityRoot.ForgetChildren(); }

void Shutdown() {}

void Update() { g_entityRoot.UpdateChildren(); }
void Draw() { g_entityRoot.DrawChildren(); }
void Destroy() { g_entityRoot.DestroyChildren(); }

void Create2DFactory(u32 entity2DTypeCount) {
    PanicUnless(!s_entity2DTypeCount, kManagerPath, 154, "!s_entity2DTypeCount");
    s_entity2DTypeCount = entity2DTypeCount;
    PanicUnless(entity2DTypeCount != 0, kManagerPath, 158, "entity2DTypeCount");
    g_entityFactory2D.Create(entity2DTypeCount);
}

void Destroy2DFactory() {
    PanicUnless(s_entity2DTypeCount != 0, kManagerPath, 165, "s_entity2DTypeCount");
    g_entityFactory2D.Destroy();
    s_entity2DTypeCount = 0;
}

}  // namespace EntityManager
