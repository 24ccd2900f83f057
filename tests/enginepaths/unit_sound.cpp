// The engine's own sound layer answers as a sound system without channels;
// attenuation follows the distance; keyframe channels interpolate and repeat,
// and keys on one frame or extreme spline parameters neither divide by zero
// nor overflow (the unit tests also run under UBSan).
#include <gtest/gtest.h>

#include <cstring>

#include "AnimChannel.h"
#include "Sound.h"

namespace {

// Drives the sound layer, the distance attenuation and the keyframe channels through tables of
// inputs with their expected results. The attenuation object is built on an entity, so a test
// moves the entity, calls Update and then reads the factor. A channel gets its keys and its two
// out-of-range behaviours from SetKeys and is then asked for values by frame, inside the keys and
// beyond them. The last test feeds it keys without a span between them and values near the ends of
// 32 bits.
TEST(SoundLayer, AnswersAsGiven) {
    Sound::Init();
    // With no channel to play on, the request returns -1 and getChannel returns null; neither
    // stops the program.
    EXPECT_EQ(Sound::PlaySound(1, 100, 64, 1, 0), -1);
    EXPECT_EQ(Sound::getChannel(), nullptr);
    struct Case {
        const char* what;
        SoundHandle handle;
        s32 value;
        s32 volumeResult;
    } cases[] = {{"even handle", 2, 10, 0}, {"valid", 3, 10, 1}, {"negative value", 3, -1, 0}, {"negative", -3, 5, 0}};
    // Both setters share one rule: 1 for an odd positive handle with a value that is not negative,
    // else 0. Handles 2 and -3 fail by the handle, 3 with -1 fails by the value.
    for (const Case& c : cases) {
        EXPECT_EQ(Sound::modifySoundVolume(c.handle, c.value), c.volumeResult) << c.what;
        EXPECT_EQ(Sound::modifySoundPan(c.handle, c.value), c.volumeResult) << c.what;
    }
    // The level is clamped to 0..4096: 5000 becomes 4096, -3 becomes 0, and 1234 is kept.
    g_soundManager.setEffectsVolumeLevel(5000);
    EXPECT_EQ(g_soundManager.m_effectsVolume, 4096);
    g_soundManager.setEffectsVolumeLevel(-3);
    EXPECT_EQ(g_soundManager.m_effectsVolume, 0);
    g_soundManager.setEffectsVolumeLevel(1234);
    EXPECT_EQ(g_soundManager.m_effectsVolume, 1234);

    // The name is packed from the top byte down with the lowest byte left zero, here 0x61626300.
    // The first argument picks the extension, and kind 4 yields null.
    const u32 abc = u32('a') << 24 | u32('b') << 16 | u32('c') << 8;
    EXPECT_STREQ(getFilename(0, abc), "abc.bnk");
    EXPECT_STREQ(getFilename(2, abc), "abc.sfx");
    EXPECT_EQ(getFilename(4, abc), nullptr);
}

TEST(SoundLayer, AttenuationFallsOverTheBand) {
    W2d::Entity entity;
    // The factor is 4096 inside the inner box, 0 at the outer one and linear between, on the
    // absolute distance per axis. At x 200 it is (300 - 200) / (300 - 100), or 2048; at y 100 it
    // is (150 - 100) / (150 - 50), also 2048. The axes multiply, so both together give 1024.
    AttenuationObject2D a(&entity, Vec2D{100 * 4096, 50 * 4096}, Vec2D{300 * 4096, 150 * 4096});
    a.m_slots[0] = {3, 64, 100};
    struct Case {
        fx32 x, y;
        fx32 factor;
    } cases[] = {{0, 0, 4096},       {100 * 4096, 0, 4096}, {200 * 4096, 0, 2048},         {-200 * 4096, 0, 2048},
                 {300 * 4096, 0, 0}, {0, 100 * 4096, 2048}, {200 * 4096, 100 * 4096, 1024}};
    for (const Case& c : cases) {
        entity.m_position = Vec2D{c.x, c.y};
        a.Update();
        EXPECT_EQ(a.m_factor, c.factor) << c.x / 4096 << "," << c.y / 4096;
    }
    EXPECT_EQ(a.m_slots[0].handle, 3) << "a valid handle stays";
    a.m_slots[1] = {2, 10, 10};  // even: rejected, the slot empties
    a.Update();
    EXPECT_EQ(a.m_slots[1].handle, 0);
}

AnimChannel::Key K(s32 frame, s32 value, u8 type = AnimChannel::kSegmentLinear, s8 t = 0, s8 c = 0, s8 b = 0) {
    AnimChannel::Key k;
    // Zeroed first so that key bytes not set below have a known value.
    std::memset(&k, 0, sizeof k);
    k.frame = frame;
    k.value = value;
    k.type = type;
    k.tension = t;
    k.continuity = c;
    k.bias = b;
    return k;
}

TEST(AnimChannel, InterpolatesAndRepeats) {
    const AnimChannel::Key keys[2] = {K(0, 0), K(10, 100)};
    struct Case {
        u8 before, after;
        s32 frame, value;
    } cases[] = {
        {0, 0, 5, 50},   {0, 0, 10, 100}, {0, 0, 15, 100}, {0, 1, 15, 0},  {0, 3, 15, 50},
        {0, 4, 15, 150}, {0, 4, 25, 250}, {0, 5, 15, 50},  {0, 5, 12, 80}, {0, 2, 15, 150},
        {2, 0, -5, -50}, {3, 0, -1, 90},  {4, 0, -1, -10}, {0, 0, -1, 0},  {5, 0, -3, 30},
    };
    // The slope is 10 a frame over a span of 10. Behaviour 0 holds the end value and 2 extends the
    // slope. 3 repeats: frame 15 reads as 5. 4 repeats and adds the rise of 100 per turn: frame 25
    // is 50 + 2 * 100. 5 mirrors: frame 12 reads as 8, giving 80. 1 gives 0, which these keys
    // cannot tell from the first key's value.
    for (const Case& c : cases) {
        AnimChannel ch;
        ch.SetKeys(keys, 2, c.before, c.after);
        EXPECT_EQ(ch.getValueAtFrame(c.frame), c.value)
            << "before " << int(c.before) << " after " << int(c.after) << " frame " << c.frame;
    }
    AnimChannel step;
    // A segment takes its type from the key that ends it: frame 3 still holds 7 because the key at
    // 4 is a step, while frame 6 is halfway from 9 to 1, so 5.
    const AnimChannel::Key steps[3] = {K(0, 7), K(4, 9, AnimChannel::kSegmentStep), K(8, 1)};
    step.SetKeys(steps, 3, 0, 0);
    EXPECT_EQ(step.getValueAtFrame(3), 7);
    EXPECT_EQ(step.getValueAtFrame(4), 9);
    EXPECT_EQ(step.getValueAtFrame(6), 5);
    EXPECT_EQ(step.findPrevKey(-1), -1);
    EXPECT_EQ(step.findPrevKey(4), 1);
    EXPECT_EQ(step.findPrevKey(100), 2);
}

TEST(AnimChannel, DegenerateKeysAndExtremeSplinesAreSafe) {
    // All keys on one frame: the last value from it on, the first before.
    const AnimChannel::Key same[3] = {K(5, 10), K(5, 20), K(5, 30)};
    for (u8 behaviour = 0; behaviour < 6; ++behaviour) {
        AnimChannel ch;
        ch.SetKeys(same, 3, behaviour, behaviour);
        EXPECT_EQ(ch.getValueAtFrame(5), 30) << int(behaviour);
        EXPECT_EQ(ch.getValueAtFrame(9), 30) << int(behaviour);
        EXPECT_EQ(ch.getValueAtFrame(1), 10) << int(behaviour);
    }
    // Two last keys on one frame, extrapolated: flat at the last value.
    const AnimChannel::Key end[3] = {K(0, 0), K(10, 100), K(10, 40)};
    AnimChannel ch;
    ch.SetKeys(end, 3, 2, 2);
    EXPECT_EQ(ch.getValueAtFrame(20), 40);
    EXPECT_EQ(ch.getValueAtFrame(5), 50);

    // Spline segments with the parameters at their ends and large values.
    const s8 extremes[] = {-128, -64, 0, 64, 127};
    for (s8 t : extremes)
        for (s8 c : extremes)
            for (s8 b : extremes) {
                // Neighbouring values lie 4000000000 apart, more than a signed 32-bit difference
                // can hold.
                const AnimChannel::Key tcb[4] = {K(0, -2000000000, 0, t, c, b), K(3, 2000000000, 0, t, c, b),
                                                 K(9, -2000000000, 0, t, c, b), K(10, 2000000000, 0, t, c, b)};
                AnimChannel s;
                s.SetKeys(tcb, 4, 5, 5);
                // No value is expected here; the loop runs the arithmetic for UBSan, over more
                // than one mirrored span on either side of frames 0 to 10.
                for (s32 f = -12; f <= 22; ++f)
                    s.getValueAtFrame(f);
            }
    // A gentle spline passes through its keys and stays between them.
    const AnimChannel::Key smooth[3] = {K(0, 0, 0), K(8, 800, 0), K(16, 1600, 0)};
    AnimChannel sm;
    sm.SetKeys(smooth, 3, 0, 0);
    EXPECT_EQ(sm.getValueAtFrame(8), 800);
    for (s32 f = 1; f < 8; ++f) {
        EXPECT_GT(sm.getValueAtFrame(f), 0) << f;
        EXPECT_LT(sm.getValueAtFrame(f), 800) << f;
    }
}

}  // namespace
