// Resource files: the reference-counted file cache (FileManager) with its
// typed handles (FileRef<T>), the thin reader over the port's file functions
// (File), the file-system start-up, and the resource name table through which
// resource files name other resource files by index.
#pragma once
#include "AmbrelFS.h"
#include "AmbrelTypes.h"

// ---- The reader ----------------------------------------------------------------

class File {
public:
    File();
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Every failure is fatal: a missing file ("Could not open file \"%s\""),
    // a short read, a failed seek or close.
    void Open(const char* name);
    void Read(void* buffer, u32 size);
    void SeekSet(u32 offset);
    u32 GetSize();
    void Close();

    FSFile m_file;
    bool m_bIsOpen;
};

// Opens the file, returns its size and closes it; nothing is cached.
u32 GetFileSize(const char* name);
// The file's start and end offsets, plus the base offset of its archive (0:
// this platform keeps plain files).
void GetFileRomAddrs(const char* name, u32* start, u32* end);

extern void* g_pFileTable;
void InitFileSystem();
void ShutdownFileSystem();

// ---- The cache ------------------------------------------------------------------

template <class T>
class FileRef;

// Every cached file is one heap block: a header of whole 32-byte blocks (the
// fields, the name, and the header-block count in the last byte), then the
// file's bytes, 8-byte aligned. All operations take and return the pointer to
// the file's bytes.
class FileManager {
public:
    static void Init();
    // Frees every cached file, referenced or not.
    static void Shutdown();

    // The named file, read on first use; one more reference.
    static void* Load(const char* name);
    template <class T>
    static FileRef<T> MakeRef(const char* name);
    // Find or read without a reference: kept until the next state switch
    // (preloaded) or until Shutdown (permanent).
    static void* Preload(const char* name);
    static void* LoadPermanent(const char* name);

    static void AddRef(const void* data);
    // Null and files without references are left alone; the last reference of
    // a file that is neither preloaded nor permanent frees it.
    static void Release(const void* data);
    // The name the file was loaded by; "<null>" for null.
    static const char* GetFilename(const void* data);
    // The length in bytes of a cached file; 0 for null.
    static u32 GetSize(const void* data);
    static u32 GetRefCount(const void* data);

    // Frees every unreferenced file that is not permanent.
    static void PurgePreloads();

    static u32 GetFileSize(const char* name);

    // The lookup and the read behind Load and its kin; hash is the lookup2
    // hash of the name. GetManagedFile gives null when the file is not cached.
    static void* GetManagedFile(u32 hash, const char* name);
    static void* CreateManagedFile(u32 hash, const char* name);

    // How many files the cache holds.
    static u32 GetCachedFileCount();
};

// A counted handle on a cached file, viewed as the resource record T. Copies
// count as references; an empty handle holds null.
template <class T>
class FileRef {
public:
    FileRef() : m_data(nullptr) {}
    explicit FileRef(const T* data) : m_data(data) {
        if (m_data)
            FileManager::AddRef(m_data);
    }
    FileRef(const FileRef& other) : m_data(other.m_data) {
        if (m_data)
            FileManager::AddRef(m_data);
    }
    FileRef& operator=(const FileRef& other) {
        if (other.m_data)
            FileManager::AddRef(other.m_data);
        FileManager::Release(m_data);
        m_data = other.m_data;
        return *this;
    }
    ~FileRef() { FileManager::Release(m_data); }

    const T* Get() const { return m_data; }
    const u8* Bytes() const { return reinterpret_cast<const u8*>(m_data); }
    u32 Size() const { return FileManager::GetSize(m_data); }
    const char* Name() const { return FileManager::GetFilename(m_data); }
    bool IsNull() const { return m_data == nullptr; }
    void Reset() {
        FileManager::Release(m_data);
        m_data = nullptr;
    }

private:
    friend class FileManager;
    struct Adopt {};
    FileRef(const T* data, Adopt) : m_data(data) {}

    const T* m_data;
};

template <class T>
FileRef<T> FileManager::MakeRef(const char* name) {
    return FileRef<T>(static_cast<const T*>(Load(name)), typename FileRef<T>::Adopt());
}

// ---- Resource names -----------------------------------------------------------

// Installs the table of 32-byte names (no copy); count is its number of
// entries, against which every index read from a file is checked. Screens
// pass the table itself (SetVostixFilenames(ResourcesFiles)), which counts
// its entries.
void SetVostixFilenames(const char* table, u32 count);
template <unsigned long N>
void SetVostixFilenames(const char (&table)[N][32]) {
    SetVostixFilenames(&table[0][0], static_cast<u32>(N));
}
// Entry index of the installed table; fatal with no table or an index past
// its end.
const char* GetVostixFilename(u32 index);
// The installed table's number of entries (0 without a table).
u32 GetVostixFilenameCount();
