#include "AmbrelSound.h"

#include <cstring>

#include "SystemData.h"

using namespace Corvane::Tessel;

namespace {

// The application's debug module id.
const U32 kMyApp = 1024;

// The controller listens to every button and every audio event.
const tEventType kMySoundControllerTypes[] = {kAllButtonEvents, kAllAudioEvents};

// Handed to the audio service with each looped sound.
const tAudioPayload kLoopedPayload = 0x40000000u;

// Game updates between a clip found ended and the countdown value at which
// the next clip starts, and from a start to the first look at whether it ended.
const u8 kSeqGapTimer = 12;
const u8 kSeqStartTimer = 6;
const u8 kSeqWatchTimer = 5;

}  // namespace

char g_AS_SeqPlayerList[kAS_SeqMaxEntries][kAS_SeqNameSize];
u8 g_AS_SeqSize = 0;
u8 g_AS_SeqIndex = 0;
u8 g_AS_Timer = 0;
u8 g_AS_SeqActive = 0;
u8 g_AS_SeqPaused = 0;
u32 g_AS_SeqCurPlaying = AmbrelSound::kNoSound;

SoundController* AmbrelSound::sSoundController = nullptr;
u32 AmbrelSound::m_CurrMusicID = AmbrelSound::kNoSound;
u32 AmbrelSound::sAudioActive[AmbrelSound::kNumSlots] = {kNoSound, kNoSound, kNoSound};
u32 AmbrelSound::sAudioPriority[AmbrelSound::kNumSlots] = {0, 0, 0};
bool AmbrelSound::sAudioLooped[AmbrelSound::kNumSlots] = {false, false, false};

SoundController::SoundController()
    : IEventListener(kMySoundControllerTypes, sizeof kMySoundControllerTypes / sizeof kMySoundControllerTypes[0]),
      m_debug(kMyApp),
      m_audio(nullptr) {}

SoundController::~SoundController() {}

tEventStatus SoundController::Notify(const IEventMessage& msg) {
    if (msg.GetEventType() == kAudioCompletedEvent) {
        // Nothing to do with it: slots are freed when a sound is found ended.
        const CAudioEventMessage& done = static_cast<const CAudioEventMessage&>(msg);
        (void)done;
    }
    return kEventStatusOKConsumed;
}

// --- Tracked slots -------------------------------------------------------

void AmbrelSound::FreeSlot(int slot) {
    sAudioActive[slot] = kNoSound;
    sAudioPriority[slot] = 0;
    sAudioLooped[slot] = false;
}

int AmbrelSound::CheckForChannel(u32 priority, bool looped) {
    for (int i = 0; i < kNumSlots; ++i)
        if (sAudioActive[i] == kNoSound)
            return i;
    for (int i = 0; i < kNumSlots; ++i)
        if (!sAudioLooped[i] && sAudioPriority[i] <= priority)
            return i;
    // Only a looped sound may take the place of a looped one.
    if (looped)
        for (int i = 0; i < kNumSlots; ++i)
            if (sAudioPriority[i] <= priority)
                return i;
    return -1;
}

void AmbrelSound::PlaySoundExit(u32 id, u32 priority, bool looped) {
    if (id == kNoSound)
        return;
    for (int i = 0; i < kNumSlots; ++i) {
        if (sAudioActive[i] == kNoSound) {
            sAudioActive[i] = id;
            sAudioPriority[i] = priority;
            sAudioLooped[i] = looped;
            return;
        }
    }
}

void AmbrelSound::RefreshTrackedAudio() {
    for (int i = 0; i < kNumSlots; ++i)
        if (sAudioActive[i] != kNoSound && !IsSoundPlaying(sAudioActive[i]))
            FreeSlot(i);
}

// --- Playing ---------------------------------------------------------------

u32 AmbrelSound::PlaySound(const char* name, u8 volume, u8 priority, s8 pan, u32 flags) {
    if (!sSoundController)
        return 0;
    const bool looped = (flags & kFlagLoop) != 0;
    const tAudioPayload payload = looped ? kLoopedPayload : 0;
    RefreshTrackedAudio();

    int slot = CheckForChannel(priority, looped);
    if (slot < 0)
        return 0;
    if (sAudioActive[slot] != kNoSound)
        StopSound(sAudioActive[slot]);

    Glib::ustring path = CSystemData::Instance().FindAudio(name);
    u32 id = sSoundController->m_audio.StartAudio(path, volume, priority, pan, sSoundController, payload, flags);
    PlaySoundExit(id, priority, looped);
    return id;
}

u32 AmbrelSound::PlayUniversalSystemSound(const char* name, u8 volume, u8 priority, s8 pan, u32 flags) {
    return PlaySound(name, volume, priority, pan, flags);
}

u32 AmbrelSound::PlayLocalizedSystemSound(const char* name, u8 volume, u8 priority, s8 pan, u32 flags) {
    return PlaySound(name, volume, priority, pan, flags);
}

void AmbrelSound::PlayMusic(const char* name, u8 volume, u8 priority, s8 pan, u32 flags) {
    if (!sSoundController)
        return;
    m_CurrMusicID = PlaySound(name, volume, priority, pan, flags);
}

// --- Control ---------------------------------------------------------------

void AmbrelSound::StopSound(u32 id) {
    if (!sSoundController)
        return;
    sSoundController->m_audio.StopAudio(id, true);
    for (int i = 0; i < kNumSlots; ++i)
        if (sAudioActive[i] == id)
            FreeSlot(i);
}

void AmbrelSound::PauseSound(u32 id) {
    if (sSoundController)
        sSoundController->m_audio.PauseAudio(id);
}

void AmbrelSound::ResumeSound(u32 id) {
    if (sSoundController)
        sSoundController->m_audio.ResumeAudio(id);
}

bool AmbrelSound::IsSoundPlaying(u32 id) {
    if (!sSoundController)
        return false;
    return sSoundController->m_audio.IsAudioPlaying(id);
}

void AmbrelSound::StopMusic() {
    if (!sSoundController || m_CurrMusicID == kNoSound)
        return;
    sSoundController->m_audio.StopAudio(m_CurrMusicID, true);
    // Kept: the music's slot stays occupied until RefreshTrackedAudio finds
    // the music ended (every PlaySound and the pause, resume and stop-all
    // paths refresh first). The stop suppresses the done message, so only that
    // check can free it; the slot-choice tests of the sound port rely on the
    // table as it is.
    m_CurrMusicID = kNoSound;
}

void AmbrelSound::PauseMusic() { PauseSound(m_CurrMusicID); }

void AmbrelSound::ResumeMusic() { ResumeSound(m_CurrMusicID); }

bool AmbrelSound::IsMusicPlaying() {
    if (!sSoundController || m_CurrMusicID == kNoSound)
        return false;
    return sSoundController->m_audio.IsAudioPlaying(m_CurrMusicID);
}

// Kept: the music also sits in a slot, so it is paused (and resumed) twice,
// once as music and once through its slot; the audio service takes a second
// pause as a no-op, and the sound-port tests count the pauses this way.
void AmbrelSound::PauseAllAudio() {
    PauseMusic();
    PauseSequence();
    RefreshTrackedAudio();
    for (int i = 0; i < kNumSlots; ++i)
        if (sAudioActive[i] != kNoSound)
            PauseSound(sAudioActive[i]);
}

void AmbrelSound::ResumeAllAudio() {
    ResumeMusic();
    ResumeSequence();
    RefreshTrackedAudio();
    for (int i = 0; i < kNumSlots; ++i)
        if (sAudioActive[i] != kNoSound)
            ResumeSound(sAudioActive[i]);
}

void AmbrelSound::StopAllAudio() {
    StopMusic();
    StopSequence();
    RefreshTrackedAudio();
    for (int i = 0; i < kNumSlots; ++i)
        if (sAudioActive[i] != kNoSound)
            StopSound(sAudioActive[i]);
}

// --- Narration sequence ------------------------------------------------------

void AmbrelSound::AddSoundToSequence(const char* name) {
    if (g_AS_SeqActive || g_AS_SeqSize >= kAS_SeqMaxEntries || !name)
        return;
    size_t len = std::strlen(name);
    if (len > kAS_SeqNameSize - 1)
        return;
    std::memcpy(g_AS_SeqPlayerList[g_AS_SeqSize], name, len + 1);
    ++g_AS_SeqSize;
}

void AmbrelSound::PlaySequence() {
    if (g_AS_SeqActive || g_AS_SeqSize == 0)
        return;
    g_AS_SeqIndex = 0;
    g_AS_SeqCurPlaying = PlaySound(g_AS_SeqPlayerList[0], 255, 240, 0, 0);
    g_AS_SeqActive = 1;
    g_AS_Timer = kSeqWatchTimer;
    g_AS_SeqPaused = 0;
}

// One step a game update. A clip that could not be started counts as ended,
// so a missing file never holds the sequence up.
void AmbrelSound::UpdateSequence() {
    if (!g_AS_SeqActive)
        return;
    if (g_AS_Timer == 0) {
        if (!IsSoundPlaying(g_AS_SeqCurPlaying)) {
            if (g_AS_SeqIndex == g_AS_SeqSize - 1) {
                StopSequence();
            } else {
                ++g_AS_SeqIndex;
                g_AS_Timer = kSeqGapTimer;
            }
        }
    } else if (g_AS_Timer == kSeqStartTimer) {
        g_AS_SeqCurPlaying = PlaySound(g_AS_SeqPlayerList[g_AS_SeqIndex], 255, 240, 0, 0);
        g_AS_Timer = kSeqWatchTimer;
    } else {
        --g_AS_Timer;
    }
}

void AmbrelSound::StopSequence() {
    if (g_AS_SeqActive && IsSoundPlaying(g_AS_SeqCurPlaying))
        StopSound(g_AS_SeqCurPlaying);
    g_AS_SeqSize = 0;
    g_AS_SeqIndex = 0;
    g_AS_Timer = 0;
    g_AS_SeqActive = 0;
    g_AS_SeqPaused = 0;
    g_AS_SeqCurPlaying = kNoSound;
}

// The paused flag only records the pause: the countdown keeps running, and a
// paused clip still counts as playing, so the sequence waits for it.
void AmbrelSound::PauseSequence() {
    g_AS_SeqPaused = 1;
    if (g_AS_SeqActive)
        PauseSound(g_AS_SeqCurPlaying);
}

void AmbrelSound::ResumeSequence() {
    g_AS_SeqPaused = 0;
    if (g_AS_SeqActive)
        ResumeSound(g_AS_SeqCurPlaying);
}

// While active this would also need the index to equal the entry count,
// which the player never lets happen; so it is simply "not active".
bool AmbrelSound::IsSequenceDone() { return !g_AS_SeqActive; }

u8 AmbrelSound::SequenceCount() { return g_AS_SeqSize; }

bool AmbrelSound::IsSequencePaused() { return g_AS_SeqPaused != 0; }

// --- Life cycle --------------------------------------------------------------

void AmbrelSound::Init() {
    sSoundController = new SoundController();
    // The application's resource folder: the title's install folder.
    sSoundController->m_audio.SetAudioResourcePath(CSystemData::Instance().GetCurrentTitlePath());
    m_CurrMusicID = kNoSound;
    g_AS_SeqCurPlaying = kNoSound;
    for (int i = 0; i < kNumSlots; ++i)
        FreeSlot(i);
}

// Sounds still playing are left to the audio service, which stops them when
// the run ends.
void AmbrelSound::Shutdown() {
    delete sSoundController;
    sSoundController = nullptr;
}
