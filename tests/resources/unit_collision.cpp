// Collision layers: the type of a cell in each of the three encodings, the
// map's edges, the type set.
#include "ResourceTestSupport.h"
#include "SpCollisionLayer.h"

using namespace restest;

namespace {

class Collision : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        Bytes types(4 + 72 * 12, 0);
        Put32(types, 0, 12);
        Put32(types, 4 + 72 * 10 + 4, 0x400);  // type 10's hill bits
        WriteData("types.typ", types);
        SetNames({"t.ts8", "types.typ"});
    }

    // A 2 x 2-submap layer with blocks 3, 2, 1, 0; in block b, cell i has the
    // word w(b, i) and, with separate types, the type byte 100 + b.
    static u16 Word(int b, int i) { return static_cast<u16>(i == 255 ? 0x5800 : b << 11 | (i & 7) << 13); }
    void WriteLayer(const char* name, u16 flags) {
        LayerSpec spec;
        spec.flags = flags;
        spec.width = 2;
        spec.height = 2;
        spec.typeSet = 2;
        spec.submapBlocks = {3, 2, 1, 0};
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 256; ++i)
                spec.cells.push_back(Word(b, i));
        if (flags & 0x40)
            for (int b = 0; b < 4; ++b)
                for (int i = 0; i < 256; ++i)
                    spec.typeBytes.push_back(static_cast<u8>(i == 255 ? 7 : 100 + b));
        WriteData(name, MakeLayer(spec));
    }
};

TEST_F(Collision, TypesComeFromTheLayersEncoding) {
    WriteLayer("five.lyr", 0x10);
    WriteLayer("six.lyr", 0);
    WriteLayer("bytes.lyr", 0x40);
    Sp::CollisionLayer five("five.lyr"), six("six.lyr"), bytes("bytes.lyr");
    struct Case {
        int x, y;
        int fiveBits, sixBits, separate;
    } cases[] = {
        // Pixel (255, 255): cell 255 of submap 0 (block 3), word 0x5800 =
        // bits 11, 12 and 14.
        {255, 255, 11, 22, 7},
        // Pixel (256, 0): cell 0 of submap 1 (block 2): word 2 << 11.
        {256, 0, 2, 4, 102},
        // Cell 3 of submap 2 (block 1): word 1 << 11 | 3 << 13.
        {48, 256 + 8, (1 | 3 << 2), (1 << 1 | 3 << 3), 101},
        {511, 511, 11, 22, 7},  // last pixel of the map: block 0, cell 255
        {512, 0, 0, 0, 0},      // past the right edge
        {0, 512, 0, 0, 0},      // past the bottom
        {-1, 0, 0, 0, 0},       // negative positions do not wrap into the map
        {0, -16, 0, 0, 0},
        {-65536, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pixel " << c.x << ", " << c.y);
        EXPECT_EQ(five.GetTypeID(c.x, c.y), c.fiveBits);
        EXPECT_EQ(six.GetTypeID(c.x, c.y), c.sixBits);
        EXPECT_EQ(bytes.GetTypeID(c.x, c.y), c.separate);
    }
    EXPECT_EQ(five.GetTypeCount(), 12u);
    ASSERT_NE(five.GetTypeRecord(10), nullptr);
    EXPECT_EQ(five.GetTypeRecord(10)[5], 0x04);
    EXPECT_EQ(five.GetTypeRecord(12), nullptr);
    EXPECT_EQ(Sp::CollisionLayer().GetTypeID(0, 0), 0);
}

TEST_F(Collision, ALayerWithoutATypeSetIsFatal) {
    LayerSpec spec;
    spec.cells.assign(256, 0);
    WriteData("bare.lyr", MakeLayer(spec));
    EXPECT_EXIT(Sp::CollisionLayer("bare.lyr"), ::testing::ExitedWithCode(1),
                "attempting to build Sp::CollisionLayer from \"bare.lyr\" without a defined typeset");
}

TEST_F(Collision, ReloadingReplacesBothFiles) {
    WriteLayer("five.lyr", 0x10);
    WriteLayer("six.lyr", 0);
    Sp::CollisionLayer c("five.lyr");
    c.Load(FileManager::MakeRef<LAYER>("six.lyr"));
    EXPECT_EQ(c.GetTypeID(255, 255), 22);
    EXPECT_EQ(FileManager::GetCachedFileCount(), 2u);  // six.lyr and types.typ
}

}  // namespace
