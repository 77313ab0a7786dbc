#pragma once

#include <functional>

/// The steps that write to the local database behind the rendering thread: one thread at a time commits them, each
/// after every step queued before, so that the rendering thread never waits for the disk's syncs. A statement of any
/// other thread first waits until the queued steps are committed, so that it reads what they wrote and never holds a
/// lock that a commit needs. A kill before a step is committed leaves the tables as they were.
namespace localWrites {

/// Runs `step` on the writer thread; then `then`, when there is one, on the rendering thread at a later frame, with
/// whether the step answered true.
void queue(std::function<bool()> step, std::function<void(bool stored)> then);

/// Waits until every queued step is committed; at once on the writer thread and while nothing is queued.
void awaitQueued();

}  // namespace localWrites
