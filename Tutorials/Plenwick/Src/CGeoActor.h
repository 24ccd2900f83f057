// The lesson player: the frames, animations and billboards of one lesson
// file, played by elapsed milliseconds.
//
// A lesson file is a JSON object {"Position": [x, y], "Animation": [frame…]};
// a frame {"Label", "Duration", "Operations", "Children"}; an operation
// {"Opcode", "Oparg"} (3 trigger, 4 stop, 5 play clips); a billboard
// {"ElementType", "ID", "URL", "Reg", "Size", "Position"}. Failed checks are
// reported through BaseUtils::Assert and reading goes on; the JSON reader
// reads a missing item as 0 and a non-array as empty, so every file gives a
// defined actor.
#pragma once
#include <glibmm/ustring.h>

#include <list>
#include <map>
#include <vector>

#include "AudioMPI.h"
#include "BlitBuffer.h"
#include "JSonFile.h"
#include "TesselTypes.h"

class CGeoActor;

class CGeoActorOperation {
public:
    CGeoActorOperation();
    explicit CGeoActorOperation(const QRN::Value& operation);

    // Opcodes 3, 4 and 5 run when their frame is entered.
    bool isOnEnterOperation() const;

    S32 mOpcode;
    U16 mArgument;
    std::vector<Glib::ustring> mClips;
};

class CGeoBillboard {
public:
    CGeoBillboard(const QRN::Value& child, Glib::ustring folder, long originX, long originY);

    void draw(CBlitBuffer& target);
    void moveTo(S32 x, S32 y);
    void moveRegTo(S32 x, S32 y);

    S32 mID;
    S32 mX, mY;  // the stored screen point
    S32 mZ;
    S32 mRegX, mRegY;
    S32 mWidth, mHeight;
    CBlitBuffer mImage;  // copies share the pixels
};

class CGeoActorFrame {
public:
    CGeoActorFrame(const QRN::Value& frame, Glib::ustring folder, CGeoActor& actor, long originX, long originY);

    void draw(CBlitBuffer& target);

    U16 mDuration;  // milliseconds
    std::vector<CGeoActorOperation> mOnEnterOperations;
    std::vector<CGeoActorOperation> mOtherOperations;
    std::vector<CGeoBillboard> mChildren;
};

struct tGeoAnimation {
    U32 first;           // first frame index
    U32 end;             // one past the last frame
    Glib::ustring next;  // the label of the animation that follows in the file
};

class CGeoActor {
public:
    typedef void (*tUpdateFunction)(CGeoActor*, int);
    typedef void (*tTriggerFunction)(CGeoActor*, int);
    typedef void (*tAnimationDoneFunction)(CGeoActor*, const Glib::ustring&);

    enum {
        kPlaying = 1,
        kSkippable = 2,
        kTriggerRan = 16,
        kAnimationEnded = 64,
    };

    CGeoActor();
    virtual ~CGeoActor();
    virtual void draw(CBlitBuffer& target);
    virtual void update(int milliseconds);
    virtual void setUpdateFunction(tUpdateFunction f);
    virtual void setTriggerFunction(tTriggerFunction f);
    virtual void setAnimationDoneFunction(tAnimationDoneFunction f);
    virtual void loadJson(Glib::ustring path);
    virtual void play();
    virtual void stop();
    virtual void rePlay();

    void executeOperations(bool otherList);
    bool isTutorialOver();
    void setSkippable(bool on);
    void setDefaultAudioPath(Glib::ustring path);
    Glib::ustring getDefaultAudioPath() const;

    // What the tests and the application read back.
    S32 getX() const { return mX; }
    S32 getY() const { return mY; }
    U32 getElapsed() const { return mElapsed; }
    U16 getCurrentFrame() const { return mCurrentFrame; }
    U32 getFlags() const { return mFlags; }
    U32 getLastAudioID() const { return mLastAudioID; }
    const std::vector<CGeoActorFrame>& getFrames() const { return mFrames; }
    const std::map<Glib::ustring, tGeoAnimation>& getAnimations() const { return mAnimationMap; }
    const std::vector<CGeoBillboard>& getImagePool() const { return mImagePool; }
    const std::vector<U32>& getPlayingAudio() const { return mPlayingAudio; }
    // The label of the current animation; "" also when it has no entry.
    Glib::ustring getCurrentAnimation() const;

private:
    friend class CGeoActorFrame;
    typedef std::map<Glib::ustring, tGeoAnimation> tAnimationMap;

    void playClips(const CGeoActorOperation& operation);

    S32 mX, mY;
    U32 mElapsed;
    tUpdateFunction mUpdateFunction;
    tTriggerFunction mTriggerFunction;
    tAnimationDoneFunction mAnimationDoneFunction;
    U32 mLastAudioID;
    std::vector<CGeoActorFrame> mFrames;
    std::vector<U32> mPlayingAudio;
    tAnimationMap mAnimationMap;
    tAnimationMap::iterator mFillingAnimation;
    std::vector<CGeoBillboard> mImagePool;
    tAnimationMap::iterator mCurrentAnimationIterator;
    U16 mCurrentFrame;
    Glib::ustring mDefaultAudioPath;
    U32 mFlags;
    Corvane::Tessel::CAudioMPI mAudio;

    CGeoActor(const CGeoActor&) = delete;
    CGeoActor& operator=(const CGeoActor&) = delete;
};
