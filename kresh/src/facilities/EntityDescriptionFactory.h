// The table of description creators, indexed by description type. A creator
// gives a record in memory the dispatch of its class in place.
#pragma once
#include <cstring>

#include "AmbrelTypes.h"
#include "EntityDescription.h"
#include "Memory.h"

// A cleared table of count creator pointers from the engine's memory,
// labelled for the diagnostics; the entity and description factories' tables.
template <class Creator>
Creator** AllocCreatorTable(u32 count, const char* label) {
    Creator** table = static_cast<Creator**>(Memory::Alloc(count * sizeof(Creator*)));
    memset(table, 0, count * sizeof(Creator*));
    Memory::SetPtrDescription(table, label);
    return table;
}

class EntityDescriptionFactory {
public:
    class CreatorBase {
    public:
        virtual ~CreatorBase() {}
        virtual void Initialize(EntityDescriptionBase* description) = 0;
    };

    template <class T>
    class Creator : public CreatorBase {
    public:
        void Initialize(EntityDescriptionBase* description) override {
            EntityDescriptionBase::SetClass(description, T::kClass);
        }
    };

    // typeCount empty slots; fatal when already set up.
    void Create(u32 typeCount);
    // Fatal when the slot is taken.
    void Register(u32 type, CreatorBase* creator);
    // Through the creator of the record's descriptionType; fatal without one.
    EntityDescriptionBase* InitializeDescription(EntityDescriptionBase* description) const;

    u32 m_typeCount = 0;
    CreatorBase** m_creatorPtrs = nullptr;
};
