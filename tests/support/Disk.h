#pragma once

#include <cstdint>
#include <filesystem>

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

}  // namespace support::disk
