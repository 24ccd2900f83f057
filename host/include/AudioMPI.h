// The console's audio service: sound files started by path, each with an id,
// and a completion message to the sound's listener when it has played out.
//
// In a window the sounds are really played (SDL2_mixer); headless runs are
// silent and every sound lasts exactly as long as its Ogg stream says, on the
// virtual clock. Either way whether a sound is playing follows the platform
// clock at the moment of the question, and completion messages are delivered
// on the application manager's thread at the start of the next tick.
#pragma once
#include <glibmm/ustring.h>
#include "EventMPI.h"
#include "TesselTypes.h"

namespace Corvane {
namespace Tessel {

typedef U32 tAudioID;
typedef U8 tAudioVolume;    // 0 silent to 255 full (the file as it is), in proportion
typedef U8 tAudioPriority;  // Kept: for the caller's bookkeeping only; every sound plays
typedef S8 tAudioPan;       // -128 full left, 0 centre, 127 full right
typedef U32 tAudioPayload;  // handed back in the completion message
typedef U32 tAudioOptionsFlags;

// Never handed out as a sound's id.
const tAudioID kNoAudioID = static_cast<tAudioID>(-1);

// Flag bit: the sound starts again from the beginning each time it ends and
// never completes by itself.
const tAudioOptionsFlags kAudioOptionsLooped = 2;

struct tAudioMsgAudioCompleted {
    tAudioID audioID;
    tAudioPayload payload;
    // True when the sound was stopped rather than played to its end.
    bool stopped;
};

class CAudioEventMessage : public IEventMessage {
public:
    explicit CAudioEventMessage(const tAudioMsgAudioCompleted& data)
        : IEventMessage(kAudioCompletedEvent), audioMsgData(data) {}
    IEventMessage* Clone() const override { return new CAudioEventMessage(*this); }
    tAudioID GetAudioID() const { return audioMsgData.audioID; }
    tAudioPayload GetPayload() const { return audioMsgData.payload; }

    tAudioMsgAudioCompleted audioMsgData;
};

class CAudioMPI {
public:
    // listener: receives the completion of sounds started through this object
    // without a listener of their own.
    explicit CAudioMPI(const IEventListener* listener = nullptr);
    ~CAudioMPI();
    bool IsValid() const { return true; }

    // Relative paths given to StartAudio are taken from this folder. It is
    // shared by every audio service object.
    tErrType SetAudioResourcePath(const Glib::ustring& path);
    Glib::ustring GetAudioResourcePath() const;

    // Starts an Ogg file. Returns the sound's id, never 0 nor kNoAudioID and
    // never one given before; kNoAudioID when the file is missing or cannot be
    // read, and then nothing plays. listener (or, when null, this object's
    // listener) receives a CAudioEventMessage once the sound has played out;
    // whatever event types it lists, a sound's own listener always gets it.
    tAudioID StartAudio(const Glib::ustring& path, tAudioVolume volume, tAudioPriority priority, tAudioPan pan,
                        const IEventListener* listener = nullptr, tAudioPayload payload = 0,
                        tAudioOptionsFlags flags = 0);

    // Unknown or finished ids are ignored. A stopped sound sends its
    // completion message only when suppressDoneMsg is false.
    tErrType StopAudio(tAudioID id, bool suppressDoneMsg);
    // A paused sound keeps its place: it still counts as playing, does not
    // advance and does not complete until resumed. Pausing a paused sound or
    // resuming a running one changes nothing.
    tErrType PauseAudio(tAudioID id);
    tErrType ResumeAudio(tAudioID id);

    bool IsAudioPlaying(tAudioID id);
    // Whether any sound at all is playing (paused ones included).
    bool IsAudioPlaying();

private:
    const IEventListener* listener_;
    CAudioMPI(const CAudioMPI&) = delete;
    CAudioMPI& operator=(const CAudioMPI&) = delete;
};

}  // namespace Tessel
}  // namespace Corvane
