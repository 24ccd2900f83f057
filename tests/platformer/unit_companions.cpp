// The hero's shadow and hit spark over the generated "shadows.anm" and
// "effects.anm", through the engine's frame hooks: what each update leaves in
// the committed sprite table.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CommonSequences.h"
#include "EngineFrame.h"
#include "PlatformerTestSupport.h"
#include "platformer/KapowEffectObj.h"
#include "platformer/ShadowObj.h"

using namespace platformertest;

namespace {

class Companions : public PlatformerTest {};

// The union of the art sprites' rectangles.
struct Bounds {
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    int count = 0;
};
Bounds ArtBounds() {
    Bounds b;
    for (const Sprite& s : ArtSprites()) {
        b.left = std::min(b.left, s.x);
        b.top = std::min(b.top, s.y);
        b.right = std::max(b.right, s.x + s.width);
        b.bottom = std::max(b.bottom, s.y + s.height);
        ++b.count;
    }
    return b;
}

TEST_F(Companions, ShadowSizesPickTheirFramesAndTheSameSizeNeverRestarts) {
    ShadowObj shadow("Shadows.anm", 0, 0, 0);
    EXPECT_EQ(shadow.GetCurrentSize(), ShadowObj::kNoSize);
    EXPECT_EQ(shadow.GetObject().GetHardwarePriority(), 1u);
    const struct {
        u8 size;
        u16 frame;
    } sizes[] = {{1, 1}, {0, 0}, {5, 5}, {2, 2}, {4, 4}, {3, 3}};
    for (const auto& c : sizes) {
        testsupport::RunEngineFrame([&] { shadow.Update(nullptr, c.size, 100, 150, 7, true); });
        EXPECT_EQ(shadow.GetObject().GetFrameNumber(), c.frame) << "size " << int(c.size);
        EXPECT_EQ(shadow.GetCurrentSize(), c.size);
    }
    // Drawn one step behind its owner, centred on the feet point.
    EXPECT_EQ(shadow.GetObject().GetSoftPriority(), 8u);
    const Bounds b = ArtBounds();
    ASSERT_GT(b.count, 0);
    EXPECT_EQ((b.left + b.right) / 2, 100);
    EXPECT_EQ((b.top + b.bottom) / 2, 150);

    // Another sequence started over the shadow's own: asking for the size it
    // has already must leave it running, a new size replaces it.
    shadow.GetObject().InitCustomSequence(seqSIZE_XXXL);
    for (int i = 0; i < 5; ++i)
        testsupport::RunEngineFrame([&] { shadow.Update(nullptr, 3, 100, 150, 7, true); });
    EXPECT_EQ(shadow.GetObject().GetFrameNumber(), 5);
    testsupport::RunEngineFrame([&] { shadow.Update(nullptr, 1, 100, 150, 7, true); });
    EXPECT_EQ(shadow.GetObject().GetFrameNumber(), 1);
    // A size without a sequence is kept but starts nothing.
    testsupport::RunEngineFrame([&] { shadow.Update(nullptr, 6, 100, 150, 7, true); });
    EXPECT_EQ(shadow.GetCurrentSize(), 6);
    EXPECT_EQ(shadow.GetObject().GetFrameNumber(), 1);
}

TEST_F(Companions, AnInvisibleShadowFollowsAndKeepsItsSizeButDrawsNothing) {
    ShadowObj shadow("Shadows.anm", 0, 0, 0);
    testsupport::RunEngineFrame([&] { shadow.Update(nullptr, 2, 60, 100, 3, true); });
    EXPECT_GT(ArtBounds().count, 0);
    EXPECT_EQ(shadow.GetObject().m_codeState, ShadowObj::kCodeVisible);

    testsupport::RunEngineFrame([&] { shadow.Update(nullptr, 2, 90, 120, 3, false); });
    EXPECT_EQ(ArtBounds().count, 0);
    EXPECT_EQ(shadow.GetObject().m_codeState, ShadowObj::kCodeHidden);
    EXPECT_EQ(shadow.GetObject().GetX(), 90);
    EXPECT_EQ(shadow.GetObject().GetY(), 120);
    EXPECT_EQ(shadow.GetObject().GetLastX(), 90) << "the hidden shadow still records where it is";
    EXPECT_EQ(shadow.GetCurrentSize(), 2);
    EXPECT_EQ(shadow.GetObject().GetFrameNumber(), 2);

    // Shown again under a scrolled view, where the owner now stands.
    const Vec2D scroll = {-40, 0};
    testsupport::RunEngineFrame([&] { shadow.Update(&scroll, 2, 140, 130, 3, true); });
    const Bounds b = ArtBounds();
    ASSERT_GT(b.count, 0);
    EXPECT_EQ((b.left + b.right) / 2, 100);
    EXPECT_EQ((b.top + b.bottom) / 2, 130);
}

TEST_F(Companions, TheSparkPlaysOnce40PixelsUpAndASecondHitRestartsIt) {
    KapowEffectObj spark("Effects.anm", 0, 0, 0);
    EXPECT_EQ(spark.GetObject().GetHardwarePriority(), 1u);
    // Never asked for: idle, nothing drawn.
    testsupport::RunEngineFrame([&] { spark.Update(nullptr, 80, 150, 4); });
    EXPECT_EQ(spark.GetObject().m_codeState, KapowEffectObj::kCodeIdle);
    EXPECT_EQ(ArtBounds().count, 0);

    spark.SetActive(true, KapowEffectObj::kTypeSpark);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        testsupport::RunEngineFrame([&] { spark.Update(nullptr, 80, 150, 4); });
        frames.push_back(spark.GetObject().GetFrameNumber());
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const Bounds b = ArtBounds();
    ASSERT_GT(b.count, 0);
    EXPECT_EQ((b.left + b.right) / 2, 80);
    EXPECT_EQ((b.top + b.bottom) / 2, 110);
    EXPECT_EQ(spark.GetObject().GetSoftPriority(), 4u);

    // The second hit: from frame 0 again, the whole run of 11 frames.
    spark.SetActive(true, KapowEffectObj::kTypeSpark);
    EXPECT_EQ(spark.GetObject().GetFrameNumber(), 0);
    int updates = 0;
    while (spark.GetObject().m_codeState == KapowEffectObj::kCodeShowing && updates < 100) {
        testsupport::RunEngineFrame([&] { spark.Update(nullptr, 80, 150, 4); });
        ++updates;
        if (updates == 1) {
            EXPECT_EQ(spark.GetObject().GetFrameNumber(), 0);
        }
    }
    EXPECT_EQ(updates, 11) << "11 frames of one update each";
    EXPECT_EQ(spark.GetObject().GetFrameNumber(), 10);
    EXPECT_EQ(spark.GetEffectType(), KapowEffectObj::kTypeNone);
    testsupport::RunEngineFrame([&] { spark.Update(nullptr, 80, 150, 4); });
    EXPECT_EQ(ArtBounds().count, 0) << "a finished spark is not drawn";
}

}  // namespace
