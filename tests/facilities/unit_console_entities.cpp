// The entity tree, its factories, descriptions read in place with Stream, and
// the two resource readers of the entity system.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ChildModule.h"
#include "EntityDescription.h"
#include "EntityManager.h"
#include "FacilityTestSupport.h"
#include "Stream.h"
#include "VisibleWorld.h"

using factest::Blob;
using testing::ExitedWithCode;

namespace {

// Exercises the entity tree, the factories that fill it, the stream that reads descriptions in
// place, and two readers of binary resources. The root entity and the factories last for the whole
// process, so the tree fixture resets the root and this count of destroyed probes around each
// test, while the factories are made once and kept. Damaged data and broken preconditions end the
// program, so those checks run in a child process that must exit with code 1 and the expected
// message. The binary inputs are built word by word, which lets a test spoil a chosen field.
int g_destroyed = 0;

class Probe : public Entity {
public:
    explicit Probe(s32 type = 7, bool killInUpdate = false) : Entity(type), m_kill(killInUpdate) {}
    explicit Probe(EntityDescriptionBase* d) : Entity(d), m_kill(false) {}
    ~Probe() override { ++g_destroyed; }
    // Counts the call before a possible Kill, so a probe that dies in the pass has still been
    // updated once.
    void Update() override {
        ++m_updates;
        if (m_kill)
            Kill();
    }
    int m_updates = 0;
    bool m_kill;
};

class EntityTree : public testing::Test {
protected:
    void SetUp() override {
        // Init unlinks the root's children without deleting them, so what an earlier test left
        // there cannot show up in this one's counts.
        EntityManager::Init();
        g_destroyed = 0;
    }
    void TearDown() override { EntityManager::Init(); }
};

TEST_F(EntityTree, AKilledDynamicChildGoesInThePassAndThePassGoesOn) {
    Entity parent;
    Probe* first = new Probe(1, true);
    Probe* second = new Probe(2);
    // Lives on the stack, so the tree must not delete it; its IsDynamic is false, unlike that of
    // the probes made with new.
    Probe staticChild(3, true);
    parent.AddChild(first);
    parent.AddChild(&staticChild);
    parent.AddChild(second);
    EXPECT_TRUE(first->IsDynamic());
    EXPECT_FALSE(staticChild.IsDynamic());
    // The first probe dies while the list is being walked. The walk must already know its
    // successor, or it would stop or read freed memory before reaching the second.
    parent.UpdateChildren();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(second->m_updates, 1);
    // The static child is killed but stays: the tree never deletes it.
    EXPECT_EQ(parent.GetChildCount(), 2u);
    EXPECT_EQ(parent.GetFirstChild(), &staticChild);
    // Deletes the second probe, which the tree owns, and detaches the static one before both
    // locals go out of scope.
    parent.DestroyChildren();
}

TEST_F(EntityTree, DestroyChildrenDeletesDynamicAndDetachesTheRest) {
    Entity parent;
    Probe staticChild;
    parent.AddChild(new Probe);
    parent.AddChild(&staticChild);
    parent.AddChild(new Probe);
    parent.DestroyChildren();
    // The two probes made with new are deleted; the one on the stack is unlinked and has no parent
    // afterwards.
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_EQ(parent.GetChildCount(), 0u);
    EXPECT_EQ(staticChild.GetParent(), nullptr);
}

TEST_F(EntityTree, ManagerInitForgetsChildrenWithoutDeletingThem) {
    Probe* child = new Probe(5);
    // Init lets go of this child without deleting it, so the test stays its owner and has to
    // delete it.
    EntityManager::g_entityRoot.AddChild(child);
    EntityManager::Init();
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(EntityManager::g_entityRoot.GetChildCount(), 0u);
    EXPECT_EQ(child->GetParent(), nullptr);
    delete child;  // unlinks from nothing
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(EntityTree, AReparentedChildLowersTheOldCount) {
    Entity a, b;
    Probe child;
    a.AddChild(&child);
    // Adding to a second parent takes the child out of the first one's list, so it is never
    // counted twice.
    b.AddChild(&child);
    EXPECT_EQ(a.GetChildCount(), 0u);
    EXPECT_EQ(b.GetChildCount(), 1u);
    EXPECT_EQ(child.GetParent(), &b);
    // A null parent detaches the child, and b's count drops with it.
    child.SetParent(nullptr);
    EXPECT_EQ(b.GetChildCount(), 0u);
}

// Creators for the tests: type 0 makes probes, type 1 makes nothing.
class ProbeCreator : public EntityCreatorBase {
public:
    Entity* Create(EntityDescriptionBase* d) override { return new Probe(d); }
    // Makes the same probe as Create, so a difference in attachment comes from the engine and not
    // from here.
    Entity* Load(EntityDescriptionBase* d) override { return new Probe(d); }
};

// Makes the shared factories on the first call and does nothing later, so a test can call it in
// whatever order the tests run.
void EnsureFactories() {
    // Kept across tests because creating a factory that already has types is a fatal check.
    static bool made = false;
    if (made)
        return;
    made = true;
    EntityManager::Create3DFactory(2);
    // Type 0 alone gets a creator. Type 1 stays without one, which the fatal case for a missing
    // entity relies on.
    EntityManager::g_entityFactory.m_creatorPtrs[0] = new ProbeCreator;
    // Guarded by its own count, since creating the 2D factory twice would stop the program too.
    if (EntityManager::g_entityFactory2D.m_typeCount == 0)
        EntityManager::Create2DFactory(1);
}

TEST_F(EntityTree, FactoriesCreateAttachAndFind) {
    EnsureFactories();
    // The first argument is the description type, the second the entity type that picks the
    // creator.
    EntityDescriptionBase d(1, 0);
    Entity* e = EntityManager::Create(&d);
    EXPECT_EQ(e->GetParent(), &EntityManager::g_entityRoot);
    EXPECT_EQ(e->GetType(), 0);
    EXPECT_EQ(EntityManager::GetByType(0), e);
    EXPECT_EQ(EntityManager::GetByType(1), nullptr);
    EXPECT_EQ(EntityManager::GetByDescription(&d), e);
    // Holds the same values as d but is not found: the lookup goes by the address of the
    // description, not by its contents.
    EntityDescriptionBase other(1, 0);
    EXPECT_EQ(EntityManager::GetByDescription(&other), nullptr);
    // The 2D factory's one type has no creator, and a type from bad data
    // lies outside the table: nothing is made or attached.
    EXPECT_EQ(EntityManager::Create2D(&d), nullptr);
    EntityDescriptionBase outside(1, 99);
    EXPECT_EQ(EntityManager::Create2D(&outside), nullptr);
    // Only the first entity hangs on the root; the two failed 2D calls added nothing.
    EXPECT_EQ(EntityManager::g_entityRoot.GetChildCount(), 1u);
    // Load makes the entity but does not attach it, so the caller owns it and deletes it below.
    Entity* loaded = EntityManager::Load(&d);
    EXPECT_EQ(loaded->GetParent(), nullptr);
    delete loaded;
    EntityManager::Destroy();
    // One is the loaded probe deleted above, the other the created one, which Destroy removed with
    // the root's children.
    EXPECT_EQ(g_destroyed, 2);
}

TEST(EntityFatal, EveryCheckStopsWithItsPathLineAndText) {
    // Each case starts from a fresh process: the factories are set up once
    // a run.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // This style runs the test program anew for each case instead of forking the current state.
    // The case that loads without a creator table needs this, as factories made by earlier tests
    // would otherwise be there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        // Matched as a regular expression against standard error, hence the escaped brackets. The
        // path and number are part of the engine's own text.
        const char* message;
        // A plain function pointer, which a lambda converts to only while it captures nothing;
        // each case therefore builds what it needs inside.
        void (*provoke)();
    };
    // clang-format off
    const Case cases[] = {
        {"kresh/src/EntityManager, 137: !s_entityTypeCount", [] { EntityManager::Create3DFactory(1); EntityManager::Create3DFactory(1); }},
        {"kresh/src/EntityDescriptionFactory, 61: !m_typeCount", [] { EntityDescriptionFactory f; f.Create(3); f.Create(3); }},
        {"kresh/src/EntityDescriptionFactory, 62: !m_creatorPtrs", [] { EntityDescriptionFactory f; f.Create(3); f.m_typeCount = 0; f.Create(3); }},
        {"kresh/src/EntityDescriptionFactory, 101: !m_creatorPtrs\\[ type \\]", [] { EntityDescriptionFactory f; f.Create(3); f.Register(1, nullptr); f.Register(1, new EntityDescriptionFactory::Creator<EntityDescriptionBase>); f.Register(1, nullptr); }},
        {"kresh/src/EntityManager, 146: s_entityTypeCount", [] { EntityManager::Create3DFactory(0); }},
        {"kresh/src/EntityFactory, 74: !m_typeCount", [] { EntityFactory f; f.Create(1); f.Create(1); }},
        {"kresh/src/EntityFactory, 75: !m_creatorPtrs", [] { EntityFactory f; f.Create(1); f.m_typeCount = 0; f.Create(1); }},
        {"kresh/src/EntityManager, 154: !s_entity2DTypeCount", [] { EntityManager::Create2DFactory(1); EntityManager::Create2DFactory(1); }},
        {"kresh/src/EntityManager, 158: entity2DTypeCount", [] { EntityManager::Create2DFactory(0); }},
        {"kresh/src/EntityManager, 165: s_entity2DTypeCount", [] { EntityManager::Destroy2DFactory(); }},
        {"kresh/src/EntityFactory, 87: m_typeCount", [] { EntityFactory f; f.Destroy(); }},
        {"kresh/src/EntityFactory, 88: m_creatorPtrs", [] { EntityFactory f; f.m_typeCount = 1; f.Destroy(); }},
        {"kresh/src/EntityManager, 64: entityPtr", [] { EnsureFactories(); EntityDescriptionBase d(1, 1); EntityManager::Create(&d); }},
        {"kresh/src/EntityFactory, 122: m_creatorPtrs", [] { EntityDescriptionBase d(1, 0); EntityManager::Load(&d); }},
        {"kresh/src/EntityFactory, 123: m_creatorPtrs\\[ description.type \\]", [] { EnsureFactories(); EntityDescriptionBase d(1, -1); EntityManager::Load(&d); }},
        {"kresh/src/EntityDescriptionFactory, 92: m_creatorPtrs\\[ description.descriptionType \\]", [] { EnsureFactories(); EntityDescriptionBase d(0, 0); EntityManager::InitializeDescription(&d); }},
        {"kresh/src/Stream, 27: target != Serializable::TARGET_OUT", [] { u8 b[4]; Stream s(b, 4, "b"); s.Serialize(b, 4, Serializable::TARGET_OUT); }},
        {"kresh/src/Stream, 41: target != Serializable::TARGET_OUT", [] { u8 b[4]; void* p; Stream s(b, 4, "b"); s.SerializePtr(&p, 4, Serializable::TARGET_OUT); }},
        {"kresh/src/Stream, 76: target != Serializable::TARGET_OUT", [] { u8 b[4]; Stream s(b, 4, "b"); s.Align(4, Serializable::TARGET_OUT); }},
        {"common/src/ChildModule, 61: index < m_fileCount", [] { ChildModule m; Blob b(32 + 64); b.Put32(0, 1); m.ImportFromDataPtr(b.data(), u32(b.size), "kids.bin"); m.GetChildNum(1); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EXIT(c.provoke(), ExitedWithCode(1), c.message);
    }
    // The flag is global, so the earlier style is put back for the tests that follow.
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(Stream, StepsAlignAndCheck) {
    Blob b(16);
    // Offset 6 is not a multiple of four, so Validate has to read a word that is not aligned.
    b.Put32(6, 0xCAFEF00D);
    Stream s(b.data(), 16, "steps.bin");
    s.Skip(6, Serializable::TARGET_IN);
    EXPECT_TRUE(s.Validate(0xCAFEF00D, Serializable::TARGET_IN));
    EXPECT_EQ(s.Offset(), 10u);
    Stream t(b.data(), 16, "steps.bin");
    t.Skip(6, Serializable::TARGET_IN);
    EXPECT_TRUE(t.Align(4, Serializable::TARGET_IN));
    EXPECT_EQ(t.Offset(), 8u);  // 6 bytes in, advanced by 2
    // The word at 8 holds the marker's upper half and two zero bytes, 0x0000CAFE, so it does not
    // match. The offset still moves on to 12, as the pointer taken next shows.
    EXPECT_FALSE(t.Validate(0xCAFEF00D, Serializable::TARGET_IN));
    u8* p = nullptr;
    // Hands out an address inside the data and copies nothing. These four bytes end exactly at 16,
    // which is still allowed.
    t.SerializePtr(&p, 4, Serializable::TARGET_IN);
    EXPECT_EQ(p, b.data() + 12);
    // Any target other than writing and reading only advances.
    u32 untouched = 5;
    Stream u(b.data(), 16, "steps.bin");
    u.Skip(6, Serializable::TARGET_IN);
    u.Serialize(&untouched, 4, Serializable::Target(2));
    EXPECT_EQ(untouched, 5u);
    EXPECT_EQ(u.Offset(), 10u);
}

TEST(Stream, StepsPastTheEndStopNamingTheData) {
    struct Case {
        const char* what;
        void (*step)(Stream& s);
    };
    const Case cases[] = {
        {"serialize",
         [](Stream& s) {
             u8 o[16];
             // One byte more than the stream has.
             s.Serialize(o, 9, Serializable::TARGET_IN);
         }},
        {"pointer",
         [](Stream& s) {
             void* p;
             s.SerializePtr(&p, 9, Serializable::TARGET_IN);
         }},
        {"skip", [](Stream& s) { s.Skip(9, Serializable::TARGET_IN); }},
        {"validate",
         [](Stream& s) {
             // Leaves two bytes, too few for the four that Validate reads.
             s.Skip(6, Serializable::TARGET_IN);
             s.Validate(0, Serializable::TARGET_IN);
         }},
        {"align",
         [](Stream& s) {
             // From 7, the next multiple of 16 lies beyond the 8 bytes.
             s.Skip(7, Serializable::TARGET_IN);
             s.Align(16, Serializable::TARGET_IN);
         }},
        {"description",
         [](Stream& s) {
             EntityDescriptionBase* d;
             // The entity type alone sits at offset 8 of a description, already past this data.
             s.SerializeEntityDescription(&d, Serializable::TARGET_IN);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The block runs in the child process, so the blob and the stream are built there afresh
        // for each case. The stream is told 8 bytes, and that figure is the limit, not the
        // slightly larger buffer behind it.
        EXPECT_EXIT(
            {
                Blob b(8);
                Stream s(b.data(), 8, "short.bin");
                c.step(s);
            },
            ExitedWithCode(1), "\"short.bin\" is damaged");
    }
}

// A dynamic 3D description laid out byte by byte, read in place.
TEST(Stream, ReadsADescriptionInPlace) {
    // The stream needs the factories to turn the description type in the data into a class.
    EnsureFactories();
    Blob b(4 + 192);
    const size_t at = 4;
    b.Put32(0, 0x11111111);
    b.Put32(at + 0, 0xFFFFFFFF);  // dispatch bytes, overwritten in place
    b.Put32(at + 4, 2);           // descriptionType: dynamic
    b.Put32(at + 8, 0);           // type
    b.PutText(at + 16, "crab");
    b.Put32(at + 48, 4096);
    b.Put32(at + 136, u32(-8192));
    b.Put32(at + 140, 12);
    b.Put8(at + 155, 9);
    // This word and those at 176 and 184 hold their own offsets, so a field read from the wrong
    // place gives itself away.
    b.Put32(at + 160, 160);
    b.Put32(at + 176, 176);
    b.Put32(at + 184, 184);
    b.Put16(at + 190, 0xBEEF);
    Stream s(b.data(), u32(b.size), "crab.ent");
    EXPECT_TRUE(s.Validate(0x11111111, Serializable::TARGET_IN));
    EntityDescriptionBase* d = nullptr;
    s.SerializeEntityDescription(&d, Serializable::TARGET_IN);
    // The description is the data itself, not a copy, so the blob must outlive it.
    ASSERT_EQ(reinterpret_cast<u8*>(d), b.data() + at);
    EXPECT_EQ(d->GetClass(), u32(EntityDescriptionBase::kClass3DDynamic));
    EXPECT_EQ(d->SizeOf(), 192u);
    // The marker's 4 bytes plus the 192 of this class: the stream advances by the size of the
    // class it found.
    EXPECT_EQ(s.Offset(), 196u);
    auto* dyn = static_cast<Entity3DDynamicDescriptionBase*>(d);
    EXPECT_STREQ(dyn->name, "crab");
    EXPECT_EQ(dyn->vector.x, 4096);
    EXPECT_EQ(dyn->position.x, -8192);
    EXPECT_EQ(dyn->position.y, 12);
    EXPECT_EQ(dyn->byte155, 9);
    EXPECT_EQ(dyn->long160, 160);
    EXPECT_EQ(dyn->long176, 176);
    EXPECT_EQ(dyn->long184, 184);
    EXPECT_EQ(dyn->word190, 0xBEEF);
    // A description type without a creator in the data stops the game.
    b.Put32(at + 4, 7);
    // This stream starts at the description itself, so no marker has to be read first.
    EXPECT_EXIT(
        {
            Stream again(b.data() + at, 192, "crab.ent");
            again.SerializeEntityDescription(&d, Serializable::TARGET_IN);
        },
        ExitedWithCode(1), "EntityDescriptionFactory, 92");
}

TEST(EntityDescription, ConstructorsPlaceTheirFields) {
    Engine2DHandles::Reset();
    // A made-up address; the test compares it and does not read through it.
    Engine2D* engine = reinterpret_cast<Engine2D*>(0x1234);
    Entity2DDescriptionBase two(0, 3, engine, 0x5A);
    Blob b(20);
    // Copied out as raw bytes, because the place of each field is what the data format fixes.
    memcpy(b.data(), &two, 20);
    EXPECT_EQ(b.Get32(4), 0u);
    EXPECT_EQ(b.Get32(8), 3u);
    EXPECT_EQ(b.data()[16], 0x5A);
    EXPECT_EQ(two.GetEngine(), engine);
    // The word at 12 holds a handle in place of the pointer, so it has to be resolved to get the
    // engine back; an unknown handle gives null.
    EXPECT_EQ(Engine2DHandles::Resolve(b.Get32(12)), engine);
    EXPECT_EQ(Engine2DHandles::Resolve(999), nullptr);

    // The name fills its 32 bytes with no room for a terminator, so it is compared by length
    // below. The later arguments are not in the order of their offsets: 176 and 180 come before
    // 160.
    const Entity3DDynamicDescriptionBase dyn(2, 1, -2, "a name of exactly thirty-two ch!", Vec3D(1, 2, 3),
                                             VecU16{4, 5, 6}, "t1", "t2", 7, 8, Vec2D{9, 10}, 11, 12, 13, 14, 15, 16,
                                             Vec3D(17, 18, 19), 176, 180, 160, 184, 188, 190);
    Blob d(192);
    memcpy(d.data(), &dyn, 192);
    EXPECT_EQ(memcmp(d.data() + 16, "a name of exactly thirty-two ch!", 32), 0);
    EXPECT_EQ(d.data()[68], 't');
    EXPECT_EQ(d.data()[100], 't');
    // Pairs of offset and expected word. Where the value equals the offset, a swapped pair of
    // arguments shows at once.
    const u32 words[][2] = {{48, 1},   {136, 9},   {140, 10},  {148, 13}, {160, 160},
                            {164, 17}, {176, 176}, {180, 180}, {184, 184}};
    for (const auto& w : words)
        EXPECT_EQ(d.Get32(w[0]), w[1]) << "offset " << w[0];
    EXPECT_EQ(d.data()[152], 14);
    EXPECT_EQ(d.data()[153], 15);
    // None of the values passed in lands in this byte, and it must come out as zero.
    EXPECT_EQ(d.data()[155], 0);
    EXPECT_EQ(d.data()[158], 16);
    EXPECT_EQ(d.data()[188], 188);
    EXPECT_EQ(d.data()[190], 190);
}

Blob World(u32 records, u32 entries, u32 offsets) {
    // The parts follow each other: a header of 32 bytes, records of 116, entries of 8, offsets of
    // 4, then one closing word for the block. With 2, 1 and 3 of them the entries start at 264,
    // the offsets at 272, and the whole is 288 bytes.
    const u32 recordsAt = 32, entriesAt = recordsAt + records * 116, offsetsAt = entriesAt + entries * 8;
    Blob b(offsetsAt + offsets * 4 + 4);
    b.Put32(0, records);
    b.Put32(4, recordsAt);
    b.Put32(12, u32(b.size - 4));
    b.Put32(16, entries);
    b.Put32(20, entriesAt);
    b.Put32(24, offsets);
    b.Put32(28, offsetsAt);
    // The first record's link stays 0 to cover the null case; later ones point at the entry table.
    for (u32 i = 0; i < records; ++i)
        b.Put32(recordsAt + i * 116, i == 0 ? 0 : entriesAt);
    for (u32 i = 0; i < entries; ++i)
        b.Put32(entriesAt + i * 8, recordsAt);
    // Each value is a distance from the start of the data, so number 2 leads to byte 8.
    for (u32 i = 0; i < offsets; ++i)
        b.Put32(offsetsAt + i * 4, 4 * i);
    return b;
}

TEST(VisibleWorld, ResolvesItsOffsetsAgainstTheData) {
    Blob b = World(2, 1, 3);
    const VisibleWorld* w = VisibleWorld::realize(b.data(), u32(b.size), "world.vw");
    const u8* base = b.data();
    EXPECT_EQ(w->GetRecordCount(), 2u);
    EXPECT_EQ(w->GetRecordLink(0, 0), nullptr);  // an offset of 0 stays null
    // Two records after the header end at 264, where the entry table starts.
    EXPECT_EQ(w->GetRecordLink(1, 0), base + 32 + 2 * 116);
    EXPECT_EQ(w->GetEntryLink(0), base + 32);
    EXPECT_EQ(w->GetOffsetTarget(2), base + 8);
    EXPECT_EQ(w->GetBlock(), base + b.size - 4);
    // Nothing is rewritten: a second realize sees the same data.
    EXPECT_EQ(VisibleWorld::realize(b.data(), u32(b.size), "world.vw")->GetOffsetTarget(2), base + 8);
}

TEST(VisibleWorld, DamagedDataStopsNamingTheFile) {
    struct Case {
        const char* what;
        size_t at;
        // Some values are chosen to wrap in 32 bits: 0x20000000 entries of 8 bytes come to 0, and
        // 0x40000001 offsets of 4 bytes come to 4. A bounds check on the wrapped product would
        // accept them.
        u32 value;
    };
    // clang-format off
    const Case cases[] = {
        {"record count", 0, 1000},
        {"record table offset", 4, 0xFFFFFFF0},
        {"block offset", 12, 5000},
        {"entry count", 16, 0x20000000},
        {"offset count", 24, 0x40000001},
        {"a record's link", 32 + 4, 99999},
        {"a table offset", 32 + 2 * 116 + 8, 4096},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Blob b = World(2, 1, 3);
        // Spoils one word of data that is otherwise valid, so the stop can come from that field
        // alone.
        b.Put32(c.at, c.value);
        EXPECT_EXIT(VisibleWorld::realize(b.data(), u32(b.size), "world.vw"), ExitedWithCode(1),
                    "World \"world.vw\" is damaged");
    }
    // One byte short of the header, so even the counts may not be read.
    Blob tiny(31);
    EXPECT_EXIT(VisibleWorld::realize(tiny.data(), 31, "tiny.vw"), ExitedWithCode(1), "\"tiny.vw\" is damaged");
}

TEST(ChildModule, CopiesItsRecordsAndChecksTheCount) {
    Blob b(32 + 2 * 64);
    b.Put32(0, 2);
    // Fills the name field completely and leaves no terminator, hence the comparison by length
    // further down.
    memcpy(b.data() + 32, "exactly-thirty-two-characters-ab", 32);
    // Within a record of 64 bytes the two values follow the name, at 32 and 36; the second record
    // starts at 96.
    b.Put32(32 + 32, 7);
    b.Put32(32 + 36, 8);
    b.PutText(96, "second");
    b.Put32(96 + 36, 9);
    ChildModule m;
    m.ImportFromDataPtr(b.data(), u32(b.size), "kids.bin");
    ASSERT_EQ(m.GetNumFiles(), 2u);
    EXPECT_EQ(memcmp(m.GetChildNum(0).name, "exactly-thirty-two-characters-ab", 32), 0);
    EXPECT_EQ(m.GetChildNum(0).value1, 7u);
    EXPECT_EQ(m.GetChildNum(0).value2, 8u);
    EXPECT_STREQ(m.GetChildNum(1).name, "second");
    EXPECT_EQ(m.GetChildNum(1).value2, 9u);
    m.Reset();
    // A second Reset on the emptied module must do no harm, such as freeing its records twice.
    m.Reset();
    EXPECT_EQ(m.GetNumFiles(), 0u);

    // Three records would need 32 + 3 * 64 = 224 bytes, but the data has 160.
    b.Put32(0, 3);
    EXPECT_EXIT(m.ImportFromDataPtr(b.data(), u32(b.size), "kids.bin"), ExitedWithCode(1),
                "Child module \"kids.bin\" is damaged");
    b.Put32(0, 0x04000000);  // a count whose size wraps 32 bits
    // 0x04000000 * 64 is exactly 2 to the power of 32, which becomes 0 in 32 bits, so the size
    // must be checked without that wrap.
    EXPECT_EXIT(m.ImportFromDataPtr(b.data(), u32(b.size), "kids.bin"), ExitedWithCode(1),
                "Child module \"kids.bin\" is damaged");
}

}  // namespace
