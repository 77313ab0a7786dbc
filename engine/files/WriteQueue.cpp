#include "engine/files/WriteQueue.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Immortal.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

/// The queued files, written one after another by one thread at a time, which ends when none are left.
class WriteQueue {
public:
    void add(const std::string& path, std::string bytes) {
        std::unique_lock lock(mutex_);
        queue_.push_back({path, std::move(bytes)});
        ++pendingByPath_[path];
        if (std::exchange(draining_, true)) return;
        try {
            std::thread([this, marked = BackgroundWork()] { drain(); }).detach();
        } catch (const std::system_error&) {
            // Without a thread the caller waits, as it would for `write`.
            lock.unlock();
            drain();
        }
    }

    /// The newest bytes queued for the path, when some are still to be written.
    std::optional<std::string> pending(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        if (!pendingByPath_.contains(path)) return std::nullopt;
        for (auto entry = queue_.rbegin(); entry != queue_.rend(); ++entry) {
            if (entry->path == path) return entry->bytes;
        }
        return std::nullopt;
    }

    void await() {
        std::unique_lock lock(mutex_);
        written_.wait(lock, [this] { return queue_.empty(); });
    }

private:
    struct Entry {
        std::string path;
        std::string bytes;
    };

    void drain() {
        std::unique_lock lock(mutex_);
        while (!queue_.empty()) writeFront(lock);
        draining_ = false;
        written_.notify_all();
    }

    /// Writes the oldest entry without holding the lock, and only then takes it off, so that reads find it until it is
    /// on the disk.
    void writeFront(std::unique_lock<std::mutex>& lock) {
        const Entry& entry = queue_.front();
        lock.unlock();
        fileUtils().write(entry.path, entry.bytes);
        lock.lock();
        if (--pendingByPath_[entry.path] == 0) pendingByPath_.erase(entry.path);
        queue_.pop_front();
    }

    mutable std::mutex mutex_;
    std::condition_variable written_;
    std::deque<Entry> queue_;
    std::map<std::string, int> pendingByPath_;
    bool draining_ = false;
};

WriteQueue& writeQueue() {
    return immortal<WriteQueue>();
}

}  // namespace

void writeInOrder(const std::string& path, std::string bytes) {
    writeQueue().add(path, std::move(bytes));
}

void awaitWritten() {
    writeQueue().await();
}

std::optional<std::string> queuedBytes(const std::string& path) {
    return writeQueue().pending(path);
}

}  // namespace engine
