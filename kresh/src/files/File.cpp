/*
 * Reads files through a checked reader and keeps whole files in a reference-counted cache. The
 * cache is a hash table of 64 buckets whose links each point at one heap block, holding a header
 * with the name, then the file's bytes. Callers hold the address of those bytes, and BlockOf steps
 * back from it to the header. A load hashes the name, searches its bucket and reads the file on a
 * miss; Release, PurgePreloads and Shutdown free blocks. FileManager::Init must run before the
 * first load, and nothing here locks the table.
 */
#include "File.h"

#include <cstring>
#include <new>

#include "CardPullout.h"
#include "IntrusiveList.h"
#include "Lookup2.h"
#include "Memory.h"
#include "Panic.h"

namespace {

const char kFilePath[] = "kresh/src/File.cpp";

// ---- Cache block layout ----------------------------------------------------------
//
// The header keeps the handheld's field layout: bytes 0-7 are where its two
// 32-bit bucket links were; they stay zero, because on this host the links
// are pointers and live in a node beside the block (Link below).
const u32 kHashAt = 8;
// A block starts with 0 references; Load adds the first, while Preload and LoadPermanent set a
// flag instead.
const u32 kRefsAt = 12;
const u32 kSizeAt = 16;
const u32 kHeaderBlocksAt = 20;
const u32 kFlagsAt = 21;
const u32 kNameAt = 24;
const u32 kBlockBytes = 32;

const u8 kPreloaded = 1;
const u8 kPermanent = 2;

const u32 kBucketCount = 64;

u32 Get32(const u8* p) {
    u32 v;
    std::memcpy(&v, p, 4);
    return v;
}
void Put32(u8* p, u32 v) { std::memcpy(p, &v, 4); }

struct Link {
    Link* next;
    Link* prev;
    u8* block;
};

typedef IntrusiveList<Link, &Link::next, &Link::prev> Bucket;

Bucket g_hashTable[kBucketCount];

// The byte just before the data holds the number of 32-byte header blocks, so the header is found
// without a search. data must be a pointer the cache gave out: any other address makes p[-1] an
// arbitrary count.
u8* BlockOf(const void* data) {
    const u8* p = static_cast<const u8*>(data);
    return const_cast<u8*>(p - kBlockBytes * p[-1]);
}
u8* DataOf(u8* block) { return block + kBlockBytes * block[kHeaderBlocksAt]; }
const char* NameOf(const u8* block) { return reinterpret_cast<const char*>(block + kNameAt); }

u32 HashName(const char* name) { return Lookup2::Hash(name, static_cast<u32>(std::strlen(name)), 0); }

// The stored hash is compared first, so strcmp runs only on a full 32-bit match and two names with
// equal hashes are still told apart.
Link* FindLink(u32 hash, const char* name) {
    for (Link* l = g_hashTable[hash & (kBucketCount - 1)].head; l; l = l->next)
        if (Get32(l->block + kHashAt) == hash && std::strcmp(NameOf(l->block), name) == 0)
            return l;
    return nullptr;
}

// Finds the link by the block's address; the hash kept in the header names the bucket to search.
Link* LinkOf(const u8* block) {
    for (Link* l = g_hashTable[Get32(block + kHashAt) & (kBucketCount - 1)].head; l; l = l->next)
        if (l->block == block)
            return l;
    return nullptr;
}

void Append(Link* link) { g_hashTable[Get32(link->block + kHashAt) & (kBucketCount - 1)].Append(link); }

// The link is taken out before the block is deleted, because the bucket is worked out from the
// hash inside the block.
void FreeLink(Link* link) {
    g_hashTable[Get32(link->block + kHashAt) & (kBucketCount - 1)].Remove(link);
    delete[] link->block;
    delete link;
}

void* FindOrRead(const char* name) {
    const u32 hash = HashName(name);
    void* data = FileManager::GetManagedFile(hash, name);
    return data ? data : FileManager::CreateManagedFile(hash, name);
}

const char* g_filenames = nullptr;
u32 g_filenameCount = 0;

}  // namespace

// The data root belongs to the application shell, which defines it. Engine
// programs without the shell (the engine's tests) get this empty root, so
// names are opened as given.
__attribute__((weak)) char g_pathprefix[512];

// ---- File -------------------------------------------------------------------------

File::File() : m_bIsOpen(false) { FS_InitFile(&m_file); }

File::~File() { Close(); }

// Closes a file still open from an earlier call, so one File can be used for several files in
// turn.
void File::Open(const char* name) {
    CardPullout::Check();
    Close();
    if (!FS_OpenFile(&m_file, name))
        Panicf("Could not open file \"%s\"", name);
    m_bIsOpen = true;
}

void File::Read(void* buffer, u32 size) {
    CardPullout::Check();
    PanicUnless(m_bIsOpen, kFilePath, 84, "m_bIsOpen");
    // A short count is as fatal as a failed read, so callers never see a partly filled buffer.
    // CardPullout::Check gets its turn before the general message.
    if (FS_ReadFile(&m_file, buffer, static_cast<s32>(size)) != static_cast<s32>(size)) {
        CardPullout::Check();
        Panic("Error reading file");
    }
}

void File::SeekSet(u32 offset) {
    PanicUnless(m_bIsOpen, kFilePath, 95, "m_bIsOpen");
    if (!FS_SeekFile(&m_file, static_cast<s32>(offset), FS_SEEK_SET)) {
        CardPullout::Check();
        Panic("Error seeking file");
    }
}

u32 File::GetSize() {
    PanicUnless(m_bIsOpen, kFilePath, 104, "m_bIsOpen");
    return m_file.endOffset - m_file.startOffset;
}

// Does nothing on a closed file, so the destructor may follow an explicit Close.
void File::Close() {
    if (!m_bIsOpen)
        return;
    if (!FS_CloseFile(&m_file)) {
        CardPullout::Check();
        Panic("Error closing file");
    }
    m_bIsOpen = false;
}

u32 GetFileSize(const char* name) {
    File f;
    f.Open(name);
    const u32 size = f.GetSize();
    f.Close();
    return size;
}

void GetFileRomAddrs(const char* name, u32* start, u32* end) {
    FSFile file;
    FS_InitFile(&file);
    if (!FS_OpenFile(&file, name))
        Panicf("Could not open file \"%s\"", name);
    const u32 archiveBase = 0;
    *start = file.startOffset + archiveBase;
    *end = file.endOffset + archiveBase;
    FS_CloseFile(&file);
}

void* g_pFileTable = nullptr;

void InitFileSystem() {
    FS_Init(3);
    // The first call, without a buffer, gives the number of bytes the table needs; the second
    // loads it into a buffer of that size and must not report more.
    const u32 tableSize = FS_TryLoadTable(nullptr, 0);
    g_pFileTable = Memory::Alloc(tableSize);
    Memory::SetPtrDescription(g_pFileTable, "OS File table");
    PanicUnless(FS_TryLoadTable(g_pFileTable, tableSize) <= tableSize, kFilePath, 153,
                "FS_LoadTable(g_pFileTable, tableSize)");
}

void ShutdownFileSystem() {
    Memory::Free(g_pFileTable);
    g_pFileTable = nullptr;
}

// ---- FileManager -------------------------------------------------------------------

void FileManager::Init() {
    for (Bucket& b : g_hashTable)
        b.head = b.tail = nullptr;
}

// FreeLink takes the head out of its bucket, so each turn sees the next link until none is left.
// Pointers and FileRefs still held are dangling afterwards.
void FileManager::Shutdown() {
    for (Bucket& b : g_hashTable)
        while (b.head)
            FreeLink(b.head);
}

// hash must be HashName(name): another value searches the wrong bucket or fails the comparison,
// and the file seems not to be cached.
void* FileManager::GetManagedFile(u32 hash, const char* name) {
    Link* l = FindLink(hash, name);
    return l ? DataOf(l->block) : nullptr;
}

// Does not look for an existing copy, so calling it for a cached name would add a second block;
// FindOrRead looks first.
void* FileManager::CreateManagedFile(u32 hash, const char* name) {
    File f;
    f.Open(name);
    const u32 size = f.GetSize();
    const size_t nameLength = std::strlen(name);
    // The header needs 24 bytes of fields, the name, its NUL and the count byte: nameLength + 26,
    // rounded up to 32-byte blocks by adding 31 more. A 6-letter name gives 63 >> 5 = 1 block,
    // with the NUL at byte 30 and the count at 31; 7 letters give 2 blocks.
    const size_t headerBlocks = (nameLength + 57) >> 5;
    // A name too long for the count byte cannot come from any data file.
    PanicUnless(headerBlocks <= 255, kFilePath, 183, "headerBlocks <= 255");
    u8* block = new u8[headerBlocks * kBlockBytes + size];
    std::memset(block, 0, headerBlocks * kBlockBytes);
    Put32(block + kHashAt, hash);
    Put32(block + kRefsAt, 0);
    Put32(block + kSizeAt, size);
    block[kHeaderBlocksAt] = static_cast<u8>(headerBlocks);
    block[kFlagsAt] = 0;
    std::memcpy(block + kNameAt, name, nameLength + 1);
    u8* data = block + headerBlocks * kBlockBytes;
    // The count is stored twice: DataOf reads it from the start of the block, BlockOf from the
    // byte before the data.
    data[-1] = static_cast<u8>(headerBlocks);
    f.Read(data, size);
    f.Close();
    Link* link = new Link;
    link->block = block;
    Append(link);
    return data;
}

// Each call adds a reference, on a hit as well as on a miss, and needs its own Release.
void* FileManager::Load(const char* name) {
    void* data = FindOrRead(name);
    AddRef(data);
    return data;
}

void* FileManager::Preload(const char* name) {
    void* data = FindOrRead(name);
    BlockOf(data)[kFlagsAt] |= kPreloaded;
    return data;
}

void* FileManager::LoadPermanent(const char* name) {
    void* data = FindOrRead(name);
    BlockOf(data)[kFlagsAt] |= kPermanent;
    return data;
}

void FileManager::AddRef(const void* data) {
    PanicUnless(data != nullptr, kFilePath, 226, "data != NULL");
    u8* block = BlockOf(data);
    Put32(block + kRefsAt, Get32(block + kRefsAt) + 1);
}

void FileManager::Release(const void* data) {
    if (!data)
        return;
    u8* block = BlockOf(data);
    const u32 refs = Get32(block + kRefsAt);
    if (refs == 0)
        return;
    // The count drops even for flagged files. One that is preloaded or permanent stays cached at 0
    // references, and further calls then return above without wrapping the count.
    Put32(block + kRefsAt, refs - 1);
    if (refs == 1 && (block[kFlagsAt] & (kPreloaded | kPermanent)) == 0)
        if (Link* l = LinkOf(block))
            FreeLink(l);
}

// The name lies in the cache block, so the pointer is valid only as long as the file stays cached.
const char* FileManager::GetFilename(const void* data) { return data ? NameOf(BlockOf(data)) : "<null>"; }

u32 FileManager::GetSize(const void* data) { return data ? Get32(BlockOf(data) + kSizeAt) : 0; }

u32 FileManager::GetRefCount(const void* data) { return data ? Get32(BlockOf(data) + kRefsAt) : 0; }

void FileManager::PurgePreloads() {
    for (Bucket& b : g_hashTable) {
        Link* l = b.head;
        while (l) {
            // Read before FreeLink, which deletes l.
            Link* next = l->next;
            // A file that is still referenced survives the purge and keeps its preloaded flag, so
            // its last Release does not free it; a later purge does.
            if (Get32(l->block + kRefsAt) == 0 && (l->block[kFlagsAt] & kPermanent) == 0)
                FreeLink(l);
            l = next;
        }
    }
}

u32 FileManager::GetFileSize(const char* name) { return ::GetFileSize(name); }

u32 FileManager::GetCachedFileCount() {
    u32 n = 0;
    for (const Bucket& b : g_hashTable)
        for (const Link* l = b.head; l; l = l->next)
            ++n;
    return n;
}

// ---- Resource names ----------------------------------------------------------------

void SetVostixFilenames(const char* table, u32 count) {
    g_filenames = table;
    g_filenameCount = table ? count : 0;
}

const char* GetVostixFilename(u32 index) {
    PanicUnless(g_filenames != nullptr, kFilePath, 281, "g_filenames != NULL");
    // Indexes come from data files: one past the table must not read beyond it.
    if (index >= g_filenameCount)
        Panicf("Resource name index %u is past the end of the name table (%u names)", index, g_filenameCount);
    // Each name takes 32 bytes, so index 3 starts at byte 96.
    return g_filenames + 32 * index;
}

u32 GetVostixFilenameCount() { return g_filenames ? g_filenameCount : 0; }
