#include "Sequencer.h"
#include "HostRuntime.h"

using namespace Corvane::Tessel;

CSequencer::CSequencer() : playing_(false), current_(kNoAudioID), silenceEndUs_(0) {}

CSequencer::~CSequencer() {}

void CSequencer::Append(const Glib::ustring& path) { queue_.push_back(Entry{path.raw(), 0}); }

void CSequencer::Append(int milliseconds) {
    queue_.push_back(Entry{std::string(), milliseconds > 0 ? static_cast<U32>(milliseconds) : 0u});
}

void CSequencer::Start() {
    if (playing_)
        return;
    playing_ = true;
    if (!StartFront())
        Advance();
}

void CSequencer::Stop() {
    if (playing_ && current_ != kNoAudioID)
        CAudioMPI().StopAudio(current_, true);
    current_ = kNoAudioID;
    queue_.clear();
    playing_ = false;
}

void CSequencer::StopAppendStart(const Glib::ustring& path) {
    Stop();
    Append(path);
    Start();
}

bool CSequencer::IsPlaying() {
    Advance();
    return playing_;
}

// Starts the entry at the front of the queue. False when it is already over:
// a clip that could not be started, or a silence of no length.
bool CSequencer::StartFront() {
    current_ = kNoAudioID;
    if (queue_.empty())
        return false;
    const Entry& e = queue_.front();
    if (e.path.empty()) {
        silenceEndUs_ = Host::NowUs() + static_cast<U64>(e.milliseconds) * 1000u;
        return e.milliseconds > 0;
    }
    current_ = CAudioMPI().StartAudio(e.path, 100, 0, 0, nullptr, 0, 0);
    return current_ != kNoAudioID;
}

// Drops every entry that has played out by now and starts the next. Each
// pass either waits on a running entry or removes one, so this ends.
void CSequencer::Advance() {
    while (playing_) {
        if (queue_.empty()) {
            playing_ = false;
            current_ = kNoAudioID;
            return;
        }
        const Entry& e = queue_.front();
        bool running = e.path.empty() ? Host::NowUs() < silenceEndUs_
                                      : (current_ != kNoAudioID && CAudioMPI().IsAudioPlaying(current_));
        if (running)
            return;
        queue_.erase(queue_.begin());
        while (!queue_.empty() && !StartFront())
            queue_.erase(queue_.begin());
    }
}
