// The engine's file readers as targets: layers shown and used as collision
// layers and as the game's scroll layer, their tilesets (background and 3D)
// and collision type sets, scenes, animations (sprite and 3D frames), fonts
// with a text laid out, and the in-memory resources read in place (localised
// text, visible world, child records). Each reads the generated data through
// a copy of its folder in which the case's file takes one file's place.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "ChildModule.h"
#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "File.h"
#include "FuzzLoaders.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "LocalizedText.h"
#include "Lookup2.h"
#include "Oam.h"
#include "ObjFont.h"
#include "ObjText.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "SpBgLayer.h"
#include "SpCollisionLayer.h"
#include "SpGeAnim.h"
#include "SpGeTileset.h"
#include "SpObjAnim.h"
#include "SpScene.h"
#include "VBlankDma.h"
#include "VRamBank.h"
#include "VisibleWorld.h"

extern char g_pathprefix[512];

namespace fuzztest {
namespace {

std::string GeneratedData() { return std::string(BRINEHOLD_TITLE_DIR) + "data"; }

// A folder holding a link to every generated data file, so that a case can
// put its damaged file in the place of one of them and every file it names
// is still found.
class DataCopy {
public:
    DataCopy() : dir_(testsupport::MakeTempDir("fuzz")) {
        testsupport::RunShell("for f in " + GeneratedData() + "/*; do ln -s \"$f\" " + dir_ + "/; done");
    }
    // Replaces the file (its upper-case name, as the generator writes it).
    void Put(const std::string& name, const Bytes& bytes) const {
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string path = dir_ + "/" + upper;
        unlink(path.c_str());
        WriteBytes(path, bytes);
    }
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
};

const DataCopy& Data() {
    static DataCopy copy;
    return copy;
}

// The engine as the game starts it, reading from the data copy: registers,
// palettes and sprite tables, 128 KB of background and of sprite memory on
// both engines, texture memory, the file cache and the game's name table.
void StartEngine() {
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s/", Data().Dir().c_str());
    testsupport::ResetMachine();
    VBlankDma::Init();
    GfxRegs::Init();
    GfxRegs::EndFrame();
    GfxRegs::EndFrame();
    HwPalette::Init();
    Oam::Init();
    BgVram::Init(0, 128 * 1024);
    BgVram::Init(1, 128 * 1024);
    ObjVram::Init(0, 128 * 1024);
    ObjVram::Init(1, 128 * 1024);
    TexVram::Init();
    FS_Init(3);
    FileManager::Init();
    SetVostixFilenames(ResourcesFiles);
}

u32 Get16(const Bytes& b, size_t at) { return at + 2 <= b.size() ? u32(b[at] | b[at + 1] << 8) : 0; }

// The layer shown from every 256-pixel step of its map (at most 8 x 8), so
// each cell comes into view once, as scrolling would bring it.
void ShowLayer(const char* name, const Bytes& bytes) {
    Sp::BgLayer layer(0, 0, name, 0, 1024);
    const u32 w = std::min<u32>(Get16(bytes, 2), 8), h = std::min<u32>(Get16(bytes, 4), 8);
    for (u32 y = 0; y < std::max<u32>(h, 1); ++y)
        for (u32 x = 0; x < std::max<u32>(w, 1); ++x)
            layer.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{-s32(x) * 256 * 4096, -s32(y) * 256 * 4096}, 0);
    testsupport::RunEngineFrame([] {});
}

void UseCollision(const char* name) {
    Sp::CollisionLayer layer(name);
    for (s32 y = 0; y < 2048; y += 37)
        for (s32 x = 0; x < 4096; x += 53)
            layer.GetTypeID(x, y);
}

void UseScrollLayer(const char* name) {
    CommonScrollLayer layer(0, 0, name);
    for (u32 r = 0; r < layer.GetRoomCount(); ++r) {
        layer.SetActiveRoom(u8(r));
        u16 l, t, rt, b;
        layer.GetRoomData(u8(r), &l, &t, &rt, &b);
    }
    for (u16 a = 0; a < layer.GetAutoStartCount(); ++a) {
        AUTOSTART record;
        layer.GetAutoStartData(a, &record);
    }
    for (s16 y = 0; y < 1024; y += 41)
        for (s16 x = 0; x < 4096; x += 67)
            layer.GetCollisionRectNum(x, y);
}

// The play-field layers of the generated levels (they name the type set),
// and other layers.
std::vector<Bytes> Layers() { return FilesEnding(GeneratedData(), {".lyr"}, 8); }

// The name a layer gives its tileset (index at byte 18 of its header).
std::string TilesetOf(const Bytes& layer) {
    const u32 index = Get16(layer, 18);
    return index < kResourcesFileCount ? ResourcesFiles[index] : "";
}

// What a run holds is given back when it ends, also when the engine's fatal
// error cuts it short in a process that goes on.
template <class T>
class Held {
public:
    explicit Held(T* p) : p_(p) {}
    ~Held() {
        if (p_)
            p_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }

private:
    T* p_;
};

// After a fatal error the unwinding has given back what the run held, but
// not what the engine itself still holds: frames drawn in the last engine
// frames, an animation a frame cut short had already counted. The file cache
// goes, so the caches that could find those by a file's address start empty
// (what they held is dropped, not destroyed: its files are gone). The font
// and background-tileset caches, the units' own, only ever hold fonts and
// tilesets that were built whole, which the unwinding released.
template <class Bucket, size_t N>
void Empty(Bucket (&table)[N]) {
    for (Bucket& b : table)
        b.head = b.tail = nullptr;
}

void ForgetEngineCaches() {
    Empty(Sp::ObjFrame::s_hashTable);
    Empty(Sp::ObjAnim::s_hashTable);
    Empty(Sp::GeFrame::s_hashTable);
    Empty(Sp::GeAnim::s_hashTable);
    Empty(Sp::GeTileset::s_hashTable);
    Empty(Sp::GeScenePalettes::s_hashTable);
    Empty(Sp::g_drawnObjFrames);
    Sp::g_drawnGeFrames.head = Sp::g_drawnGeFrames.tail = nullptr;
    FileManager::Shutdown();
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A play-field of the generated levels: the layer that names the type set.
Bytes PlayField() {
    for (const Bytes& l : FilesEnding(GeneratedData(), {".lyr"}, 1000))
        if (Get16(l, 14) == kResourcesTypeSet)
            return l;
    return {};
}

void RunLayer(const Bytes& b) {
    Data().Put("fuzz.lyr", b);
    StartEngine();
    ShowLayer("fuzz.lyr", b);
}

void RunCollisionLayer(const Bytes& b) {
    Data().Put("fuzz.lyr", b);
    StartEngine();
    UseCollision("fuzz.lyr");
    UseScrollLayer("fuzz.lyr");
}

// The tileset of the first generated layer, shown through that layer.
const Bytes& TilesetLayer() {
    static const Bytes layer = [] {
        const std::vector<Bytes> layers = Layers();
        return layers.empty() ? Bytes() : layers.front();
    }();
    return layer;
}

std::vector<Bytes> TilesetSeeds() {
    const std::string tileset = TilesetOf(TilesetLayer());
    if (tileset.empty())
        return {};
    return {ReadBytes(GeneratedData() + "/" + Upper(tileset))};
}

void RunTileset(const Bytes& b) {
    const std::string tileset = TilesetOf(TilesetLayer());
    Data().Put("fuzz.lyr", TilesetLayer());
    Data().Put(tileset, b);
    StartEngine();
    ShowLayer("fuzz.lyr", TilesetLayer());
}

// The same file as a 3D tileset, as the geometry screens load it.
void RunGeTileset(const Bytes& b) {
    const std::string tileset = TilesetOf(TilesetLayer());
    Data().Put(tileset, b);
    StartEngine();
    Held<Sp::GeTileset> ge(Sp::GeTileset::Load(FileManager::MakeRef<TILESET>(tileset.c_str())));
}

void RunTypeSet(const Bytes& b) {
    static const Bytes field = PlayField();
    Data().Put("fuzz.lyr", field);
    Data().Put("types.typ", b);
    StartEngine();
    UseCollision("fuzz.lyr");
}

void RunScene(const Bytes& b) {
    Data().Put("fuzz.scn", b);
    StartEngine();
    FileRef<SCENE> scene = FileManager::MakeRef<SCENE>("fuzz.scn");
    Sp::LoadSceneObjPalette(0, scene.Get());
    Sp::LoadSceneBgPalette(0, scene.Get());
    Sp::LoadSceneBgPalette16(1, scene.Get(), 3, 5);
    Sp::LoadSceneObjPalette16(1, scene.Get(), 15, 0);
    Held<Sp::GeScenePalettes> palettes(Sp::GeScenePalettes::Load(scene));
    testsupport::CommitVBlank();  // the palettes' queued uploads
}

void RunSpriteAnim(const Bytes& b) {
    Data().Put("fuzz.anm", b);
    StartEngine();
    FileRef<ANIM> file = FileManager::MakeRef<ANIM>("fuzz.anm");
    Held<Sp::ObjAnim> anim(Sp::ObjAnim::Load(0, file));
    // One frame drawn per engine frame, and two more frames for its hold to
    // end: a drawn frame's sprite memory comes back only two frames later,
    // and a file whose frames are all large may honestly need more than the
    // bank holds at once.
    for (u32 i = 0; i < std::min<u32>(anim->FrameCount(), 48); ++i) {
        testsupport::RunEngineFrame([&] {
            s16 l, r, t, bt;
            for (u32 rect = 0; rect < 3; ++rect)
                anim->GetFrameRect(i, rect, &l, &r, &t, &bt);
            Held<Sp::ObjFrame> f(Sp::ObjFrame::Load(0, anim.get(), i));
            f->Draw(Vec2D{100 * 4096, 100 * 4096}, 0, (i & 1) ? u32(Sp::ObjFrame::kFlipH) : 0u, 0, 0);
        });
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
    }
}

void RunGeAnim(const Bytes& b) {
    Data().Put("fuzz.anm", b);
    StartEngine();
    Held<Sp::GeAnim> anim(Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("fuzz.anm")));
    // One frame built per engine frame, as a screen builds them when they are
    // shown: each cell's upload waits in the vertical blank's queue, which
    // holds a frame's worth of cells, not a whole file's.
    for (u32 i = 0; i < std::min<u32>(anim->FrameCount(), 48); ++i)
        testsupport::RunEngineFrame([&] { Held<Sp::GeFrame> frame(Sp::GeFrame::Load(anim.get(), i)); });
}

void RunFont(const Bytes& b) {
    Data().Put("fuzz.dsfont", b);
    StartEngine();
    Held<ObjFont> font(ObjFont::Load(0, FileManager::MakeRef<DsFont>("fuzz.dsfont")));
    const char* text = "Press A to start! 0123456789 \xC3\xA9\xC3\xBC \xE3\x81\x82 (Level 6) ?,.-";
    testsupport::RunEngineFrame([&] {
        ObjText line, block;
        line.InitN(text, ObjText::kNoLimit, font.get(), 10, 20, 0, 0, 0);
        block.InitN(text, ObjText::kNoLimit, font.get(), Rect{8, 8, 120, 200}, 0, 0, 0);
        line.Draw(0, 0, 0);
        block.Draw(0, 4, 1);
        font->DrawTextN(text, ObjText::kNoLimit, Rect{0, 0, 320, 240}, 0, 0, 0);
    });
}

// ---- Resources read in place: no file system, the bytes as the file cache holds them.

void Put32(Bytes& b, size_t at, u32 v) {
    if (b.size() < at + 4)
        b.resize(at + 4);
    for (int i = 0; i < 4; ++i)
        b[at + i] = u8(v >> (8 * i));
}

u32 Hash(const char* s) { return Lookup2::Hash(s, u32(std::strlen(s)), 0); }

// One id ("HELLO") in one language ("fr"), single buckets.
Bytes TextSeed() {
    Bytes b(32);
    b[1] = 0;  // id bucket bits
    b[2] = 0;  // language bucket bits
    Put32(b, 4, 32);
    Put32(b, 8, 36);
    Put32(b, 12, 1);
    Put32(b, 16, 40);
    Put32(b, 20, 1);
    Put32(b, 24, 44);
    Put32(b, 28, 52);
    Put32(b, 32, 1);  // first 0, count 1
    Put32(b, 36, 1);
    Put32(b, 40, Hash("HELLO"));
    Put32(b, 44, 56);
    Put32(b, 48, Hash("fr"));
    Put32(b, 52, 59);
    const char texts[] = "fr\0fr:HELLO";
    b.insert(b.end(), texts, texts + sizeof texts);
    return b;
}

// Two records, one entry, three offsets, and the block word at the end.
Bytes WorldSeed() {
    const u32 recordsAt = 32, entriesAt = recordsAt + 2 * 116, offsetsAt = entriesAt + 8;
    Bytes b(offsetsAt + 3 * 4 + 4, 0);
    Put32(b, 0, 2);
    Put32(b, 4, recordsAt);
    Put32(b, 12, u32(b.size() - 4));
    Put32(b, 16, 1);
    Put32(b, 20, entriesAt);
    Put32(b, 24, 3);
    Put32(b, 28, offsetsAt);
    Put32(b, recordsAt + 116, entriesAt);
    Put32(b, entriesAt, recordsAt);
    for (u32 i = 0; i < 3; ++i)
        Put32(b, offsetsAt + 4 * i, 4 * i);
    return b;
}

Bytes ChildSeed() {
    Bytes b(32 + 2 * 64, 0);
    Put32(b, 0, 2);
    std::memcpy(b.data() + 32, "exactly-thirty-two-characters-ab", 32);
    Put32(b, 96, 7);
    std::memcpy(b.data() + 96, "second", 7);
    return b;
}

// In-place resources need 4-byte aligned data, as the file cache gives.
std::unique_ptr<u32[]> Aligned(const Bytes& b) {
    std::unique_ptr<u32[]> p(new u32[b.size() / 4 + 1]);
    if (!b.empty())
        std::memcpy(p.get(), b.data(), b.size());
    return p;
}

void RunLocalizedText(const Bytes& b) {
    std::unique_ptr<u32[]> data = Aligned(b);
    const LocalizedText* t = LocalizedText::realize(data.get(), u32(b.size()), "fuzz.loc");
    for (const char* id : {"HELLO", "BYE", ""})
        for (const char* language : {"fr", "en-gb"})
            t->Get(id, language);
    t->HasStringId("HELLO");
}

void RunVisibleWorld(const Bytes& b) {
    std::unique_ptr<u32[]> data = Aligned(b);
    const VisibleWorld* w = VisibleWorld::realize(data.get(), u32(b.size()), "fuzz.vw");
    for (u32 i = 0; i < w->GetRecordCount(); ++i) {
        w->GetRecord(i);
        w->GetRecordLink(i, 0);
        w->GetRecordLink(i, 1);
    }
    for (u32 i = 0; i < w->GetEntryCount(); ++i) {
        w->GetEntry(i);
        w->GetEntryLink(i);
    }
    for (u32 i = 0; i < w->GetOffsetCount(); ++i)
        w->GetOffsetTarget(i);
    w->GetBlock();
}

void RunChildModule(const Bytes& b) {
    std::unique_ptr<u32[]> data = Aligned(b);
    ChildModule m;
    m.ImportFromDataPtr(data.get(), u32(b.size()), "fuzz.bin");
    for (u32 i = 0; i < m.GetNumFiles(); ++i)
        m.GetChildNum(i);
}

Target Make(const char* name, std::vector<Bytes> seeds, const std::string& mustName, void (*run)(const Bytes&),
            bool usesFiles = true) {
    Target t{name, std::move(seeds), false, run, mustName, nullptr};
    if (usesFiles)
        t.afterFatal = ForgetEngineCaches;
    return t;
}

}  // namespace

const std::vector<Target>& LoaderTargets() {
    // A glyph over 64 pixels is stopped by the sprite upload's own assertion
    // (its message is the check's path and line, as the font tests expect).
    // A layer names its tileset and type set: a fatal error may name either
    // (each message puts the name in quotes).
    static const std::vector<Target> targets = [] {
        Data();
        std::vector<Target> t;
        t.push_back(Make("layer", Layers(), "\"", RunLayer));
        t.push_back(Make("collision-layer", Layers(), "\"", RunCollisionLayer));
        t.push_back(Make("tileset", TilesetSeeds(), TilesetOf(TilesetLayer()), RunTileset));
        t.push_back(Make("ge-tileset", TilesetSeeds(), TilesetOf(TilesetLayer()), RunGeTileset));
        t.push_back(Make("typeset", {ReadBytes(GeneratedData() + "/TYPES.TYP")}, "types.typ", RunTypeSet));
        t.push_back(Make("scene", FilesEnding(GeneratedData(), {".scn"}, 6), "fuzz.scn", RunScene));
        t.push_back(Make("anim", FilesEnding(GeneratedData(), {".anm"}, 6), "fuzz.anm", RunSpriteAnim));
        t.push_back(Make("ge-anim", FilesEnding(GeneratedData(), {".anm"}, 4), "fuzz.anm", RunGeAnim));
        t.push_back(Make("font", FilesEnding(GeneratedData(), {".dsfont"}, 4),
                         "fuzz.dsfont|kresh/src/ObjFont, 301: (character.glyphWidth <= 64)", RunFont));
        t.push_back(Make("localized-text", {TextSeed()}, "fuzz.loc", RunLocalizedText, false));
        t.push_back(Make("visible-world", {WorldSeed()}, "fuzz.vw", RunVisibleWorld, false));
        t.push_back(Make("child-module", {ChildSeed()}, "fuzz.bin", RunChildModule, false));
        return t;
    }();
    return targets;
}

// For the tests of the faults found: the engine started over the data copy
// with the named file in place.
void PutEngineFile(const std::string& name, const Bytes& bytes) {
    Data().Put(name, bytes);
    StartEngine();
}

std::string GeneratedDataDir() { return GeneratedData(); }

}  // namespace fuzztest
