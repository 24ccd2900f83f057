/*
 * Prepares description records in place through a table of creators. Create has to come first,
 * then Register for each type in use. After that InitializeDescription can set a record's class,
 * on which its SizeOf depends.
 */
#include "EntityDescriptionFactory.h"

#include "Panic.h"

namespace {
const char kPath[] = "kresh/src/EntityDescriptionFactory";
}

void EntityDescriptionFactory::Create(u32 typeCount) {
    PanicUnless(!m_typeCount, kPath, 61, "!m_typeCount");
    PanicUnless(!m_creatorPtrs, kPath, 62, "!m_creatorPtrs");
    m_typeCount = typeCount;
    m_creatorPtrs = AllocCreatorTable<CreatorBase>(typeCount, "Description creator ptrs");
}

void EntityDescriptionFactory::Register(u32 type, CreatorBase* creator) {
    // The bound comes first because the next check reads the slot; before Create the count is 0,
    // so no type passes.
    PanicUnless(type < m_typeCount, kPath, 100, "type < m_typeCount");
    PanicUnless(!m_creatorPtrs[type], kPath, 101, "!m_creatorPtrs[ type ]");
    m_creatorPtrs[type] = creator;
}

EntityDescriptionBase* EntityDescriptionFactory::InitializeDescription(EntityDescriptionBase* description) const {
    // The type comes from the data: one outside the table has no creator.
    const s32 type = description->descriptionType;
    // A slot nobody registered is null from the table's clearing and ends in the same panic as a
    // type out of range.
    CreatorBase* creator = m_creatorPtrs && type >= 0 && u32(type) < m_typeCount ? m_creatorPtrs[type] : nullptr;
    PanicUnless(creator != nullptr, kPath, 92, "m_creatorPtrs[ description.descriptionType ]");
    creator->Initialize(description);
    return description;
}
