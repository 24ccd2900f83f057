/*
 * Moves the card's backup to and from one RAM image, or a caller's buffer, with asynchronous
 * requests. Setup identifies the card, allocates the image, reads it and compares its checksum;
 * the whole-image calls do nothing while there is no image. Transfers go through Start, and
 * BackupCallback then requests a verify pass before it ends them. One record, s_arg, and one
 * buffer pointer serve them all, so the next transfer must wait for IsDone.
 */
#include "CardBackup.h"

#include <cstring>

#include "AmbrelOSl.h"
#include "Lookup2.h"
#include "Sleep.h"

namespace {
// The one handle: the transfer under way has one RAM buffer.
const u32 kBufferHandle = 1;
}  // namespace

u8* CardBackup::m_cardBackup = nullptr;
u32 CardBackup::m_cardSize = 0;
CARDBackupType CardBackup::m_backupType = 0;
u8 CardBackup::BackupType = 255;
char CardBackup::m_signature[6] = {};
char CardBackup::m_cardSig[6] = {};
u32 CardBackup::m_hash = 0;
u8* CardBackup::m_currentPos = nullptr;
u32 CardBackup::m_currentLength = 0;
CardBackupArg CardBackup::s_arg = {};
u8* CardBackup::s_transferBuffer = nullptr;

u8* CardBackup::ResolveBuffer(u32 handle) { return handle == kBufferHandle ? s_transferBuffer : nullptr; }

// Error states share 0x82000000, kStateFinished with kStateError, plus one bit for the cause;
// unlisted results get 0x82800000.
u32 CardBackup::getStateFromResult(u8 result) {
    switch (result) {
    case 0:
        return kStateSuccess;
    case 2:
        return 0x82400000u;
    case 3:
        return 0x82200000u;
    case 4:
        return 0x82100000u;
    case 5:
        return 0x82020000u;
    case 6:
        return 0x82080000u;
    case 7:
        return 0x82040000u;
    default:
        return 0x82800000u;
    }
}

u32 CardBackup::Checksum() {
    // Setup refuses images of fewer than 8 bytes, so the range is never
    // negative.
    return Lookup2::Hash(m_currentPos + kHeaderSize, m_currentLength - kHeaderSize, 0);
}

void CardBackup::Start(u8* buffer, u32 cardOffset, u32 length, bool write, bool wholeImage) {
    // The verify pass uses the same buffer again, so it must stay alive until the transfer is
    // done.
    s_transferBuffer = buffer;
    s_arg.buffer = kBufferHandle;
    s_arg.cardOffset = cardOffset;
    s_arg.length = length;
    if (wholeImage) {
        m_currentPos = buffer;
        m_currentLength = length;
    }
    s_arg.busy = 1;
    s_arg.state = kStateUnderWay | kOpStarting;
    const s32 lockId = OS_GetLockID();
    s_arg.lockId = u32(lockId);
    // Only a whole write refreshes the header. The checksum leaves out the first 8 bytes, so
    // storing signature and hash there does not alter it; it relies on m_currentPos and
    // m_currentLength set above.
    if (write && wholeImage) {
        m_hash = Checksum();
        memcpy(m_cardSig, m_signature, sizeof(m_cardSig));
        memcpy(m_cardBackup, m_signature, 4);
        memcpy(m_cardBackup + 4, &m_hash, 4);
    }
    if (lockId == OS_LOCK_ID_ERROR) {
        s_arg.state = kStateNoLock;
        s_arg.busy = 0;
        return;
    }
    // From here sleep is off and the card locked; BackupCallback undoes both, on success and on
    // error alike.
    Sleep::DisableSleep();
    CARD_LockBackup(u16(lockId));
    s_arg.state = kStateUnderWay | (write ? kOpWriting : kOpReading);
    if (BackupType > 2)
        return;
    // A read names the card first and the RAM handle second, a write the reverse. The verify pass
    // uses the write's order for both.
    if (!write)
        CARDi_RequestStreamCommand(cardOffset, s_arg.buffer, length, BackupCallback, &s_arg, TRUE, 6, 1, 0);
    else
        CARDi_RequestStreamCommand(s_arg.buffer, cardOffset, length, BackupCallback, &s_arg, TRUE,
                                   BackupType == 1 ? 7 : 8, 10, 1);
}

void CardBackup::ReadBackup() {
    if (m_cardBackup)
        Start(m_cardBackup, 0, m_cardSize, false, true);
}

void CardBackup::WriteBackup() {
    if (m_cardBackup)
        Start(m_cardBackup, 0, m_cardSize, true, true);
}

void CardBackup::ReadLength(u8* buffer, unsigned long length, unsigned long offset) {
    Start(buffer, u32(offset + kHeaderSize), u32(length), false, false);
}

void CardBackup::WriteLength(u8* buffer, unsigned long length, unsigned long offset) {
    Start(buffer, u32(offset + kHeaderSize), u32(length), true, false);
}

void CardBackup::ResetEeprom() {
    if (!m_cardBackup)
        return;
    memset(m_cardBackup, 0, m_cardSize);
    memcpy(m_cardSig, m_signature, sizeof(m_cardSig));
    WriteBackup();
}

// Runs twice for a transfer without errors: the first call finds kStateVerify clear and starts the
// verify pass, the second finishes.
void CardBackup::BackupCallback(void* arg) {
    CardBackupArg* a = static_cast<CardBackupArg*>(arg);
    const u32 s = getStateFromResult(u8(CARD_GetResultCode() & 0xFF));
    if (s & ~u32(kStateSuccess)) {
        a->state = s;
        CARD_UnlockBackup(u16(a->lockId));
        OS_ReleaseLockID(u16(a->lockId));
        a->busy = 0;
        Sleep::EnableSleep();
    } else if (a->state & kStateVerify) {
        a->busy = 0;
        // Drops kStateUnderWay and kStateVerify but keeps the operation bits: a read's 0x60000004
        // becomes 0x94000004, which includes kStateFinished and kStateSuccess.
        a->state = (a->state & 0x9FFFFFFFu) | 0x94000000u;
        CARD_UnlockBackup(u16(a->lockId));
        OS_ReleaseLockID(u16(a->lockId));
        Sleep::EnableSleep();
    } else {
        // The bit goes first: a card that completes at once calls back from
        // inside the request.
        a->state |= kStateVerify;
        CARDi_RequestStreamCommand(a->buffer, a->cardOffset, a->length, BackupCallback, a, TRUE, 9, 1, 1);
    }
}

u8* CardBackup::Setup(CARDBackupType type, const char* signature, bool) {
    m_backupType = type;
    memset(m_signature, 0, sizeof(m_signature));
    // At most 4 characters count; a shorter signature is padded with zeros.
    if (signature)
        memcpy(m_signature, signature, strnlen(signature, 4));
    s_arg.busy = 1;
    s_arg.state = kStateUnderWay | kOpIdentifying;
    const s32 lockId = OS_GetLockID();
    s_arg.lockId = u32(lockId);
    if (lockId == OS_LOCK_ID_ERROR) {
        s_arg.state = kStateNoLock;
        s_arg.busy = 0;
        return nullptr;
    }
    CARD_LockBackup(u16(lockId));
    const BOOL ok = CARD_IdentifyBackup(type);
    CARD_UnlockBackup(u16(lockId));
    s_arg.busy = 0;
    if (!ok)
        return nullptr;
    // A type above 0x1402 selects no access kind: its transfers would never
    // start, so the backup is refused.
    if (type > 0x1402)
        return nullptr;
    BackupType = type <= 0x1001 ? 0 : 1;
    const u32 size = CARD_GetBackupTotalSize();
    // The image needs room for its signature and checksum.
    if (size < kHeaderSize)
        return nullptr;
    // A repeated Setup frees the old image, so pointers returned earlier are dead from here on.
    delete[] m_cardBackup;
    m_cardSize = size;
    m_cardBackup = new u8[size]();  // cleared: a card that moves no data leaves it blank

    ReadBackup();
    // The checksum needs the complete image, so the read is waited for.
    CARD_WaitBackupAsync();

    const u32 computed = Lookup2::Hash(m_cardBackup + kHeaderSize, m_cardSize - kHeaderSize, 0);
    memcpy(m_cardSig, m_cardBackup, 4);
    m_cardSig[4] = 0;
    memcpy(&m_hash, m_cardBackup + 4, 4);
    // The signature matters only when the checksum fails: a different one reads as a first boot, a
    // matching one as damaged data. The data pointer is returned in both cases.
    if (computed != m_hash)
        s_arg.state = memcmp(m_cardSig, m_signature, 4) != 0 ? u32(kStateFirstBoot) : u32(kStateBadChecksum);
    return m_cardBackup + kHeaderSize;
}
