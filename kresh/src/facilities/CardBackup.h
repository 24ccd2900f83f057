// A whole copy of the game card's backup memory in RAM, read and written (or
// parts of it) through the port's card functions asynchronously, every
// transfer verified, the image protected by a 4-character signature and a
// lookup2 checksum of everything after its first 8 bytes. All state is
// class-static. The game keeps its saves with the platform instead; on this
// console the card transfers nothing, so Setup sees a blank backup.
#pragma once
#include "AmbrelCARD.h"
#include "AmbrelTypes.h"

// The request record, also the argument handed to the callback. buffer is a
// handle of the RAM side of the transfer (the card functions take 32-bit
// addresses), resolved with CardBackup::ResolveBuffer.
struct CardBackupArg {
    u32 lockId;
    u32 busy;
    u32 state;
    u32 buffer;
    u32 cardOffset;
    u32 length;
};

class CardBackup {
public:
    enum : u32 {
        kStateFinished = 0x80000000u,
        kStateUnderWay = 0x40000000u,
        kStateVerify = 0x20000000u,
        kStateSuccess = 0x04000000u,
        kStateError = 0x02000000u,
        kStateNoLock = 0x83000000u,
        kStateFirstBoot = 0x00010000u,
        kStateBadChecksum = 0x82008000u,
        kOpStarting = 0x10,
        kOpWriting = 0x08,
        kOpReading = 0x04,
        kOpIdentifying = 0x02,
        kHeaderSize = 8,
    };

    // Identifies the backup, reads the whole image and checks it; returns the
    // user's data (image + 8), or null when no lock id could be had, the
    // backup was not identified, its type selects no access kind (above
    // 0x1402) or it holds fewer than 8 bytes. The third argument is not used.
    static u8* Setup(CARDBackupType type, const char* signature, bool);

    static void ReadBackup();
    static void WriteBackup();
    // length bytes at the user-data offset (card offset + 8).
    static void ReadLength(u8* buffer, unsigned long length, unsigned long offset);
    static void WriteLength(u8* buffer, unsigned long length, unsigned long offset);
    // Clears the image and writes it.
    static void ResetEeprom();

    static void BackupCallback(void* arg);
    static u32 getStateFromResult(u8 result);

    static u32 GetBackupState() { return s_arg.state; }
    static u32 GetLength() { return m_cardSize; }
    static bool IsSuccessful() { return (s_arg.state & kStateSuccess) != 0; }
    static bool IsFirstBoot() { return (s_arg.state & kStateFirstBoot) != 0; }
    static bool IsDone() { return s_arg.busy == 0; }
    static bool ChecksumFailed() { return false; }

    // The RAM side of the transfer a handle names; null for any other.
    static u8* ResolveBuffer(u32 handle);
    static u8* GetImage() { return m_cardBackup; }
    static const char* GetCardSignature() { return m_cardSig; }

    // Kept in 32 bits: this console's backup is 131072 bytes.
    static u8* m_cardBackup;
    static u32 m_cardSize;
    static CARDBackupType m_backupType;
    static u8 BackupType;
    static char m_signature[6];
    static char m_cardSig[6];
    static u32 m_hash;
    static u8* m_currentPos;
    static u32 m_currentLength;

private:
    static void Start(u8* buffer, u32 cardOffset, u32 length, bool write, bool wholeImage);
    static u32 Checksum();

    static CardBackupArg s_arg;
    static u8* s_transferBuffer;
};
