#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

/// The disk under a folder as the process sees it, which a test can fill or turn read-only while the game runs. The C
/// library's calls that write, make, rename or remove files are replaced in the test programs, so the game's own file
/// layer, its database and the standard streams all meet the failing disk where they would meet a real one. Files
/// outside the folder, such as the server's, are not touched.
namespace support::disk {

/// From now on, writes that grow files below `folder` may add `bytes` more in all; then they fail with ENOSPC, as do
/// new folders. Overwriting what a file already holds still works, as on a real disk.
void fillAfter(const std::filesystem::path& folder, std::int64_t bytes);
/// After `writes` more calls that change something below `folder`, every further one fails with EROFS: opening for
/// writing, making, renaming, removing and writing through a file that was open already.
void turnReadOnlyAfter(const std::filesystem::path& folder, int writes);
/// The disk is healthy again.
void recover();

/// How many calls the disk has refused since it was last filled or turned read-only.
int refusals();

/// From now on, every call that would change a file or folder anywhere outside `folders` fails with EACCES, as a
/// sandbox refuses it, and is noted: opening for writing, making, linking, renaming (either name), removing, truncating
/// and writing through a file that was open already. Devices, pipes, sockets and the standard streams are no files of
/// the disk. Names are taken apart before they are compared, so `files/../x` is outside `files`. The confinement and
/// the failing disk are independent of each other.
void confineTo(const std::vector<std::filesystem::path>& folders);
/// The process may change anything again; the notes stay until the next `confineTo`.
void release();
/// The paths of the calls that the confinement has refused, in order, as the calls named them.
std::vector<std::string> changesOutside();

/// A sync of a file: its path as the process found it, and the thread that waited for the disk.
struct Sync {
    std::string path;
    std::thread::id thread;
};

/// From now on, notes every fsync and fdatasync of a file below `folder`, whichever thread makes it.
void noteSyncs(const std::filesystem::path& folder);
/// Stops noting, and answers the syncs noted since `noteSyncs`, in order.
std::vector<Sync> notedSyncs();

/// From now on, notes each thread that changes something below `folder` (or the folder itself) through the calls
/// above, whether the disk allows them or not.
void noteWritersBelow(const std::filesystem::path& folder);
/// The threads noted since, each once, in the order in which they first wrote.
std::vector<std::thread::id> writers();

}  // namespace support::disk
