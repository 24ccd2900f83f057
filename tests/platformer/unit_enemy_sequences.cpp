// Every sequence state of every enemy and boss, started on the real object and
// played for ten seconds, shows only frames that its generated animation holds
// and draws. The frames are read from the object as it plays; the animation's
// frame count and which frames draw come from the .anm file the generator
// wrote, read here field by field.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "enemies/AnchovyPunkObj.h"
#include "enemies/CarpObj.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/EelObj.h"
#include "enemies/EnemyFrames.h"
#include "enemies/IkuzoObj.h"
#include "enemies/JellyfishGhostObj.h"
#include "enemies/RedSnapperObj.h"
#include "enemies/SkeletonTunaObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/WillieObj.h"
#include "enemies/YoushObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"

using namespace platformertest;

namespace {

// What an animation file holds: its frame count and, frame by frame, whether
// the frame has a cell with a pixel that is not clear.
struct AnimFacts {
    bool read = false;
    int frames = 0;
    std::vector<bool> draws;
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[at + static_cast<size_t>(i)];
    return v;
}

AnimFacts ReadAnimFacts(const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    std::ifstream in(std::string(BRINEHOLD_TITLE_DIR) + "data/" + upper, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AnimFacts facts;
    if (b.size() < 528)
        return facts;
    // u16 frame count at 518, the characters' offset at 520, 12-byte frame
    // records from 528: frame data offset, characters' offset, their bytes.
    facts.frames = static_cast<int>(Le(b, 518, 2));
    const size_t chars = Le(b, 520, 4);
    for (int f = 0; f < facts.frames; ++f) {
        const size_t rec = 528 + 12 * static_cast<size_t>(f);
        if (rec + 12 > b.size())
            return facts;
        const size_t data = Le(b, rec, 4), from = chars + Le(b, rec + 4, 4), bytes = Le(b, rec + 8, 4);
        if (data + 33 > b.size() || from + bytes > b.size())
            return facts;
        bool draws = false;
        if (b[data + 32] > 0)  // cell count
            for (size_t i = from; i < from + bytes && !draws; ++i)
                draws = b[i] != 0;
        facts.draws.push_back(draws);
    }
    facts.read = true;
    return facts;
}

class EnemySequences : public ExchangeTest {
protected:
    // Starts each state 0-255 with start (a sequence state, or a code state
    // where the class picks its frames by code) and notes every frame the
    // object shows over 300 updates; fails for any frame past the file's
    // count or that draws nothing. The number of states that play.
    template <class T, class Start>
    int CheckStates(const char* file, int frameCount, Start start) {
        const AnimFacts facts = ReadAnimFacts(file);
        EXPECT_TRUE(facts.read) << file;
        EXPECT_EQ(facts.frames, frameCount) << file << ": the frame count of src/enemies/EnemyFrames.h";
        std::unique_ptr<T> e(new T(T::kTraits.objectID, file, 200, 150, nullptr, &gravity_, 0));
        CommonSimpleObject& o = e->m_object;
        const u16 kNone = 0xFFFF;
        int playing = 0;
        for (int state = 0; state < 256; ++state) {
            o.SimpleSequence(0, kNone, kNone, false);
            start(*e, static_cast<u8>(state));
            if (o.GetFrameNumber() == kNone)
                continue;  // the state plays nothing of its own
            ++playing;
            std::set<u16> shown;
            for (int i = 0; i < 300; ++i) {
                shown.insert(o.GetFrameNumber());
                o.Update(false);
            }
            for (u16 f : shown) {
                if (f >= facts.frames)
                    ADD_FAILURE() << file << ": state " << state << " plays frame " << f << ", past the animation's "
                                  << facts.frames << " frames";
                else if (!facts.draws[f])
                    ADD_FAILURE() << file << ": state " << state << " plays frame " << f << ", which draws nothing";
            }
        }
        return playing;
    }
    // The frames an object shows over updates after start, the update (from
    // 1) that set trigger 0 (0 for none), and whether it is done by then.
    struct Played {
        std::vector<int> frames;
        int triggerAt = 0;
        bool done = false;
    };
    template <class T, class Start>
    Played Play(const char* file, int updates, Start start) {
        std::unique_ptr<T> e(new T(T::kTraits.objectID, file, 200, 150, nullptr, &gravity_, 0));
        start(*e);
        CommonSimpleObject& o = e->m_object;
        Played p;
        for (int i = 1; i <= updates; ++i) {
            o.Update(false);
            p.frames.push_back(o.GetFrameNumber());
            if (!p.triggerAt && o.GetSequenceTrigger(0))
                p.triggerAt = i;
        }
        p.done = o.IsSequenceDone();
        return p;
    }
    template <class T>
    void CheckSequences(const char* file, int frameCount) {
        const int playing = CheckStates<T>(file, frameCount, [](T& e, u8 seq) {
            e.m_object.m_seqState = seq;
            e.StartSeqState();
        });
        EXPECT_GT(playing, 4) << file << ": the states that start a sequence";
    }
};

TEST_F(EnemySequences, EveryEnemysSequencesPlayFramesItsAnimationDraws) {
    CheckSequences<EelObj>(anim::eel::kFile, anim::eel::kFrameCount);
    CheckSequences<RedSnapperObj>(anim::red_snapper::kFile, anim::red_snapper::kFrameCount);
    CheckSequences<YoushObj>(anim::yoush::kFile, anim::yoush::kFrameCount);
    CheckSequences<WillieObj>(anim::willie::kFile, anim::willie::kFrameCount);
    CheckSequences<JellyfishGhostObj>(anim::jellyfish::kFile, anim::jellyfish::kFrameCount);
    CheckSequences<SkeletonTunaObj>(anim::skeleton_tuna::kFile, anim::skeleton_tuna::kFrameCount);
    CheckSequences<CarpObj>(anim::carp::kFile, anim::carp::kFrameCount);
    CheckSequences<IkuzoObj>(anim::ikuzo::kFile, anim::ikuzo::kFrameCount);
    CheckSequences<AnchovyPunkObj>(anim::anchovy_punk::kFile, anim::anchovy_punk::kFrameCount);
}

TEST_F(EnemySequences, EveryBosssSequencesPlayFramesItsAnimationDraws) {
    CheckSequences<TicklerObj>(anim::tickler::kFile, anim::tickler::kFrameCount);
    CheckSequences<VoziObj>(anim::vozi::kFile, anim::vozi::kFrameCount);
    CheckSequences<ZevovodeObj>(anim::zevovode::kFile, anim::zevovode::kFrameCount);
    CheckSequences<ZiroObj>(anim::ziro::kFile, anim::ziro::kFrameCount);
    // The Duzoda Zive picks its frames as each code state starts.
    const int playing = CheckStates<DuzodaZiveObj>(anim::duzoda_zive::kFile, anim::duzoda_zive::kFrameCount,
                                                   [](DuzodaZiveObj& e, u8 code) {
                                                       e.m_object.m_codeState = code;
                                                       e.InitCodeState();
                                                   });
    EXPECT_GT(playing, 4) << "the Duzoda Zive's code states that start frames";
}

// The frame tables whose timing the fights lean on, played on the real
// object: a record of d ticks shows for max(1, d / 4) updates, a command for
// one update of its own on the frame before it, and the record after a
// command for one update. The burp's bubble and the spit's leave on the
// trigger; the dash punch ends held on its last frame.
TEST_F(EnemySequences, FrameTablesTimeTheirTriggersAndHoldTheirLastFrame) {
    auto seq = [](u8 state) {
        return [state](auto& e) {
            e.m_object.m_seqState = state;
            e.StartSeqState();
        };
    };
    const Played burp = Play<DuzodaZiveObj>(anim::duzoda_zive::kFile, 8, [](DuzodaZiveObj& e) {
        e.m_object.m_codeState = DuzodaZiveObj::kCodeBurp;
        e.InitCodeState();
    });
    const Played spit = Play<ZevovodeObj>(anim::zevovode::kFile, 13, seq(ZevovodeObj::kSeqSpit));
    const Played dash = Play<IkuzoObj>(anim::ikuzo::kFile, 10, seq(IkuzoObj::kSeqDashPunch));
    const struct Case {
        const char* table;
        const Played& played;
        std::vector<int> frames;
        int triggerAt;
    } cases[] = {
        {"seqFpBubbleBurp", burp, {24, 25, 26, 26, 27, 28, 29, 29}, 4},
        {"seqBubbleSpit", spit, {30, 31, 32, 33, 33, 33, 33, 34, 35, 36, 37, 38, 38}, 5},
        {"seqIkuzoAtttack2", dash, {4, 4, 5, 5, 6, 7, 8, 9, 10, 10}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.played.frames, c.frames) << c.table;
        EXPECT_EQ(c.played.triggerAt, c.triggerAt) << c.table;
        EXPECT_TRUE(c.played.done) << c.table << " holds";
    }
}

}  // namespace
