// The failing disk, the confinement and the notes of syncs. Each replaced call asks whether it changes something
// outside the confinement, whether it touches the failing disk's folder and what that disk allows, and then hands on to
// the next definition: a sanitizer's interceptor when the program has one, and otherwise the C library's own.

#include "tests/support/Disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The sanitizers' interceptors, where they exist; a weak reference to one that does not is null.
#define DISK_INTERCEPTOR(name) extern "C" __attribute__((weak)) decltype(::name) __interceptor_##name
DISK_INTERCEPTOR(open);
DISK_INTERCEPTOR(open64);
DISK_INTERCEPTOR(openat);
DISK_INTERCEPTOR(openat64);
DISK_INTERCEPTOR(creat);
DISK_INTERCEPTOR(creat64);
DISK_INTERCEPTOR(fopen);
DISK_INTERCEPTOR(fopen64);
DISK_INTERCEPTOR(freopen);
DISK_INTERCEPTOR(freopen64);
DISK_INTERCEPTOR(mkstemp);
DISK_INTERCEPTOR(mkstemp64);
DISK_INTERCEPTOR(mkostemp);
DISK_INTERCEPTOR(mkostemp64);
DISK_INTERCEPTOR(mkdir);
DISK_INTERCEPTOR(mkdirat);
DISK_INTERCEPTOR(rename);
DISK_INTERCEPTOR(renameat);
DISK_INTERCEPTOR(link);
DISK_INTERCEPTOR(linkat);
DISK_INTERCEPTOR(symlink);
DISK_INTERCEPTOR(symlinkat);
DISK_INTERCEPTOR(unlink);
DISK_INTERCEPTOR(unlinkat);
DISK_INTERCEPTOR(remove);
DISK_INTERCEPTOR(rmdir);
DISK_INTERCEPTOR(truncate);
DISK_INTERCEPTOR(ftruncate);
DISK_INTERCEPTOR(write);
DISK_INTERCEPTOR(pwrite);
DISK_INTERCEPTOR(pwrite64);
DISK_INTERCEPTOR(writev);
DISK_INTERCEPTOR(pwritev);
DISK_INTERCEPTOR(fallocate);
DISK_INTERCEPTOR(posix_fallocate);
DISK_INTERCEPTOR(statvfs);
DISK_INTERCEPTOR(statvfs64);
DISK_INTERCEPTOR(fsync);
DISK_INTERCEPTOR(fdatasync);

namespace support::disk {
namespace {

enum class Fault { None, Full, ReadOnly };

/// The folders are written before `fault` is set, and read only while it is: the folder as the test named it, and
/// its canonical path, which an open file's path begins with.
std::atomic<Fault> fault{Fault::None};
std::string folder, canonicalFolder;
std::mutex mutex;
/// What may still be written: bytes on a full disk, calls on one that turns read-only.
std::int64_t allowance = 0;
std::atomic<int> refused{0};

/// Whether the process is confined, and the folders that it may change then, each as named and as canonical, ending
/// in '/'. The folders are kept under `mutex`.
std::atomic<bool> confined{false};
std::vector<std::string> confinement;
/// What the confinement refused, under `mutex`. A runaway writer is noted only so often.
std::vector<std::string> outside;
constexpr size_t kMostNoted = 1000;

/// Whether syncs are noted, and below which folders (as named and canonical, under `mutex`), and the syncs noted.
std::atomic<bool> notingSyncs{false};
std::vector<std::string> syncFolders;
std::vector<Sync> synced;

template <class Function>
Function next(Function interceptor, const char* name) {
    return interceptor ? interceptor : reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
#define NEXT(name)                                                                         \
    ([] {                                                                                  \
        static const auto function = next<decltype(&::name)>(__interceptor_##name, #name); \
        return function;                                                                   \
    }())

std::string pathOf(int directory, const char* name) {
    if (!name) return "";
    if (name[0] == '/') return name;
    char base[4096];
    ssize_t length = 0;
    if (directory == AT_FDCWD) {
        if (!getcwd(base, sizeof base)) return name;
        length = static_cast<ssize_t>(std::char_traits<char>::length(base));
    } else {
        length = readlink(("/proc/self/fd/" + std::to_string(directory)).c_str(), base, sizeof base);
        if (length < 0) return name;
    }
    return std::string(base, static_cast<size_t>(length)) + "/" + name;
}

std::string pathOf(int file) {
    char path[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path, sizeof path);
    return length < 0 ? "" : std::string(path, static_cast<size_t>(length));
}

bool isBelowFolder(const std::string& path) {
    const std::string asFolder = path + "/";
    return asFolder.starts_with(folder) || asFolder.starts_with(canonicalFolder);
}

std::string asFolder(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().string();
    return text.ends_with('/') ? text : text + '/';
}

/// A folder as named and as canonical, each ending in '/'.
std::vector<std::string> bothNamesOf(const std::filesystem::path& folder) {
    std::error_code ignored;
    return {asFolder(std::filesystem::absolute(folder, ignored)),
            asFolder(std::filesystem::weakly_canonical(folder, ignored))};
}

/// Whether `path` is one of `folders`, as `bothNamesOf` gives them, or lies below one.
bool isWithin(const std::string& path, const std::vector<std::string>& folders) {
    const std::string named = path + "/";
    return std::ranges::any_of(folders, [&](const std::string& below) { return named.starts_with(below); });
}

/// Whether a confined process may change `path`: it is below one of the folders, or no file of the disk. Under
/// `mutex`.
bool isWithinConfinement(const std::string& path) {
    if (path.empty() || path.starts_with("/dev/") || path.starts_with("/proc/")) return true;
    std::error_code unresolved;
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    std::filesystem::path resolved = std::filesystem::weakly_canonical(normal, unresolved);
    if (unresolved) resolved = normal;
    return std::ranges::any_of(confinement, [&](const std::string& allowed) {
        return asFolder(normal).starts_with(allowed) && asFolder(resolved).starts_with(allowed);
    });
}

/// Whether the threads that change files below a folder are noted, the folder as named and as canonical, ending in
/// '/', and the threads, under `mutex`.
std::atomic<bool> watched{false};
std::vector<std::string> watchedFolder;
std::vector<std::thread::id> writerThreads;

/// Notes the calling thread when `path` is below the watched folder.
void noteWriter(const std::string& path) {
    if (!watched.load() || path.empty()) return;
    const std::lock_guard lock(mutex);
    if (!isWithin(path, watchedFolder)) return;
    if (std::ranges::find(writerThreads, std::this_thread::get_id()) == writerThreads.end()) {
        writerThreads.push_back(std::this_thread::get_id());
    }
}

/// EACCES for a call of a confined process that changes `path` outside, which it notes.
int confinementRefusal(const std::string& path) {
    if (!confined.load()) return 0;
    const std::lock_guard lock(mutex);
    if (isWithinConfinement(path)) return 0;
    if (outside.size() < kMostNoted) outside.push_back(path);
    return EACCES;
}

/// The same for a call that changes an open file. Only a regular file is one of the disk's, and the standard streams
/// belong to whoever runs the program.
int confinementRefusal(int file) {
    struct stat status;
    if (!confined.load() || file <= STDERR_FILENO || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    return confinementRefusal(pathOf(file));
}

/// Whether a call that changes `path` must fail on the failing disk, and with what. It counts the call on a disk that
/// turns read-only.
int diskRefusal(const std::string& path) {
    const Fault now = fault.load();
    if (now == Fault::None || !isBelowFolder(path)) return 0;
    const std::lock_guard lock(mutex);
    if (now == Fault::ReadOnly && allowance-- <= 0) return EROFS;
    return 0;
}

/// Whether a call that changes `path` must fail, and with what.
int refusal(const std::string& path) {
    noteWriter(path);
    if (const int error = confinementRefusal(path)) return error;
    return diskRefusal(path);
}

/// As `refusal`, but a full disk also refuses what needs room of its own, such as a folder.
int refusalOfRoom(const std::string& path) {
    if (const int error = refusal(path)) return error;
    if (fault.load() != Fault::Full || !isBelowFolder(path)) return 0;
    const std::lock_guard lock(mutex);
    return allowance > 0 ? 0 : ENOSPC;
}

template <class Result>
Result fail(int error, Result failure) {
    if (error != EACCES) refused.fetch_add(1);
    errno = error;
    return failure;
}

bool changes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

bool changes(const char* mode) {
    return mode && std::string_view(mode).find_first_of("wa+") != std::string_view::npos;
}

/// How many of `count` bytes at `offset` may be written to `file`, or the error that refuses them all. Bytes that
/// only overwrite what the file holds need no room. An offset of -1 is the file's own position.
ssize_t room(int file, off_t offset, size_t count, int& error) {
    if (watched.load()) noteWriter(pathOf(file));
    if ((error = confinementRefusal(file))) return 0;
    const Fault now = fault.load();
    if (now == Fault::None) return static_cast<ssize_t>(count);
    const std::string path = pathOf(file);
    if (!isBelowFolder(path)) return static_cast<ssize_t>(count);
    if ((error = diskRefusal(path))) return 0;
    if (now != Fault::Full) return static_cast<ssize_t>(count);

    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return static_cast<ssize_t>(count);
    if (offset < 0) offset = (fcntl(file, F_GETFL) & O_APPEND) ? status.st_size : lseek(file, 0, SEEK_CUR);
    const std::int64_t end = static_cast<std::int64_t>(offset) + static_cast<std::int64_t>(count);
    const std::int64_t growth = std::max<std::int64_t>(0, end - std::max<std::int64_t>(offset, status.st_size));
    const std::lock_guard lock(mutex);
    const std::int64_t granted = std::min(growth, allowance);
    allowance -= granted;
    const std::int64_t allowed = static_cast<std::int64_t>(count) - (growth - granted);
    if (allowed <= 0 && count > 0) error = ENOSPC;
    return static_cast<ssize_t>(std::max<std::int64_t>(0, allowed));
}

void arm(Fault kind, const std::filesystem::path& below, std::int64_t amount) {
    recover();
    std::error_code ignored;
    {
        const std::lock_guard lock(mutex);
        folder = asFolder(std::filesystem::absolute(below, ignored));
        canonicalFolder = asFolder(std::filesystem::weakly_canonical(below, ignored));
        allowance = amount;
    }
    refused.store(0);
    fault.store(kind);
}

void noteSync(int file) {
    if (!notingSyncs.load()) return;
    std::string path = pathOf(file);
    const std::lock_guard lock(mutex);
    if (!isWithin(path, syncFolders)) return;
    synced.push_back({std::move(path), std::this_thread::get_id()});
}

int mode(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, int) : 0;
}

template <class Open>
int openChecked(Open open, int directory, const char* path, int flags, int permissions) {
    if (changes(flags)) {
        if (const int error = refusal(pathOf(directory, path))) return fail(error, -1);
    }
    return open(path, flags, permissions);
}

template <class Make>
int makeTemporary(Make make, char* pattern) {
    if (const int error = refusal(pathOf(AT_FDCWD, pattern))) return fail(error, -1);
    return make(pattern);
}

/// What the file system says of itself.
template <class Status>
void describe(Status& status) {
    const std::lock_guard lock(mutex);
    if (fault.load() == Fault::ReadOnly) {
        status.f_flag |= ST_RDONLY;
    } else if (status.f_frsize > 0) {
        status.f_bavail = status.f_bfree =
            static_cast<decltype(status.f_bavail)>(std::max<std::int64_t>(0, allowance)) / status.f_frsize;
    }
}

}  // namespace

void fillAfter(const std::filesystem::path& below, std::int64_t bytes) {
    arm(Fault::Full, below, bytes);
}

void turnReadOnlyAfter(const std::filesystem::path& below, int writes) {
    arm(Fault::ReadOnly, below, writes);
}

void recover() {
    fault.store(Fault::None);
}

int refusals() {
    return refused.load();
}

void confineTo(const std::vector<std::filesystem::path>& folders) {
    release();
    std::error_code ignored;
    const std::lock_guard lock(mutex);
    confinement.clear();
    for (const std::filesystem::path& allowed : folders) {
        confinement.push_back(asFolder(std::filesystem::absolute(allowed, ignored)));
        confinement.push_back(asFolder(std::filesystem::weakly_canonical(allowed, ignored)));
    }
    outside.clear();
    confined.store(true);
}

void release() {
    confined.store(false);
}

std::vector<std::string> changesOutside() {
    const std::lock_guard lock(mutex);
    return outside;
}

void noteSyncs(const std::filesystem::path& below) {
    const std::lock_guard lock(mutex);
    syncFolders = bothNamesOf(below);
    synced.clear();
    notingSyncs.store(true);
}

std::vector<Sync> notedSyncs() {
    notingSyncs.store(false);
    const std::lock_guard lock(mutex);
    return std::exchange(synced, {});
}

void noteWritersBelow(const std::filesystem::path& below) {
    const std::lock_guard lock(mutex);
    watchedFolder = bothNamesOf(below);
    writerThreads.clear();
    watched.store(true);
}

std::vector<std::thread::id> writers() {
    const std::lock_guard lock(mutex);
    return writerThreads;
}

}  // namespace support::disk

using namespace support::disk;

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int permissions = mode(flags, arguments);
    va_end(arguments);
    return openChecked(NEXT(open), AT_FDCWD, path, flags, permissions);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int permissions = mode(flags, arguments);
    va_end(arguments);
    return openChecked(NEXT(open64), AT_FDCWD, path, flags, permissions);
}

int openat(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int permissions = mode(flags, arguments);
    va_end(arguments);
    const auto open = [directory](const char* name, int how, int with) {
        return NEXT(openat)(directory, name, how, with);
    };
    return openChecked(open, directory, path, flags, permissions);
}

int openat64(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int permissions = mode(flags, arguments);
    va_end(arguments);
    const auto open = [directory](const char* name, int how, int with) {
        return NEXT(openat64)(directory, name, how, with);
    };
    return openChecked(open, directory, path, flags, permissions);
}

int creat(const char* path, mode_t permissions) {
    if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(creat)(path, permissions);
}

int creat64(const char* path, mode_t permissions) {
    if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(creat64)(path, permissions);
}

FILE* fopen(const char* path, const char* how) {
    if (changes(how)) {
        if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, static_cast<FILE*>(nullptr));
    }
    return NEXT(fopen)(path, how);
}

FILE* fopen64(const char* path, const char* how) {
    if (changes(how)) {
        if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, static_cast<FILE*>(nullptr));
    }
    return NEXT(fopen64)(path, how);
}

FILE* freopen(const char* path, const char* how, FILE* stream) {
    if (changes(how)) {
        if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, static_cast<FILE*>(nullptr));
    }
    return NEXT(freopen)(path, how, stream);
}

FILE* freopen64(const char* path, const char* how, FILE* stream) {
    if (changes(how)) {
        if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, static_cast<FILE*>(nullptr));
    }
    return NEXT(freopen64)(path, how, stream);
}

int mkstemp(char* pattern) {
    return makeTemporary(NEXT(mkstemp), pattern);
}

int mkstemp64(char* pattern) {
    return makeTemporary(NEXT(mkstemp64), pattern);
}

int mkostemp(char* pattern, int flags) {
    return makeTemporary([flags](char* name) { return NEXT(mkostemp)(name, flags); }, pattern);
}

int mkostemp64(char* pattern, int flags) {
    return makeTemporary([flags](char* name) { return NEXT(mkostemp64)(name, flags); }, pattern);
}

int mkdir(const char* path, mode_t permissions) noexcept {
    if (const int error = refusalOfRoom(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(mkdir)(path, permissions);
}

int mkdirat(int directory, const char* path, mode_t permissions) noexcept {
    if (const int error = refusalOfRoom(pathOf(directory, path))) return fail(error, -1);
    return NEXT(mkdirat)(directory, path, permissions);
}

// A rename changes both folders; the failing disk judges it by where the file goes.
int rename(const char* from, const char* to) noexcept {
    if (const int error = confinementRefusal(pathOf(AT_FDCWD, from))) return fail(error, -1);
    if (const int error = refusal(pathOf(AT_FDCWD, to))) return fail(error, -1);
    return NEXT(rename)(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) noexcept {
    if (const int error = confinementRefusal(pathOf(fromDirectory, from))) return fail(error, -1);
    if (const int error = refusal(pathOf(toDirectory, to))) return fail(error, -1);
    return NEXT(renameat)(fromDirectory, from, toDirectory, to);
}

int link(const char* from, const char* to) noexcept {
    if (const int error = refusalOfRoom(pathOf(AT_FDCWD, to))) return fail(error, -1);
    return NEXT(link)(from, to);
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags) noexcept {
    if (const int error = refusalOfRoom(pathOf(toDirectory, to))) return fail(error, -1);
    return NEXT(linkat)(fromDirectory, from, toDirectory, to, flags);
}

int symlink(const char* target, const char* path) noexcept {
    if (const int error = refusalOfRoom(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(symlink)(target, path);
}

int symlinkat(const char* target, int directory, const char* path) noexcept {
    if (const int error = refusalOfRoom(pathOf(directory, path))) return fail(error, -1);
    return NEXT(symlinkat)(target, directory, path);
}

int unlink(const char* path) noexcept {
    if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(unlink)(path);
}

int unlinkat(int directory, const char* path, int flags) noexcept {
    if (const int error = refusal(pathOf(directory, path))) return fail(error, -1);
    return NEXT(unlinkat)(directory, path, flags);
}

int remove(const char* path) noexcept {
    if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(remove)(path);
}

int rmdir(const char* path) noexcept {
    if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(rmdir)(path);
}

int truncate(const char* path, off_t length) noexcept {
    if (const int error = refusal(pathOf(AT_FDCWD, path))) return fail(error, -1);
    return NEXT(truncate)(path, length);
}

int ftruncate(int file, off_t length) noexcept {
    if (const int error = confinementRefusal(file)) return fail(error, -1);
    if (fault.load() != Fault::None) {
        if (const int error = diskRefusal(pathOf(file))) return fail(error, -1);
    }
    return NEXT(ftruncate)(file, length);
}

ssize_t write(int file, const void* bytes, size_t count) {
    int error = 0;
    const ssize_t allowed = room(file, -1, count, error);
    if (error) return fail(error, ssize_t{-1});
    return NEXT(write)(file, bytes, static_cast<size_t>(allowed));
}

ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
    int error = 0;
    const ssize_t allowed = room(file, offset, count, error);
    if (error) return fail(error, ssize_t{-1});
    return NEXT(pwrite)(file, bytes, static_cast<size_t>(allowed), offset);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    int error = 0;
    const ssize_t allowed = room(file, offset, count, error);
    if (error) return fail(error, ssize_t{-1});
    return NEXT(pwrite64)(file, bytes, static_cast<size_t>(allowed), offset);
}

// Vectors are written whole or refused.
ssize_t writev(int file, const iovec* vectors, int count) {
    size_t total = 0;
    for (int index = 0; index < count; ++index) total += vectors[index].iov_len;
    int error = 0;
    if (room(file, -1, total, error) < static_cast<ssize_t>(total) && !error) error = ENOSPC;
    if (error) return fail(error, ssize_t{-1});
    return NEXT(writev)(file, vectors, count);
}

ssize_t pwritev(int file, const iovec* vectors, int count, off_t offset) {
    size_t total = 0;
    for (int index = 0; index < count; ++index) total += vectors[index].iov_len;
    int error = 0;
    if (room(file, offset, total, error) < static_cast<ssize_t>(total) && !error) error = ENOSPC;
    if (error) return fail(error, ssize_t{-1});
    return NEXT(pwritev)(file, vectors, count, offset);
}

int fallocate(int file, int how, off_t offset, off_t length) {
    int error = 0;
    if (room(file, offset, static_cast<size_t>(length), error) < length && !error) error = ENOSPC;
    if (error) return fail(error, -1);
    return NEXT(fallocate)(file, how, offset, length);
}

int posix_fallocate(int file, off_t offset, off_t length) {
    int error = 0;
    if (room(file, offset, static_cast<size_t>(length), error) < length && !error) error = ENOSPC;
    if (error) return refused.fetch_add(1), error;
    return NEXT(posix_fallocate)(file, offset, length);
}

// A full disk has as much room as it still allows, and a read-only one says so.
int statvfs(const char* path, struct statvfs* status) noexcept {
    const int result = NEXT(statvfs)(path, status);
    if (result == 0 && fault.load() != Fault::None && isBelowFolder(pathOf(AT_FDCWD, path))) describe(*status);
    return result;
}

int statvfs64(const char* path, struct statvfs64* status) noexcept {
    const int result = NEXT(statvfs64)(path, status);
    if (result == 0 && fault.load() != Fault::None && isBelowFolder(pathOf(AT_FDCWD, path))) describe(*status);
    return result;
}

int fsync(int file) {
    noteSync(file);
    return NEXT(fsync)(file);
}

int fdatasync(int file) {
    noteSync(file);
    return NEXT(fdatasync)(file);
}

}  // extern "C"
