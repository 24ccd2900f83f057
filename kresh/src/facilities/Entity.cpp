/*
 * Keeps a tree of entities as intrusive lists: a parent holds the list and a count, a child its
 * own link and a parent pointer, and AddChild and RemoveChild change these together. The mark left
 * by operator new decides whether UpdateChildren and DestroyChildren may delete a child. Deleting
 * one unlinks it through its destructor, so those loops need no separate removal.
 */
#include "Entity.h"

#include "EntityDescription.h"
#include "Memory.h"

u8 Entity::s_bDynamicEntity = 0;

// Runs before the constructor, whose InitFields turns the raised flag into kFlagDynamic and lowers
// it again, so that a later entity on the stack or in static storage isn't marked.
void* Entity::operator new(size_t size) {
    void* p = Memory::Alloc(static_cast<u32>(size));
    s_bDynamicEntity = 1;
    return p;
}

void Entity::operator delete(void* p) { Memory::Free(p); }

Entity::Entity() { InitFields(-1); }

Entity::Entity(s32 type) { InitFields(type); }

Entity::Entity(EntityDescriptionBase* description) {
    InitFields(description->type);
    m_description = description;
}

void Entity::InitFields(s32 type) {
    m_type = type;
    m_link.prevObject = m_link.nextObject = nullptr;
    m_parent = nullptr;
    const u16 linkOffset = static_cast<u16>(reinterpret_cast<char*>(&m_link) - reinterpret_cast<char*>(this));
    NNS_FndInitList(&m_children, linkOffset);
    m_childCount = 0;
    m_description = nullptr;
    m_flags = s_bDynamicEntity ? kFlagDynamic : 0;
    s_bDynamicEntity = 0;
}

Entity::~Entity() {
    if (m_parent)
        m_parent->RemoveChild(this);
}

void Entity::AddChild(Entity* child) {
    if (child->m_parent)
        child->m_parent->RemoveChild(child);
    NNS_FndAppendListObject(&m_children, child);
    ++m_childCount;
    child->m_parent = this;
}

// The child must be on this entity's list; the count drops without a check.
void Entity::RemoveChild(Entity* child) {
    NNS_FndRemoveListObject(&m_children, child);
    --m_childCount;
    child->m_parent = nullptr;
}

void Entity::SetParent(Entity* parent) {
    if (m_parent)
        m_parent->RemoveChild(this);
    if (parent)
        parent->AddChild(this);
}

void Entity::UpdateChildren() {
    for (Entity* child = GetFirstChild(); child;) {
        Entity* next = GetNextChild(child);  // the child may be deleted below
        child->Update();
        // A killed child that wasn't made with new stays on the list and goes on being updated.
        if (child->IsKilled() && child->IsDynamic())
            delete child;
        child = next;
    }
}

void Entity::DrawChildren() {
    for (Entity* child = GetFirstChild(); child; child = GetNextChild(child))
        child->Draw();
}

void Entity::DestroyChildren() {
    // Both branches take the first child off the list, the delete through ~Entity, which is what
    // ends the loop.
    while (Entity* child = GetFirstChild()) {
        if (child->IsDynamic())
            delete child;
        else
            RemoveChild(child);
    }
}

void Entity::ForgetChildren() {
    // The former children are not deleted, but they are told they have no
    // parent any more: a child that still named this entity would unlink
    // itself from a list it is no longer on when it is destroyed.
    for (Entity* child = GetFirstChild(); child;) {
        Entity* next = GetNextChild(child);
        child->m_parent = nullptr;
        child->m_link.prevObject = child->m_link.nextObject = nullptr;
        child = next;
    }
    NNS_FndInitList(&m_children, m_children.offset);
    m_childCount = 0;
}
