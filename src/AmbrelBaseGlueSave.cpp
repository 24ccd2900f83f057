// Save files: the payload followed by its 4-byte little-endian check value,
// written atomically and read back to verify.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "AmbrelBaseGlue.h"
#include "AtomicFile.h"
#include "LittleEndian.h"
#include "QRN.h"
#include "SystemData.h"

namespace {

const mode_t kFolderMode = 0775;

struct CrcTable {
    u32 entry[256];
    CrcTable() {
        for (u32 i = 0; i < 256; ++i) {
            u32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entry[i] = c;
        }
    }
};

void PutLE32(u8* out, u32 v) {
    out[0] = static_cast<u8>(v);
    out[1] = static_cast<u8>(v >> 8);
    out[2] = static_cast<u8>(v >> 16);
    out[3] = static_cast<u8>(v >> 24);
}

// The length of an open file, or -1.
long FileLength(FILE* f) {
    if (fseek(f, 0, SEEK_END) != 0)
        return -1;
    long length = ftell(f);
    if (fseek(f, 0, SEEK_SET) != 0)
        return -1;
    return length;
}

// Save files this run must not write: one that is there but could not be
// read, or a damaged one that could not be moved aside. Writing the first
// save over either would destroy the only copy of the player's progress.
std::set<std::string> s_heldSaves;

// Opens a save file for reading, only when it is a regular file: a pipe in
// its place would block the start-up for ever, a folder reads as nothing.
// Anything else counts as no file (null, with notRegular set). Any other
// failure leaves errno as open(2) set it.
FILE* OpenSaveFile(const char* path, bool* notRegular) {
    *notRegular = false;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *notRegular = true;
        close(fd);
        errno = 0;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f)
        close(fd);
    return f;
}

// The player a save path belongs to, for the messages: the number after its
// last "_".
std::string PlayerOf(const char* path) {
    const char* underscore = strrchr(path, '_');
    return underscore ? std::string(underscore + 1) : std::string("?");
}

// A save that is there but cannot be read: the run goes on with a first save
// in memory and writes nothing over the file.
void HoldUnreadable(const char* path, const char* why) {
    s_heldSaves.insert(path);
    printf("Save file %s cannot be read (%s): it stays as it is, and this run saves nothing for player %s\n", path, why,
           PlayerOf(path).c_str());
    fflush(stdout);
}

// Why a save could not be written, for standard error.
std::string WriteFailure(const char* path, int error) {
    struct stat st;
    if (error == EISDIR && stat(path, &st) == 0 && !S_ISDIR(st.st_mode))
        return "not a regular file";
    return strerror(error ? error : EIO);
}

// An existing folder is not an error; any other failure shows when the file
// is opened.
void MakeFolder(const std::string& path) { mkdir(path.c_str(), kFolderMode); }

std::string UserDataPath() {
    U32 player = QRN::CSystem().GetCurrentPlayerID();
    std::string folder = CSystemData::GetDataProfileGamePath(player).raw();
    MakeFolder(folder);
    return folder + QRN_USER_FILENAME + "_" + std::to_string(player);
}

std::string GlobalDataPath() {
    std::string folder = CSystemData::GetDataGamePath().raw();
    // Kept: the parent is the folder less its last four characters, not the
    // path up to its previous separator: the platform's game-data path always
    // ends in a three-letter folder and a separator (SystemData.h), and the
    // title-wide file has lived in that folder since the first save.
    if (folder.size() > 4)
        MakeFolder(folder.substr(0, folder.size() - 4));
    MakeFolder(folder);
    return folder + QRN_GLOBAL_FILENAME;
}

// Step 5 of a save (SaveQRNData): the file as it now is on disk must hold
// size payload bytes whose check value is the stored one and the one computed
// before writing.
int VerifySaved(u32 size, u32 expected, const char* path) {
    bool notRegular = false;
    FILE* f = OpenSaveFile(path, &notRegular);
    if (!f)
        return kQRNDataBad;
    int result = kQRNDataBad;
    u8* buffer = nullptr;
    long length = FileLength(f);
    if (length >= 4 && static_cast<unsigned long>(length - 4) == size) {
        buffer = static_cast<u8*>(malloc(size ? size : 1));
        u8 stored[4];
        if (buffer && fread(buffer, 1, size, f) == size && fread(stored, 1, 4, f) == 4) {
            u32 storedValue = ReadLE32(stored);
            if (QRN_CheckValue(buffer, size) == storedValue && storedValue == expected)
                result = kQRNDataOk;
        }
    }
    free(buffer);
    fclose(f);
    return result;
}

}  // namespace

u32 QRN_CheckValue(const void* data, u32 size) {
    static const CrcTable table;
    const u8* bytes = static_cast<const u8*>(data);
    u32 crc = 0;
    for (u32 i = 0; i < size; ++i)
        crc = table.entry[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Kept: the five steps in this order and their results (0 written and
// verified, 1 not written, 2 the read-back failed): every save file ever
// written is the payload followed by the check value of step 1, and a
// failed close (step 4) leaves the old file in place, which only the
// read-back of step 5 notices in the result. The game ignores the result;
// standard error tells whoever reads the console's output.
int AmbrelBaseGlue::SaveQRNData(void* data, u32 size, const char* path) {
    // A held file was reported once, when it was found.
    if (s_heldSaves.count(path))
        return kQRNDataNoFile;
    // 1. The check value of the payload (0 for an empty one).
    u32 check = size ? QRN_CheckValue(data, size) : 0;
    // 2. A new file beside the old one.
    // The game goes on whatever happens here; the one who reads the
    // console's output is told, and the file that was there stays.
    FILE* f = fopenAtomic(path, "wb");
    if (!f) {
        fprintf(stderr, "Cannot write the save file %s: %s\n", path, WriteFailure(path, errno).c_str());
        return kQRNDataNoFile;
    }
    // 3. The payload, then the check value.
    u8 trailer[4];
    PutLE32(trailer, check);
    if (fwrite(data, 1, size, f) != size || fwrite(trailer, 1, 4, f) != 4) {
        int error = errno;
        fcloseAtomic(f);
        fprintf(stderr, "Cannot write the save file %s: %s; the old file stays\n", path, strerror(error ? error : EIO));
        return kQRNDataNoFile;
    }
    // 4. Flushed and put in place of the old file. A failed close leaves the
    // old file in place; the read-back then tells whether what is on disk is
    // this save.
    errno = 0;
    const int flushError = fflush(f) != 0 ? errno : 0;
    if (fcloseAtomic(f) != 0)
        fprintf(stderr, "Cannot put the save file %s in place: %s; the old file stays\n", path,
                strerror(flushError ? flushError : errno));
    // 5. Read back and checked.
    return VerifySaved(size, check, path);
}

// Only a missing file is no save. A file that is there but cannot be opened
// (no permission, an I/O error) or read is held: the game is told there is
// no file, so it goes on with a first save, which is never written over it.
// Something that is not a file at all counts as no save; the first save then
// fails to replace it and says so.
int AmbrelBaseGlue::LoadQRNData(void* data, u32 size, u32* read, const char* path) {
    *read = 0;
    bool notRegular = false;
    FILE* f = OpenSaveFile(path, &notRegular);
    if (notRegular)
        printf("Save file %s is not a regular file: read as no save\n", path);
    if (!f) {
        if (!notRegular && errno != ENOENT)
            HoldUnreadable(path, strerror(errno));
        return kQRNDataNoFile;
    }
    int result = kQRNDataBad;
    long length = FileLength(f);
    if (length < 0) {
        const int error = errno;
        fclose(f);
        HoldUnreadable(path, strerror(error ? error : EIO));
        return kQRNDataNoFile;
    }
    if (length >= 4 && static_cast<unsigned long>(length - 4) == size) {
        *read = static_cast<u32>(fread(data, 1, size, f));
        u8 stored[4];
        if (*read == size && fread(stored, 1, 4, f) == 4 && ReadLE32(stored) == QRN_CheckValue(data, size))
            result = kQRNDataOk;
    }
    // A read the disk refused says nothing about the file's bytes.
    if (ferror(f)) {
        const int error = errno;
        fclose(f);
        *read = 0;
        HoldUnreadable(path, strerror(error ? error : EIO));
        return kQRNDataNoFile;
    }
    fclose(f);
    return result;
}

void AmbrelBaseGlue::KeepBadQRNData(u32 size, const char* path) {
    bool notRegular = false;
    FILE* f = OpenSaveFile(path, &notRegular);
    if (!f) {
        if (!notRegular && errno != ENOENT)
            HoldUnreadable(path, strerror(errno));
        return;  // else nothing there to lose
    }
    char why[96];
    long length = FileLength(f);
    if (length < 0 || static_cast<unsigned long>(length) != size + 4ul) {
        snprintf(why, sizeof why, "%ld bytes, not %lu", length, static_cast<unsigned long>(size) + 4ul);
    } else {
        u8* buffer = static_cast<u8*>(malloc(size ? size : 1));
        u8 stored[4];
        if (buffer && fread(buffer, 1, size, f) == size && fread(stored, 1, 4, f) == 4)
            snprintf(why, sizeof why, "check value 0x%08X stored, 0x%08X computed", ReadLE32(stored),
                     QRN_CheckValue(buffer, size));
        else
            snprintf(why, sizeof why, "cannot be read whole");
        free(buffer);
    }
    fclose(f);
    // A copy kept aside by an earlier run stays (it may hold the real
    // progress): this one takes the next free name.
    std::string kept;
    if (KeepFileAside(path, kept) == 0) {
        printf("Save file %s refused (%s): kept as %s\n", path, why, kept.c_str());
    } else {
        // The damaged bytes are the only copy there is: they stay where they
        // are, and no first save takes their place.
        const int error = errno;
        s_heldSaves.insert(path);
        printf(
            "Save file %s refused (%s): cannot keep it as %s: %s; it stays as it is, and this run saves nothing "
            "for player %s\n",
            path, why, kept.c_str(), strerror(error), PlayerOf(path).c_str());
    }
    fflush(stdout);
}

void AmbrelBaseGlue::KeepBadQRNUserData(u32 size) {
    if (!IsGuestUser())
        KeepBadQRNData(size, UserDataPath().c_str());
}

int AmbrelBaseGlue::SaveQRNUserData(void* data, u32 size) {
    if (IsGuestUser())
        return kQRNDataOk;
    return SaveQRNData(data, size, UserDataPath().c_str());
}

int AmbrelBaseGlue::LoadQRNUserData(void* data, u32 size, u32* read) {
    if (IsGuestUser()) {
        *read = 0;
        return kQRNDataNoFile;
    }
    return LoadQRNData(data, size, read, UserDataPath().c_str());
}

int AmbrelBaseGlue::SaveQRNGlobalData(void* data, u32 size) {
    return SaveQRNData(data, size, GlobalDataPath().c_str());
}

int AmbrelBaseGlue::LoadQRNGlobalData(void* data, u32 size, u32* read) {
    return LoadQRNData(data, size, read, GlobalDataPath().c_str());
}
