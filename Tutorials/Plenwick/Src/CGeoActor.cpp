/*
 * Plays a lesson read from JSON. loadJson builds a list of frames with their billboards and
 * operations and groups them into labelled animations; update spends elapsed time on the frame
 * durations, running operations and callbacks as it steps along, and draw shows the current frame.
 * Images are pooled in the actor, so a later frame can repeat one that an earlier frame placed.
 * The kPlaying flag ties together update, play, stop and opcode 4. Without frames there is nothing
 * to step through or draw, so a lesson has to be loaded first.
 */
#include "CGeoActor.h"

#include <cstdio>

#include "BaseUtils.h"
#include "RegularFile.h"
#include "SystemData.h"

using Corvane::Tessel::CAudioMPI;
using Corvane::Tessel::tAudioID;
using Corvane::Tessel::tRect;

namespace {

const char* const kSource = "Tutorials/Plenwick/Src/CGeoActor";

void Check(bool condition, int line, const char* message) { BaseUtils::Assert(condition, kSource, line, message); }

bool IsInteger(const QRN::Value& v) { return v.isInt() || v.isUInt(); }

// Sums of file values are taken in 64 bits and kept in the low 32, so no
// file can make the arithmetic overflow.
S32 Low32(long long v) { return static_cast<S32>(static_cast<U32>(static_cast<unsigned long long>(v))); }

// The checks a child makes before its ID is looked up, and again when its
// billboard is built.
void CheckBillboardKeys(const QRN::Value& child, int firstLine) {
    Check(child.isMember("ElementType"), firstLine, "CGeoBillboard::CGeoBillboard value does not have a ElementType");
    Check(child["ElementType"].isInt(), firstLine + 1, "CGeoBillboard::CGeoBillboard value ElementType is not an int");
    Check(child.isMember("ID"), firstLine + 2, "CGeoBillboard::CGeoBillboard no ID number");
    Check(child["ID"].isInt(), firstLine + 3, "CGeoBillboard::CGeoBillboard ID is not an integer");
}

}  // namespace

// ---------------------------------------------------------------- operation

CGeoActorOperation::CGeoActorOperation() : mOpcode(0), mArgument(0) {}

CGeoActorOperation::CGeoActorOperation(const QRN::Value& operation) : mOpcode(0), mArgument(0) {
    Check(operation.isMember("Opcode"), 35, "CGeoActorOperation::CGeoActorOperation Operation no member Opcode");
    Check(operation["Opcode"].isInt(), 36, "CGeoActorOperation::CGeoActorOperation Operation Opcode is not an int");
    mOpcode = operation["Opcode"].asInt();
    // Without an Oparg the argument stays 0 and the clip list empty, so a play operation then
    // plays nothing.
    if (!operation.isMember("Oparg"))
        return;
    const QRN::Value arg = operation["Oparg"];
    if (mOpcode != 5) {
        Check(arg.isInt(), 61, "CGeoActorFrame::CGeoActorFrame Operation Oparg is not an int");
        // Only the low 16 bits are kept, so 65537 would reach the trigger function as 1.
        mArgument = static_cast<U16>(arg.asInt());
        return;
    }
    if (!arg.isArray()) {
        Check(false, 56, "CGeoActorFrame::CGeoActorFrame Operation, Play Audio Oparg is not an Int or an Array");
        return;
    }
    Check(!arg.empty(), 47, "CGeoActorOperation::CGeoActorOperation Operation, Play Audio Oparg has no audio string");
    for (U32 i = 0; i < arg.size(); ++i) {
        Check(arg[i].isString(), 50,
              "CGeoActorOperation::CGeoActorOperation Operation, Play Audio Oparg element not a String");
        mClips.push_back(arg[i].asString());
    }
}

bool CGeoActorOperation::isOnEnterOperation() const { return mOpcode == 3 || mOpcode == 4 || mOpcode == 5; }

// ---------------------------------------------------------------- billboard

CGeoBillboard::CGeoBillboard(const QRN::Value& child, Glib::ustring folder, long originX, long originY)
    : mID(0), mX(0), mY(0), mZ(0), mRegX(0), mRegY(0), mWidth(0), mHeight(0) {
    CheckBillboardKeys(child, 82);
    mID = child["ID"].asInt();
    if (child.isMember("URL")) {
        Check(child["URL"].isString(), 95, "CGeoBillboard::CGeoBillboard URL is not a string");
        mImage.createFromPng(folder + child["URL"].asString());
    }
    // A short "Reg", "Size" or "Position" reads its missing items as 0.
    if (child.isMember("Reg")) {
        const QRN::Value reg = child["Reg"];
        Check(reg.isArray(), 101, "CGeoBillboard::CGeoBillboard reg is not Array");
        mRegX = reg[0].asInt();
        mRegY = reg[1].asInt();
    }
    // Size has to be read before Position, because the height goes into the y computed there.
    if (child.isMember("Size")) {
        const QRN::Value size = child["Size"];
        Check(size.isArray(), 112, "CGeoBillboard::CGeoBillboard size is not Array");
        mWidth = size[0].asInt();
        mHeight = size[1].asInt();
    }
    if (child.isMember("Position")) {
        const QRN::Value pos = child["Position"];
        Check(pos.isArray(), 121, "CGeoBillboard::CGeoBillboard Position is not Array");
        mX = Low32(static_cast<long long>(originX) + pos[0].asInt());
        // Both the height and the file's y are taken off the origin: origin 240, height 32 and
        // position 10 give 240 - (32 + 10) = 198. Without a Size the height counts as 0 and the
        // result is 230.
        mY = Low32(static_cast<long long>(originY) - (static_cast<long long>(mHeight) + pos[1].asInt()));
        if (pos.size() > 2)
            mZ = pos[2].asInt();
    }
}

void CGeoBillboard::draw(CBlitBuffer& target) {
    if (mImage.isEmpty())
        return;
    const tRect whole = {0, static_cast<S16>(mImage.getWidth()), 0, static_cast<S16>(mImage.getHeight())};
    // mRegX is subtracted but mRegY is added: a stored point (100, 50) with Reg (10, 8) is drawn
    // at (90, 58). The image keeps its own size; mWidth and mHeight do not scale it.
    target.blitFromBuffer(mImage, whole, Low32(static_cast<long long>(mX) - mRegX),
                          Low32(static_cast<long long>(mY) + mRegY), true);
}

void CGeoBillboard::moveTo(S32 x, S32 y) {
    mX = x;
    mY = y;
}

void CGeoBillboard::moveRegTo(S32 x, S32 y) {
    mRegX = x;
    mRegY = y;
}

// ---------------------------------------------------------------- frame

CGeoActorFrame::CGeoActorFrame(const QRN::Value& frame, Glib::ustring folder, CGeoActor& actor, long originX,
                               long originY)
    : mDuration(0) {
    const QRN::Value duration = frame["Duration"];
    Check(frame.isMember("Duration"), 169, "CGeoActorFrame::CGeoActorFrame no member Duration");
    Check(IsInteger(duration), 170, "CGeoActorFrame::CGeoActorFrame Duration is not an unsigned int");
    Check(duration.isUInt(), 171, "CGeoActorFrame::CGeoActorFrame Duration is not an unsigned int");
    // A duration has 16 bits, so 65535 ms is the longest and 70000 would be kept as 4464.
    mDuration = static_cast<U16>(duration.asUInt());

    // Only an array holds operations: an object's members are not read as
    // items.
    const QRN::Value operations = frame["Operations"];
    if (operations.isArray()) {
        for (U32 i = 0; i < operations.size(); ++i) {
            CGeoActorOperation op(operations[i]);
            (op.isOnEnterOperation() ? mOnEnterOperations : mOtherOperations).push_back(op);
        }
    }

    if (!frame.isMember("Children"))
        return;
    const QRN::Value children = frame["Children"];
    Check(children.isArray(), 196, "CGeoActorFrame::CGeoActorFrame Children is not an array");
    if (!children.isArray())
        return;
    for (U32 i = 0; i < children.size(); ++i) {
        const QRN::Value child = children[i];
        CheckBillboardKeys(child, 202);
        // IDs name the lesson's images in order of first appearance: a known
        // one repeats that image where it was first placed.
        const U32 id = static_cast<U32>(child["ID"].asInt());
        // The ID serves as an index into the pool. A negative one turns into a huge index through
        // the cast and so takes the path for a new image. For a known ID the child's own URL and
        // Position are not read.
        if (id < actor.mImagePool.size()) {
            mChildren.push_back(actor.mImagePool[id]);
            continue;
        }
        // The new entry's index is the pool's size, whatever its ID says, so IDs must count 0, 1,
        // 2 in order of first appearance for later lookups to find them. The frame holds a copy,
        // so moving its billboard does not move the pooled one.
        actor.mImagePool.push_back(CGeoBillboard(child, folder, originX, originY));
        mChildren.push_back(actor.mImagePool.back());
    }
}

void CGeoActorFrame::draw(CBlitBuffer& target) {
    for (CGeoBillboard& child : mChildren)
        child.draw(target);
}

// ---------------------------------------------------------------- actor

CGeoActor::CGeoActor()
    : mX(0),
      mY(0),
      mElapsed(0),
      mUpdateFunction(nullptr),
      mTriggerFunction(nullptr),
      mAnimationDoneFunction(nullptr),
      mLastAudioID(0),
      mCurrentFrame(0),
      mFlags(kPlaying | kSkippable),
      mAudio(nullptr) {
    // An unnamed animation gives both iterators a valid entry before a lesson is loaded, and
    // collects frames that come before the first label.
    mAnimationMap[""] = tGeoAnimation{0, 0, Glib::ustring()};
    mFillingAnimation = mAnimationMap.begin();
    mCurrentAnimationIterator = mAnimationMap.begin();
}

CGeoActor::~CGeoActor() {}

void CGeoActor::setUpdateFunction(tUpdateFunction f) { mUpdateFunction = f; }
void CGeoActor::setTriggerFunction(tTriggerFunction f) { mTriggerFunction = f; }
void CGeoActor::setAnimationDoneFunction(tAnimationDoneFunction f) { mAnimationDoneFunction = f; }
void CGeoActor::setSkippable(bool on) { mFlags = on ? (mFlags | kSkippable) : (mFlags & ~U32(kSkippable)); }
void CGeoActor::setDefaultAudioPath(Glib::ustring path) { mDefaultAudioPath = path; }
Glib::ustring CGeoActor::getDefaultAudioPath() const { return mDefaultAudioPath; }

Glib::ustring CGeoActor::getCurrentAnimation() const {
    for (auto it = mAnimationMap.begin(); it != mAnimationMap.end(); ++it) {
        if (it == mCurrentAnimationIterator)
            return it->first;
    }
    return Glib::ustring();
}

void CGeoActor::loadJson(Glib::ustring path) {
    QRN::CJSonFile file(path, 0);
    file.Load();  // a file that does not load leaves a root that is no object
    const QRN::Value root = file.GetRoot();
    Check(root.isObject(), 420, "CGeoActor::loadJson outermost container is not an object\n");
    const std::string raw = path.raw();
    const size_t slash = raw.find_last_of('/');
    // The slash stays on so that an image name can be appended directly: "a/b/c.json" gives
    // "a/b/", and a path without a slash gives an empty folder.
    const Glib::ustring folder = slash == std::string::npos ? std::string() : raw.substr(0, slash + 1);

    const QRN::Value animation = root["Animation"];
    Check(root.isMember("Animation"), 424, "CGeoActor::loadJson no member Animation\n");
    Check(animation.isArray(), 425, "CGeoActor::loadJson Animation is not array\n");

    long originX = 0, originY = 0;
    if (root.isMember("Position")) {
        const QRN::Value pos = root["Position"];
        Check(pos.isArray(), 430, "CGeoActor::loadJson Position is not Array");
        if (pos.size() > 1) {
            originX = pos[0].asInt();
            originY = pos[1].asInt();
        }
    }
    mX = static_cast<S32>(originX);
    mY = static_cast<S32>(originY);

    if (!animation.isArray())
        return;
    for (U32 i = 0; i < animation.size(); ++i) {
        const QRN::Value frame = animation[i];
        // A labelled frame opens a new animation and unlabelled ones extend the open one. Three
        // frames labelled A, none and B give A the range 0 to 2 with B as next, and B the range 2
        // to 3 with no next.
        if (frame.isMember("Label")) {
            Check(frame["Label"].isString(), 460, "CGeoActor::loadJson Label is not a string\n");
            const Glib::ustring label = frame["Label"].asString();
            if (mFrames.empty()) {
                // In a fresh actor both iterators point at this entry, so they are invalid until
                // they are set again below; nothing may use them in between.
                mAnimationMap.erase("");
            } else {
                mFillingAnimation->second.next = label;
            }
            char message[512];
            std::snprintf(message, sizeof message, "CGeoActor::loadJson duplicate animation name %s\n", label.c_str());
            Check(mAnimationMap.find(label) == mAnimationMap.end(), 473, message);
            // A label seen before is started again here.
            const U32 at = static_cast<U32>(mFrames.size());
            mAnimationMap[label] = tGeoAnimation{at, at, Glib::ustring()};
            mFillingAnimation = mAnimationMap.find(label);
            if (mFrames.empty())
                mCurrentAnimationIterator = mFillingAnimation;
        }
        mFrames.push_back(CGeoActorFrame(frame, folder, *this, originX, originY));
        ++mFillingAnimation->second.end;
    }
}

void CGeoActor::update(int milliseconds) {
    // Called even when the actor is stopped or has no frames, because the test for those comes
    // after it.
    if (mUpdateFunction)
        mUpdateFunction(this, milliseconds);
    if (mFrames.empty() || !(mFlags & kPlaying))
        return;
    mElapsed += static_cast<U32>(milliseconds);
    // Each pass uses up one frame's duration and carries the rest over. With three 40 ms frames in
    // one animation and no triggers, update(100) on a skippable actor leaves 60, then 20, and
    // rests on the third frame; a non-skippable one moves to the second and keeps 60 for the next
    // call.
    while (mFrames[mCurrentFrame].mDuration <= mElapsed && (mFlags & kPlaying)) {
        mElapsed -= mFrames[mCurrentFrame].mDuration;
        // Drops the trigger and animation-ended marks of the previous step, so the tests below see
        // only what happens in this one.
        mFlags &= kPlaying | kSkippable;

        const bool haveAnimation = mCurrentAnimationIterator != mAnimationMap.end();
        Check(haveAnimation, 318, "CGeoActor::update currentAnimation is bad\n");
        Glib::ustring endedLabel;
        // end is one past the last frame, so an animation of frames 0 and 1 has end 2 and finishes
        // when frame 1 runs out.
        if (haveAnimation && mCurrentAnimationIterator->second.end <= U32(mCurrentFrame) + 1) {
            mFlags |= kAnimationEnded;
            // Copied before any callback runs, since a callback that calls rePlay moves the
            // iterator.
            endedLabel = mCurrentAnimationIterator->first;
        }

        executeOperations(true);

        if ((mFlags & kAnimationEnded) && mAnimationDoneFunction) {
            mAnimationDoneFunction(this, endedLabel);
            // A callback that stops the actor holds it here: frame and animation stay as they are
            // and no enter operations run.
            if (!(mFlags & kPlaying))
                return;
        }
        if ((mFlags & kAnimationEnded) && !mCurrentAnimationIterator->second.next.empty()) {
            mCurrentAnimationIterator = mAnimationMap.find(mCurrentAnimationIterator->second.next);
            Check(mCurrentAnimationIterator != mAnimationMap.end(), 359,
                  "CGeoActor::draw mCurrentAnimationIterator == mAnimationMap.end()\n");
        }

        if (U32(mCurrentFrame) + 1 < mFrames.size()) {
            ++mCurrentFrame;
            executeOperations(false);
        } else {
            stop();  // the last frame's time is over; it stays shown
        }

        // A trigger or a finished animation ends the call even for a skippable actor; time left in
        // mElapsed is spent at the next update.
        if (!(mFlags & kSkippable) || (mFlags & (kTriggerRan | kAnimationEnded)))
            break;
    }
}

void CGeoActor::executeOperations(bool otherList) {
    if (mFrames.empty())
        return;
    // A copy: a trigger callback may change the actor.
    const std::vector<CGeoActorOperation> list =
        otherList ? mFrames[mCurrentFrame].mOtherOperations : mFrames[mCurrentFrame].mOnEnterOperations;
    for (const CGeoActorOperation& op : list) {
        switch (op.mOpcode) {
        case 4:
            // Only the flag is cleared: clips already started go on, unlike with stop(), and the
            // rest of the list still runs.
            mFlags &= ~U32(kPlaying);
            break;
        case 5:
            playClips(op);
            break;
        case 3:
            if (mTriggerFunction)
                mTriggerFunction(this, op.mArgument);
            // Set whether or not a function is registered, so update breaks off after a trigger in
            // both cases.
            mFlags |= kTriggerRan;
            break;
        default:
            break;
        }
    }
}

void CGeoActor::playClips(const CGeoActorOperation& operation) {
    CAudioMPI audio;
    for (const Glib::ustring& clip : operation.mClips) {
        const Glib::ustring file = clip + ".ogg";
        // A default path starting with a slash is used as it stands, and others go below the
        // current title's path. With "/snd/" the clip "one" becomes "/snd/one.ogg".
        Glib::ustring path = mDefaultAudioPath.raw().rfind('/', 0) == 0
                                 ? mDefaultAudioPath + file
                                 : CSystemData::GetCurrentTitlePath() + mDefaultAudioPath + file;
        // Opened only to learn whether the file can be read; if not, FindAudio looks it up by its
        // file name.
        if (FILE* f = fopenRegular(path.c_str(), "rb")) {
            std::fclose(f);
        } else {
            path = CSystemData::FindAudio(file);
        }
        const tAudioID id = audio.StartAudio(path, 100, 0, 0, nullptr, 0, 0);
        mLastAudioID = id;
        // Rebuilding the list drops finished clips, so it does not grow through a long lesson. The
        // newest ID goes last.
        std::vector<U32> still;
        for (U32 playing : mPlayingAudio) {
            if (audio.IsAudioPlaying(playing))
                still.push_back(playing);
        }
        still.push_back(id);
        mPlayingAudio.swap(still);
    }
}

void CGeoActor::draw(CBlitBuffer& target) {
    if (mFrames.empty())
        return;
    mFrames[mCurrentFrame].draw(target);
}

bool CGeoActor::isTutorialOver() {
    if (mFrames.empty())
        return false;
    CAudioMPI audio;
    // The last frame counts as soon as it is shown, not when its duration is over, but a sound
    // still playing keeps the lesson from being over.
    return U32(mCurrentFrame) + 1 >= mFrames.size() && !audio.IsAudioPlaying();
}

void CGeoActor::stop() {
    CAudioMPI audio;
    // Clips are stopped newest first. The frame and the elapsed time are left alone, so play()
    // carries on from the same point.
    for (auto it = mPlayingAudio.rbegin(); it != mPlayingAudio.rend(); ++it)
        audio.StopAudio(*it, true);
    mPlayingAudio.clear();
    mFlags &= ~U32(kPlaying);
}

void CGeoActor::play() { mFlags |= kPlaying; }

void CGeoActor::rePlay() {
    // Silences the running clips before the restart. It also clears kPlaying, which is why play()
    // has to come last. The loaded frames are reused and the file is not read again.
    stop();
    mCurrentAnimationIterator = mAnimationMap.begin();
    mFillingAnimation = mAnimationMap.begin();
    mCurrentFrame = 0;
    mElapsed = 0;
    play();
}
