// Checks a module file before it is mapped. The loader maps a shared object's
// segments by the sizes its headers name; a file cut short (a copy that ran
// out of room) maps pages that have no bytes behind them, and the first
// touch of one ends the console with SIGBUS instead of a message. So every
// part the headers name must lie inside the file before dlopen sees it.
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>
#include "HostInternal.h"

namespace Host {

namespace {

// pread may hand over fewer bytes than asked, so the loop goes on until the request is filled. End
// of file counts as failure, so out is complete only when the result is true.
bool ReadAt(int fd, void* out, size_t size, U64 offset) {
    char* p = static_cast<char*>(out);
    while (size > 0) {
        ssize_t n = pread(fd, p, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<U64>(n);
    }
    return true;
}

// offset + size within length, without overflow.
bool Inside(U64 offset, U64 size, U64 length) { return offset <= length && size <= length - offset; }

// end is the offset just past the part, so a part of 8192 bytes at offset 4096 is told as ending
// at byte 12288.
std::string Cut(const std::string& path, const std::string& what, U64 end, U64 length) {
    return "module " + path + " is cut short: its " + what + " ends at byte " + std::to_string(end) +
           " but the file has " + std::to_string(length) + " bytes";
}

}  // namespace

// Goes from the ELF header to the program headers and then the section headers, since each step
// relies on fields the one before has checked. The first fault ends it, and error is written only
// when the result is false.
bool CheckModuleFile(const std::string& path, std::string& error) {
    // O_NONBLOCK keeps a FIFO with no writer from holding up the open; the regular-file test below
    // then refuses it.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot load module " + path + ": " + strerror(errno);
        return false;
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "cannot load module " + path + ": not a regular file";
        return false;
    }
    const U64 length = static_cast<U64>(st.st_size);
    Elf64_Ehdr eh;
    if (length < sizeof eh || !ReadAt(fd, &eh, sizeof eh, 0) || memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) {
        error = "cannot load module " + path + ": not a shared object (" + std::to_string(length) + " bytes)";
        return false;
    }
    // The later fields are read straight into Elf64 structures, so class and byte order must be
    // settled before any count or offset is used.
    if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_ident[EI_DATA] != ELFDATA2LSB) {
        error = "cannot load module " + path + ": not a 64-bit little-endian shared object";
        return false;
    }
    if (eh.e_phnum > 0) {
        // Entries are stepped by the size the file gives but read as a whole Elf64_Phdr. A larger
        // step is fine; a smaller one would let the last read run past the table checked below.
        if (eh.e_phentsize < sizeof(Elf64_Phdr)) {
            error = "cannot load module " + path + ": bad program header size";
            return false;
        }
        const U64 table = static_cast<U64>(eh.e_phnum) * eh.e_phentsize;
        if (!Inside(eh.e_phoff, table, length)) {
            error = Cut(path, "program header table", eh.e_phoff + table, length);
            return false;
        }
        for (unsigned i = 0; i < eh.e_phnum; ++i) {
            Elf64_Phdr ph;
            if (!ReadAt(fd, &ph, sizeof ph, eh.e_phoff + static_cast<U64>(i) * eh.e_phentsize)) {
                error = "cannot load module " + path + ": cannot read its program headers";
                return false;
            }
            // Only p_filesz must be backed by the file; memory beyond it, up to p_memsz, is
            // zero-filled. With offset 8192, p_filesz 768 and a file of 8704 bytes, 512 bytes
            // remain, so the segment is refused as ending at byte 8960.
            if (ph.p_filesz > 0 && !Inside(ph.p_offset, ph.p_filesz, length)) {
                error = Cut(path, "segment " + std::to_string(i), ph.p_offset + ph.p_filesz, length);
                return false;
            }
        }
    }
    // Linkers commonly put this table near the end of the file, so a short copy can show here even
    // when its segments are whole.
    if (eh.e_shnum > 0) {
        if (eh.e_shentsize < sizeof(Elf64_Shdr)) {
            error = "cannot load module " + path + ": bad section header size";
            return false;
        }
        const U64 table = static_cast<U64>(eh.e_shnum) * eh.e_shentsize;
        if (!Inside(eh.e_shoff, table, length)) {
            error = Cut(path, "section header table", eh.e_shoff + table, length);
            return false;
        }
        for (unsigned i = 0; i < eh.e_shnum; ++i) {
            Elf64_Shdr sh;
            if (!ReadAt(fd, &sh, sizeof sh, eh.e_shoff + static_cast<U64>(i) * eh.e_shentsize)) {
                error = "cannot load module " + path + ": cannot read its section headers";
                return false;
            }
            // SHT_NOBITS sections such as .bss state a size but take no bytes in the file.
            if (sh.sh_type != SHT_NOBITS && sh.sh_size > 0 && !Inside(sh.sh_offset, sh.sh_size, length)) {
                error = Cut(path, "section " + std::to_string(i), sh.sh_offset + sh.sh_size, length);
                return false;
            }
        }
    }
    return true;
}

}  // namespace Host
