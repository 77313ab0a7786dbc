#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// The program headers of a 64-bit ELF file, or none when it is not one.
std::vector<Elf64_Phdr> programHeaders(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    Elf64_Ehdr header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
        return {};
    }
    std::vector<Elf64_Phdr> headers(header.e_phnum);
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(headers.data()),
                 static_cast<std::streamsize>(headers.size() * sizeof(Elf64_Phdr)))) {
        return {};
    }
    return headers;
}

// The loader turns the relocated data read-only page by page, from the page in which that range begins. Should the
// range begin before the writable segment, in a page that nothing maps, the program does not start at all; a linker
// can lay a small thread-local out that way, so whether it happens depends on the sizes of everything linked.
TEST(Linking, EveryProgramAndTheLibraryTurnOnlyMappedPagesReadOnly) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    int checked = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::vector<Elf64_Phdr> headers = programHeaders(entry.path());
        for (const Elf64_Phdr& relro : headers) {
            if (relro.p_type != PT_GNU_RELRO) continue;
            ++checked;
            const bool inside = std::ranges::any_of(headers, [&](const Elf64_Phdr& load) {
                return load.p_type == PT_LOAD && (load.p_flags & PF_W) && load.p_vaddr <= relro.p_vaddr &&
                       relro.p_vaddr + relro.p_memsz <= load.p_vaddr + load.p_memsz;
            });
            EXPECT_TRUE(inside) << entry.path().filename().string() << ": the read-only-after-relocation range at 0x"
                                << std::hex << relro.p_vaddr << " lies outside its writable segment";
        }
    }
    EXPECT_GE(checked, 3) << "found neither the programs nor the library in " << folder;
}

}  // namespace
