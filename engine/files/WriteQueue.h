#pragma once

#include <optional>
#include <string>

namespace engine {

/// Writes a file as `FileUtils::write` does, whole and synced, but on a thread of its own and after every file queued
/// before, so that the caller never waits for the disk. Until it is written, `FileUtils::read` and `exists` of the
/// absolute path answer what was queued. A kill before then leaves the file as it was.
void writeInOrder(const std::string& path, std::string bytes);

/// Waits until every file queued so far is written.
void awaitWritten();

/// The newest bytes queued for the path, while they are still to be written.
std::optional<std::string> queuedBytes(const std::string& path);

}  // namespace engine
