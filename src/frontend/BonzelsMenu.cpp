/*
 * Shows five rows, a costume, an idle animation and three toggles, and writes each change straight
 * into gGlobalUser, which holds what is owned and what is on; saving waits for the destructor. The
 * constructor rebuilds the row values from those states. Update draws the rows, counts down a
 * touched back button and reads input last. Left, right and a touch on the highlighted row end in
 * Step, while moves to another row go through MoveTo. The text box is a small state machine of its
 * own, and UpdateQelText tells it which way to slide.
 */
#include "BonzelsMenu.h"

#include "Game.h"
#include "GlobalUser.h"

using menu::PlaySound;

// ---- The pop-up ------------------------------------------------------------------------

namespace {
const s16 kPopupX = 130, kPopupHiddenY = 310, kPopupShownY = 235;
const s16 kPopupSpeed = 60;  // pixels a second
const s32 kTimeAFrame = 68;  // 1/30 s in 4.12
}  // namespace

QelPopupText::QelPopupText() : m_sprite(1, "qel_textbox.anm", kPopupX, kPopupHiddenY) {
    m_sprite.SetHardwarePriority(1);
}

// Asking for the current state again leaves a running slide alone. A real change restarts the
// clock, and the -1 in m_previousTime is what makes Update give the sprite a velocity for the new
// slide.
void QelPopupText::ChangeState(s32 state) {
    if (state == m_state)
        return;
    m_previousState = m_state;
    m_state = state;
    m_updates = 0;
    m_time = 0;
    m_previousTime = -1;
}

void QelPopupText::Update() {
    if (m_state == kSlidingIn) {
        // True on the first two updates of a slide, when m_previousTime is -1 and then 0.
        if (m_previousTime < 1)
            m_sprite.SetVelocityY(-kPopupSpeed, false);
        // If the box is already up, Y is 235 and the slide ends here at once: the velocity just
        // set is zeroed before the sprite is updated. After a real slide, SetY removes any
        // overshoot.
        if (m_sprite.GetY() <= kPopupShownY) {
            m_sprite.SetVelocityY(0, false);
            m_sprite.SetY(kPopupShownY);
            ChangeState(kShown);
        }
    } else if (m_state == kSlidingOut) {
        if (m_previousTime < 1)
            m_sprite.SetVelocityY(kPopupSpeed, false);
        // A hidden box rests at 310 and passes this test immediately, so telling it to slide out
        // moves nothing.
        if (m_sprite.GetY() > kPopupHiddenY - 1) {
            m_sprite.SetVelocityY(0, false);
            m_sprite.SetY(kPopupHiddenY);
            ChangeState(kHidden);
        }
    }
    ++m_updates;
    m_previousTime = m_time;
    // An interval of 1 adds 68 and one of 2 adds 136; the shift needs an interval of at least 1.
    m_time += kTimeAFrame << (GetFrameInterval() - 1);
    m_sprite.Update(true);
}

// ---- The menu ------------------------------------------------------------------------------

// clang-format off
const BonzelsMenu::CLOTHES BonzelsMenu::sClothes[kChoices] = {
    {69, -1, 2}, {70, GlobalUser::kBonusGlovesGr, 3}, {71, GlobalUser::kBonusGlovesOg, 11}, {72, GlobalUser::kBonusGlovesBg, 4},
};
const BonzelsMenu::IDLE BonzelsMenu::sIdles[kChoices] = {
    {73, -1}, {74, GlobalUser::kBonusIdleDance1}, {75, GlobalUser::kBonusIdleDance2}, {76, GlobalUser::kBonusIdleDance3},
};
const BonzelsMenu::POSITION BonzelsMenu::sItems[kRows] = {
    {203, 67}, {153, 86}, {151, 101}, {212, 119}, {229, 137},
};
// clang-format on

namespace {
const u32 kFirstLabel = 63;
const u32 kOffText = 77, kOnText = 78, kTitleText = 21;
const u32 kOrangePalette = 11, kValuePalette = 12;
const u32 kOrange = 0xFF8000, kGrey = 0xD0D0D0;
// The items of the three toggle rows (2-4).
const int kToggleItems[3] = {GlobalUser::kBonusMoonJump, GlobalUser::kBonusSpeedy, GlobalUser::kBonusInstantBubble};
const s32 kBackTouchDelay = 4;
// The rows by touch: x range, and each row's last y.
const int kTouchLeft = 45, kTouchRight = 265, kTouchTop = 47;
const int kRowBottoms[BonzelsMenu::kRows] = {70, 89, 104, 122, 140};
}  // namespace

// The sign test must come before the cast: -1 marks a choice without an item and would become a
// huge unsigned index.
bool BonzelsMenu::HasMod(int item) { return item >= 0 && gGlobalUser.GetBonzel(static_cast<u32>(item)); }

bool BonzelsMenu::IsModOn(int item) { return HasMod(item) && gGlobalUser.GetBonzelState(static_cast<u32>(item)); }

BonzelsMenu::BonzelsMenu() : BasicMenu("bonzelmenu.scn", "standard_menu_bg.lyr", "bonzelmenu.lyr") {
    menu::Font::InitPalette(0);
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    menu::Font::SetPaletteColor(menu::kBodyColour, menu::kBodyPalette, 0);
    menu::Font::SetPaletteColor(kOrange, kOrangePalette, 0);
    menu::Font::SetPaletteColor(kGrey, kValuePalette, 0);
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_titleFont.SetFont(menu::kTitleFontFile);
    menu::Font::SetTextureColor(menu::kBodyColour, menu::kFontShade);
    m_itemFont.SetFont(menu::kTextFontFile);

    m_title.m_text = mmTxData[kTitleText];
    m_title.m_font = &m_titleFont;
    m_title.m_palette = menu::kTitlePalette;
    m_title.m_x = 104;
    m_title.m_y = 44;
    // Rows 0 and 1 start with the text of choice 0 and are set again below. A toggle row whose
    // item is not owned keeps the off text.
    static const u32 kFirstValues[kRows] = {69, 73, kOffText, kOffText, kOffText};
    for (int row = 0; row < kRows; ++row) {
        m_labels[row].m_text = mmTxData[kFirstLabel + row];
        m_labels[row].m_font = &m_itemFont;
        m_labels[row].m_palette = menu::kBodyPalette;
        m_labels[row].m_x = 60;
        m_labels[row].m_y = sItems[row].y;
        m_values[row].m_text = mmTxData[kFirstValues[row]];
        m_values[row].m_font = &m_itemFont;
        m_values[row].m_palette = kValuePalette;
        m_values[row].m_x = sItems[row].x;
        m_values[row].m_y = sItems[row].y;
    }
    m_labels[0].m_palette = menu::kTitlePalette;
    menu::InitBackButton(m_backButton);

    // Choice 0 has no item to test, so the search starts at 1. The lowest choice that is on wins,
    // and with none on m_costume stays 0.
    for (int c = 1; c < kChoices; ++c)
        if (IsModOn(sClothes[c].item)) {
            m_costume = c;
            break;
        }
    m_values[0].m_text = mmTxData[sClothes[m_costume].text];
    HighlightClothes(m_costume);
    for (int c = 1; c < kChoices; ++c)
        m_ownedIdles += HasMod(sIdles[c].item) ? 1 : 0;
    if (m_ownedIdles > 0)
        for (int c = 1; c < kChoices; ++c)
            if (IsModOn(sIdles[c].item)) {
                m_idle = c;
                break;
            }
    m_values[1].m_text = mmTxData[sIdles[m_idle].text];
    for (int row = 2; row < kRows; ++row) {
        const int item = kToggleItems[row - 2];
        if (HasMod(item)) {
            *Toggle(row) = IsModOn(item) ? 1 : 0;
            m_values[row].m_text = mmTxData[*Toggle(row) ? kOnText : kOffText];
        }
    }
}

BonzelsMenu::~BonzelsMenu() {
    if (m_changed)
        gGlobalUser.SaveSaveGame();
}

// Meant for rows 2 to 4; any other row would fall through to m_instantBubble. The order must match
// kToggleItems, because the constructor and Step pair the two by row.
u8* BonzelsMenu::Toggle(int row) { return row == 2 ? &m_moonJump : row == 3 ? &m_speedy : &m_instantBubble; }

// The mask keeps the palette number within 0 to 15. Choice 2 uses 11, the entry the constructor
// fills with kOrange.
void BonzelsMenu::HighlightClothes(int costume) {
    m_values[0].m_palette = static_cast<u32>(sClothes[costume].palette) & 15;
}

bool BonzelsMenu::Update() {
    m_popup.Update();
    if (menu::BackButtonDue(m_backDelay))
        DoBack();
    BasicMenu::Update();
    m_title.Draw();
    for (int row = 0; row < kRows; ++row) {
        m_labels[row].Draw();
        m_values[row].Draw();
    }
    m_backButton.Draw();
    // Input is read after the drawing, so a row or value it changes is drawn on the next call.
    GetInput();
    return false;
}

// The old row's colours are reset while m_row still names it. Row 0 shows its value in the
// costume's colour instead of the highlight colour. The text box is left alone here, so DoUp and
// DoDown call UpdateQelText themselves.
void BonzelsMenu::MoveTo(int row) {
    m_labels[m_row].m_palette = menu::kBodyPalette;
    m_values[m_row].m_palette = kValuePalette;
    m_row = row;
    m_labels[m_row].m_palette = menu::kTitlePalette;
    if (m_row == 0)
        HighlightClothes(m_costume);
    else
        m_values[m_row].m_palette = menu::kTitlePalette;
    PlaySound(menu::kDefaultClickSfx);
}

void BonzelsMenu::DoUp() {
    if (m_row == 0)
        return;
    MoveTo(m_row - 1);
    UpdateQelText();
}

void BonzelsMenu::DoDown() {
    if (m_row == kRows - 1)
        return;
    MoveTo(m_row + 1);
    UpdateQelText();
}

void BonzelsMenu::UpdateQelText() {
    // The -1 entries pad the short rows, and HasMod answers false for them. One owned item in the
    // row is enough to send the box away.
    static const int kRowItems[kRows][3] = {{0, 1, 2}, {3, 4, 5}, {8, -1, -1}, {6, -1, -1}, {7, -1, -1}};
    bool owned = false;
    for (int item : kRowItems[m_row])
        owned = owned || HasMod(item);
    m_popup.ChangeState(owned ? QelPopupText::kSlidingOut : QelPopupText::kSlidingIn);
}

namespace {
// The next choice in direction that is owned; choice 0 is always there.
int NextOwned(int current, int direction, int (*itemOf)(int)) {
    // Adding kChoices keeps the remainder from going negative: from 0 with direction -1, (0 - 1 +
    // 4) % 4 is 3. The loop stops at 0 at the latest, so it ends even with nothing owned. With
    // only choice 3 owned, a step right from 0 passes 1 and 2 and stops at 3.
    int n = current;
    do
        n = (n + direction + BonzelsMenu::kChoices) % BonzelsMenu::kChoices;
    while (n != 0 && !BonzelsMenu::HasMod(itemOf(n)));
    return n;
}
int ClothesItem(int c) { return BonzelsMenu::sClothes[c].item; }
int IdleItem(int c) { return BonzelsMenu::sIdles[c].item; }

// Switches the old choice's item off and the new one's on; choice 0 has no
// item.
void SwitchItems(int oldItem, int newItem) {
    if (oldItem >= 0)
        gGlobalUser.SetBonzelState(static_cast<u32>(oldItem), false);
    if (newItem >= 0)
        gGlobalUser.SetBonzelState(static_cast<u32>(newItem), true);
}
}  // namespace

// The early returns come before m_changed and the sound, so a step that changes nothing is silent
// and causes no save.
void BonzelsMenu::Step(int direction) {
    if (m_row == 0) {
        const int next = NextOwned(m_costume, direction, ClothesItem);
        if (next == m_costume)
            return;
        // Has to run while m_costume still holds the old choice, or the old item would not be
        // switched off.
        SwitchItems(sClothes[m_costume].item, sClothes[next].item);
        m_costume = next;
        m_values[0].m_text = mmTxData[sClothes[next].text];
        HighlightClothes(next);
    } else if (m_row == 1) {
        if (m_ownedIdles == 0)
            return;
        const int next = NextOwned(m_idle, direction, IdleItem);
        if (next == m_idle)
            return;
        SwitchItems(sIdles[m_idle].item, sIdles[next].item);
        m_idle = next;
        m_values[1].m_text = mmTxData[sIdles[next].text];
    } else {
        // The direction plays no part in these rows: left and right both flip the toggle.
        const int item = kToggleItems[m_row - 2];
        if (!HasMod(item))
            return;
        u8& toggle = *Toggle(m_row);
        toggle = toggle ? 0 : 1;
        gGlobalUser.SetBonzelState(static_cast<u32>(item), toggle != 0);
        m_values[m_row].m_text = mmTxData[toggle ? kOnText : kOffText];
    }
    m_changed = 1;
    PlaySound(menu::kMenuSelectSfx);
}

void BonzelsMenu::DoBack() {
    Game::SetState(kStateMenu);
    menu::GenericMenu::SetNextMenu(kMenuMain);
    PlaySound(menu::kBackSfx);
}

void BonzelsMenu::DoTouch(int x, int y) {
    if (x >= kTouchLeft && x <= kTouchRight && y >= kTouchTop) {
        // The first row whose last y is at or below the touch wins, so kRowBottoms must ascend: y
        // = 75 fails 70, passes 89 and gives row 1. A touch below 140 matches no row.
        for (int row = 0; row < kRows; ++row)
            if (y <= kRowBottoms[row]) {
                // The pop-up stays as it is on a touch.
                if (row == m_row)
                    DoRight();
                else
                    MoveTo(row);
                break;
            }
    }
    if (m_backButton.CollideWith(static_cast<short>(x), static_cast<short>(y))) {
        menu::PressBackButton(m_backButton);
        // DoBack is not called here; Update calls it once this delay has run out.
        m_backDelay = kBackTouchDelay;
    }
}
