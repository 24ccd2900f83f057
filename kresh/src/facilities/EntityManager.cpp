/*
 * Holds the root of the entity tree and the factories that fill it. Create and Create2D pick a
 * creator by the description's type, let it build the entity and hang the result under the root,
 * where Update, Draw, Destroy and the two searches find it. The 3D and 2D factories are separate
 * tables, each with its own setup call. Create3DFactory also sets up the description factory, so
 * it has to run before InitializeDescription.
 */
#include "EntityManager.h"

#include <cstdio>
#include <cstring>

#include "DebugPrint.h"
#include "Memory.h"
#include "Panic.h"

namespace {

const char kManagerPath[] = "kresh/src/EntityManager";
const char kFactoryPath[] = "kresh/src/EntityFactory";

// Nonzero once the matching factory is set up, which is how a second setup is caught.
// Destroy2DFactory returns the 2D count to 0, so Create2DFactory can run again.
u32 s_entityTypeCount = 0;
u32 s_entity2DTypeCount = 0;

enum : u32 { kDescriptionTypeCount = 3 };

}  // namespace

void EntityFactory::Create(u32 typeCount) {
    PanicUnless(!m_typeCount, kFactoryPath, 74, "!m_typeCount");
    PanicUnless(!m_creatorPtrs, kFactoryPath, 75, "!m_creatorPtrs");
    m_typeCount = typeCount;
    m_creatorPtrs = AllocCreatorTable<EntityCreatorBase>(typeCount, "Entity creator ptrs");
}

void EntityFactory::Destroy() {
    PanicUnless(m_typeCount != 0, kFactoryPath, 87, "m_typeCount");
    PanicUnless(m_creatorPtrs != nullptr, kFactoryPath, 88, "m_creatorPtrs");
    // The factory owns its creators, so they are deleted while the table still exists; empty slots
    // are null, which delete ignores. Resetting both fields afterwards lets Create pass its checks
    // again.
    for (u32 i = 0; i < m_typeCount; ++i)
        delete m_creatorPtrs[i];
    Memory::Free(m_creatorPtrs);
    m_creatorPtrs = nullptr;
    m_typeCount = 0;
}

namespace EntityManager {

Entity g_entityRoot(-1);
EntityFactory g_entityFactory;
EntityFactory g_entityFactory2D;
EntityDescriptionFactory g_descriptionFactory;

// Drops the children without deleting any; Destroy is the call that deletes the dynamic ones.
void Init() { g_entityRoot.ForgetChildren(); }

void Shutdown() {}

void Update() { g_entityRoot.UpdateChildren(); }
void Draw() { g_entityRoot.DrawChildren(); }
void Destroy() { g_entityRoot.DestroyChildren(); }

void Create3DFactory(u32 entityTypeCount) {
    PanicUnless(!s_entityTypeCount, kManagerPath, 137, "!s_entityTypeCount");
    s_entityTypeCount = entityTypeCount;
    // Makes slots 0 to 2, and slot 0 gets no creator here.
    g_descriptionFactory.Create(kDescriptionTypeCount);
    g_descriptionFactory.Register(1, new EntityDescriptionFactory::Creator<Entity3DStaticDescriptionBase>);
    g_descriptionFactory.Register(2, new EntityDescriptionFactory::Creator<Entity3DDynamicDescriptionBase>);
    PanicUnless(s_entityTypeCount != 0, kManagerPath, 146, "s_entityTypeCount");
    g_entityFactory.Create(entityTypeCount);
}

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

Entity* Create(EntityDescriptionBase* description) {
    EntityCreatorBase* creator = g_entityFactory.GetCreator(description->type);
    // A missing creator and a creator that returns null both end in the panic below, whereas
    // Create2D hands null back to its caller.
    Entity* entityPtr = creator ? creator->Create(description) : nullptr;
    PanicUnless(entityPtr != nullptr, kManagerPath, 64, "entityPtr");
    g_entityRoot.AddChild(entityPtr);
    return entityPtr;
}

Entity* Create2D(EntityDescriptionBase* description) {
    EntityCreatorBase* creator = g_entityFactory2D.GetCreator(description->type);
    Entity* entity = creator ? creator->Create(description) : nullptr;
    if (entity)
        g_entityRoot.AddChild(entity);
    return entity;
}

Entity* Load(EntityDescriptionBase* description) {
    // Large enough: 11 characters of label, at most 11 for a 32-bit int, the newline and the NUL
    // make 24.
    char line[32];
    snprintf(line, sizeof(line), "Heap size: %d\n", int(Memory::GetHeapFreeListCount()));
    Print(3, line);
    PanicUnless(g_entityFactory.m_creatorPtrs != nullptr, kFactoryPath, 122, "m_creatorPtrs");
    EntityCreatorBase* creator = g_entityFactory.GetCreator(description->type);
    PanicUnless(creator != nullptr, kFactoryPath, 123, "m_creatorPtrs[ description.type ]");
    // Unlike Create, this doesn't add the result to the root itself.
    return creator->Load(description);
}

EntityDescriptionBase* InitializeDescription(EntityDescriptionBase* description) {
    return g_descriptionFactory.InitializeDescription(description);
}

// Looks only at the root's direct children, so type -1 doesn't find the root itself; of several
// matches the one added first is returned.
Entity* GetByType(s32 type) {
    for (Entity* child = g_entityRoot.GetFirstChild(); child; child = g_entityRoot.GetNextChild(child)) {
        if (child->GetType() == type)
            return child;
    }
    return nullptr;
}

Entity* GetByDescription(const EntityDescriptionBase* description) {
    for (Entity* child = g_entityRoot.GetFirstChild(); child; child = g_entityRoot.GetNextChild(child)) {
        // Compares addresses, not contents: a copy of the record finds nothing, and null matches
        // the first child without a description.
        if (child->GetDescription() == description)
            return child;
    }
    return nullptr;
}

}  // namespace EntityManager
