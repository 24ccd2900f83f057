// What the Gadget frame tests share: a Gadget's screen built in this process
// over the build's generated data and run through the engine's frame hooks,
// and the compositor told what its frames show (both layers' tiles, the
// resident animation frames, the round's and the score's fonts, the text
// tints), so that a frame drawn through the real renderers on Mesa can be
// held against it and what each sprite draws can be read from it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AmbrelSound.h"
#include "AudioMPI.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "File.h"
#include "FontReference.h"
#include "GlobalUser.h"
#include "Math.h"
#include "ObjFont.h"
#include "RunConsole.h"
#include "Screen.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "curriculum/CurManager.h"
#include "gadgets/GadgetLayer.h"
#include "gadgets/GadgetRound.h"

namespace gadgettest {

// The text tints every Gadget sets: black outlines, white fills.
const u8 kTints[3][3] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 255}};

inline bool NameHas(const char* name, const char* part) {
    std::string a = name ? name : "", b = part;
    for (char& c : a)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : b)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return a.find(b) != std::string::npos;
}

// The bytes of an animation frame's characters.
inline u32 FrameBytes(const Sp::ObjFrame* f) {
    return u32(f->record[8] | f->record[9] << 8 | f->record[10] << 16 | u32(f->record[11]) << 24);
}

// An image as a PNG, for people to look at.
inline void WriteImage(const rendertest::Image& frame, const std::string& path) {
    std::vector<unsigned char> rgba;
    for (const rendertest::Rgb& p : frame.pixels)
        rgba.insert(rgba.end(), {u8(p.r), u8(p.g), u8(p.b), 255});
    testsupport::WritePng(path, frame.width, frame.height, rgba);
}

class GadgetScreenTest : public rendertest::EngineRenderTest {
protected:
    void SetUp() override {
        EngineRenderTest::SetUp();
        AmbrelSound::Init();
        // The title's sounds: a Gadget whose music is not playing starts its
        // question again every update.
        Corvane::Tessel::CAudioMPI().SetAudioResourcePath(BRINEHOLD_TITLE_DIR);
        // The screen takes its own banks.
        objBank_.reset();
        bgBank_.reset();
        gGlobalUser = GlobalUser();
        gGlobalUser.FirstSaveGame();  // a new player's curriculum, nothing written
        gGlobalUser.m_playMode = GlobalUser::kPlayModeStory;
        gGlobalUser.m_returnLevel = 6;
        // Place value: answers in words and figures, not pictures.
        gCurManager.SetCurType(CurManager::kPlaceValue);
        gCurManager.CanChangeQuestionType(false);
        // The same questions and places every run.
        Math::s_randContext.x = 4242;
    }
    void TearDown() override {
        EndScreen();
        AmbrelSound::StopAllAudio();
        AmbrelSound::Shutdown();
        EngineRenderTest::TearDown();
    }
    // Deletes the screen; its drawn frames are held for two frame ends, so
    // they are let go before the files.
    void EndScreen() {
        screen_.reset();
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
    }

    // The end of the sprite memory the resident animation frames use.
    static u32 ArtTop() {
        u32 top = 0;
        for (const auto& bucket : Sp::ObjFrame::s_hashTable)
            for (const Sp::ObjFrame* f = bucket.head; f; f = f->next)
                top = std::max(top, f->firstName * 128 + FrameBytes(f));
        return top;
    }

    // The glyphs of the round's font and of the score's font, copied for the
    // compositor into the sprite memory above every animation frame.
    void NoteFonts(const ObjFont* roundFont) {
        FileRef<DsFont> answers = FileManager::MakeRef<DsFont>("ZupaPropBold18.dsfont");
        FileRef<DsFont> score = FileManager::MakeRef<DsFont>("Splash14.dsfont");
        ObjFont* scoreFont = ObjFont::Load(0, score);
        const struct {
            const ObjFont* font;
            const u8* file;
        } fonts[] = {{roundFont, answers.Bytes()}, {scoreFont, score.Bytes()}};
        auto le32 = [](const u8* p) { return u32(p[0] | p[1] << 8 | p[2] << 16 | u32(p[3]) << 24); };
        u32 low = ~0u, high = 0;
        for (const auto& f : fonts) {
            const u32 count = le32(f.file + 8), table = le32(f.file + 12);
            for (u32 i = 0; i < count; ++i) {
                const u8* r = f.file + table + 40 * i;
                if (r[8] == 0)
                    continue;
                low = std::min(low, u32(f.font->GetSpriteName(i)));
                high = std::max(high, u32(f.font->GetSpriteName(i)) + r[15]);
            }
        }
        const u32 top = ArtTop();
        ASSERT_LE(top + (high - low) * 64, u32(HW_OBJ_VRAM_SIZE)) << "no room above the art for the glyphs";
        for (const auto& f : fonts)
            rendertest::NoteFontGlyphs(ref_, f.font, f.file, top - low * 64);
        scoreFont->Release();
    }

    // Tells the compositor, afresh, what the screen's frame shows: both
    // layers' tiles, the resident animation frames, the fonts and the text
    // tints.
    void NoteShown(const GadgetRound& round, GadgetLayer& field) {
        ref_.Clear();
        ASSERT_FALSE(field.m_playfield.GetBgLayer().GetTileset()->IsDynamicallyLoading());
        ASSERT_FALSE(field.m_backdrop.GetBgLayer().GetTileset()->IsDynamicallyLoading());
        NoteLayerTiles(0, field.m_playfield.GetBgLayer().GetTileset());
        NoteLayerTiles(1, field.m_backdrop.GetBgLayer().GetTileset());
        NoteResidentFrames();
        NoteFonts(round.m_font);
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 3; ++k)
                ref_.tint[p][k] = kTints[p][k];
    }

    std::unique_ptr<Screen> screen_;
};

}  // namespace gadgettest
