// The table of description creators, indexed by description type. A creator
// gives a record in memory the dispatch of its class in place.
#pragma once
#include "AmbrelTypes.h"
#include "EntityDescription.h"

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
