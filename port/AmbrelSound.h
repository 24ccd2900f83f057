// The sound port: every sound of the game, played by file name through the
// console's audio service. On top of that service it keeps a table of three
// tracked sounds with priorities (which decides whether a new sound may play
// and which playing one it displaces), the current music id, and a small
// player that speaks up to 16 narration clips one after another.
#pragma once
#include "AmbrelTypes.h"
#include "AudioMPI.h"
#include "DebugMPI.h"
#include "EventMPI.h"
#include "KernelMPI.h"

// Receives the completion of every sound the port starts.
class SoundController : public Corvane::Tessel::IEventListener {
public:
    SoundController();
    virtual ~SoundController();
    virtual Corvane::Tessel::tEventStatus Notify(const Corvane::Tessel::IEventMessage& msg);

    Corvane::Tessel::CDebugMPI m_debug;
    Corvane::Tessel::CAudioMPI m_audio;
    Corvane::Tessel::CKernelMPI m_kernel;
};

class AmbrelSound {
public:
    static constexpr int kNumSlots = 3;
    static constexpr u32 kNoSound = 0xFFFFFFFFu;
    static constexpr u32 kFlagLoop = 2;

    // (file name, volume 0-255, priority 0-255, pan -128..127, flags) -> the
    // audio id; 0 when nothing was started (no controller or no slot), -1 when
    // the audio service could not start the file.
    static u32 PlaySound(const char* name, u8 volume, u8 priority, s8 pan, u32 flags);
    static u32 PlayUniversalSystemSound(const char* name, u8 volume, u8 priority, s8 pan, u32 flags);
    static u32 PlayLocalizedSystemSound(const char* name, u8 volume, u8 priority, s8 pan, u32 flags);
    static void PlayMusic(const char* name, u8 volume, u8 priority, s8 pan, u32 flags);

    static void StopSound(u32 id);
    static void PauseSound(u32 id);
    static void ResumeSound(u32 id);
    static bool IsSoundPlaying(u32 id);

    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    static bool IsMusicPlaying();

    static void PauseAllAudio();
    static void ResumeAllAudio();
    static void StopAllAudio();
    static void RefreshTrackedAudio();

    // Narration sequence.
    static void AddSoundToSequence(const char* name);
    static void PlaySequence();
    static void UpdateSequence();
    static void StopSequence();
    static void PauseSequence();
    static void ResumeSequence();
    static bool IsSequenceDone();
    static u8 SequenceCount();
    static bool IsSequencePaused();

    static void Init();
    static void Shutdown();

    static SoundController* sSoundController;
    static u32 m_CurrMusicID;
    static u32 sAudioActive[kNumSlots];
    static u32 sAudioPriority[kNumSlots];
    static bool sAudioLooped[kNumSlots];

private:
    static int CheckForChannel(u32 priority, bool looped);
    static void PlaySoundExit(u32 id, u32 priority, bool looped);
    static void FreeSlot(int slot);
};

// The narration sequence player's state.
const int kAS_SeqMaxEntries = 16;
const int kAS_SeqNameSize = 64;
extern char g_AS_SeqPlayerList[kAS_SeqMaxEntries][kAS_SeqNameSize];
extern u8 g_AS_SeqSize;
extern u8 g_AS_SeqIndex;
extern u8 g_AS_Timer;
extern u8 g_AS_SeqActive;
extern u8 g_AS_SeqPaused;
extern u32 g_AS_SeqCurPlaying;
