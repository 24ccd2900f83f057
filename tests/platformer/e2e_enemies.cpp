// The eel lying electrified, the red snapper in the air and the yoush in
// its swing over a generated play-field, through the engine's frame hooks
// and the real renderers on Mesa, against the software compositor of the
// emulated memory.
#include <gtest/gtest.h>

#include <functional>

#include "EnemyFrameFixture.h"
#include "enemies/AnchovyPunkObj.h"
#include "enemies/CarpObj.h"
#include "enemies/EelObj.h"
#include "enemies/IkuzoObj.h"
#include "enemies/JellyfishGhostObj.h"
#include "enemies/RedSnapperObj.h"
#include "enemies/SkeletonTunaObj.h"
#include "enemies/WillieObj.h"
#include "enemies/YoushObj.h"
#include "platformer/EnemyAttackManager.h"

using namespace rendertest;

namespace {

const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";

class EnemyOverLevel : public EnemyFrameTest {
protected:
    // Updates the enemy over the layer until done says so (at most 120),
    // then draws one frame more so the sprite table holds the last update.
    template <class T>
    void Show(T& enemy, const std::function<bool()>& done) {
        EnemyAttackManager manager(2);
        ShowOver(
            kPlayfield, {-40, 0}, enemy, [&](Vec2D* offset) { enemy.Update(offset, hero_.get(), &manager, 0); }, done);
    }
};

TEST_F(EnemyOverLevel, AnEelLyingElectrifiedMatchesTheCompositor) {
    EelObj eel(28, "eel.anm", 150, 190, nullptr, &gravity_, 0);
    eel.m_object.ChangeCodeState(EelObj::kCodeZapped);
    Show(eel, [&] { return eel.m_zap && eel.m_object.GetFrameNumber() == 47; });
}

TEST_F(EnemyOverLevel, ARedSnapperInItsJumpMatchesTheCompositor) {
    RedSnapperObj snapper(43, "red_snapper.anm", 130, 200, nullptr, &gravity_, 0);
    snapper.m_object.ChangeCodeState(RedSnapperObj::kCodeJump);
    Show(snapper, [&] { return snapper.m_drawOffset.y <= -40; });
}

TEST_F(EnemyOverLevel, AYoushInItsSwingMatchesTheCompositor) {
    YoushObj yoush(52, "yoush.anm", 250, 185, nullptr, &gravity_, 0);
    yoush.m_object.ChangeCodeState(YoushObj::kCodeSwing2);
    Show(yoush, [&] { return yoush.m_object.GetFrameNumber() == 7; });
}

// The floating two hover over their feet line; the tuna lunges.
TEST_F(EnemyOverLevel, AWillieInItsSwingMatchesTheCompositor) {
    WillieObj willie(51, "willie.anm", 150, 185, nullptr, &gravity_, 0);
    willie.m_startDelay = 0;
    willie.m_object.ChangeCodeState(WillieObj::kCodeSwing2);
    Show(willie, [&] { return willie.m_object.GetFrameNumber() == 9; });
}

TEST_F(EnemyOverLevel, AZappingGhostMatchesTheCompositor) {
    JellyfishGhostObj ghost(35, "jellyfish.anm", 170, 180, nullptr, &gravity_, 0);
    ghost.m_object.ChangeCodeState(JellyfishGhostObj::kCodeZap);
    Show(ghost, [&] { return ghost.m_zap && ghost.m_object.GetFrameNumber() == 4; });
}

TEST_F(EnemyOverLevel, ALungingTunaMatchesTheCompositor) {
    SkeletonTunaObj tuna(46, "skeleton_tuna.anm", 120, 190, nullptr, &gravity_, 0);
    tuna.m_object.ChangeCodeState(SkeletonTunaObj::kCodeLunge);
    Show(tuna, [&] { return tuna.m_object.GetFrameNumber() == 12; });
}

// ---- The carp, the ikuzo and the anchovy punk ----

TEST_F(EnemyOverLevel, ACarpInItsChargeMatchesTheCompositor) {
    CarpObj carp(22, "carp.anm", 120, 190, nullptr, &gravity_, 0);
    carp.m_object.ChangeCodeState(CarpObj::kCodeCharge);
    Show(carp, [&] { return carp.m_object.GetFrameNumber() == 3; });
}

TEST_F(EnemyOverLevel, AnIkuzoInItsDashPunchMatchesTheCompositor) {
    IkuzoObj ikuzo(34, "ikuzo.anm", 140, 185, nullptr, &gravity_, 0);
    ikuzo.m_object.ChangeCodeState(IkuzoObj::kCodeDashPunch);
    Show(ikuzo, [&] { return ikuzo.m_object.GetFrameNumber() == 7; });
}

TEST_F(EnemyOverLevel, AnAnchovyPunkInItsDodgeMatchesTheCompositor) {
    AnchovyPunkObj punk(4, "anchovy_punk.anm", 150, 200, nullptr, &gravity_, 0);
    punk.m_object.ChangeCodeState(AnchovyPunkObj::kCodeDodge);
    Show(punk, [&] { return punk.m_drawOffset.y <= -30; });
}

}  // namespace
