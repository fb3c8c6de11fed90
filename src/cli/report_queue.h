// The files of one run between the walk that finds them, the threads that report them and
// the thread that writes the reports out in the order the files were found.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "cli/folder_tree.h"

// One place of the run's output: the output of a file's report, or a line for standard error
// (a folder that cannot be read) at the place the walk met it.
struct QueuedOutput {
    std::string text;
    bool failed = false;  // the report ended with an error, or the line is one
    bool toError = false;
};

// What the walk found at one place: a file, or else a line for standard error.
struct QueuedJob {
    TreeFile file;
    std::string errorLine;
};

// Places pass through a ring of slots: the walk fills a slot, a reporting thread turns its
// job into an output, the writer takes the output and frees the slot. Each side waits on a
// lock only when the side before it is behind; otherwise a place costs a few atomic steps.
class ReportQueue {
public:
    // How far the walk may run ahead of the writer: the memory a run takes does not grow
    // with the tree. Far enough that the walk starts the threads for a batch of hundreds of
    // files before it waits for a slot; few enough that the ring stays below the size that
    // the allocator maps and unmaps for each run.
    static constexpr std::size_t kSlots = 512;

    ReportQueue();

    // The walk's side; adding waits while every slot is taken.
    void Add(QueuedJob job);
    void Finish();

    // A reporting thread's side: it says that it takes jobs from now on; then the job of the
    // next place, or null once the walk has ended before it; then the output for that place.
    // The job stays the slot's until its output is written, and the writer lets go of it.
    void StartTaking();
    QueuedJob* Take(std::size_t& place);
    void Put(std::size_t place, const QueuedOutput& output);

    // The writer's side: the output of the next place, waiting for it; null when all are
    // written. `found` is how many places the walk has given so far. The output stays the
    // slot's until the next call.
    const QueuedOutput* Next(std::size_t& found);

private:
    // Each slot, and each count that one side changes and the others read, on a cache line of
    // its own: threads that write next to each other take the line from one another.
    static constexpr std::size_t kLine = 64;

    struct alignas(kLine) Slot {
        QueuedJob job;
        QueuedOutput output;
        std::atomic<std::size_t> madeFor{0};  // one more than the place its output is for
    };

    // Wakes one or all waiters of `condition` after a change they may wait for.
    void Wake(std::condition_variable& condition, const std::atomic<int>& waiting, bool all);
    // Takes the next place when the walk has found it.
    bool Claim(std::size_t& place);

    std::vector<Slot> slots_;
    alignas(kLine) std::atomic<std::size_t> found_{0};
    alignas(kLine) std::atomic<std::size_t> next_{0};
    alignas(kLine) std::atomic<std::size_t> written_{0};
    alignas(kLine) std::atomic<bool> finished_{false};
    bool handedOut_ = false;  // the writer holds the output at written_

    std::mutex mutex_;
    std::condition_variable jobFound_;
    std::condition_variable outputMade_;
    std::condition_variable slotFreed_;
    std::atomic<int> takers_{0};
    std::atomic<int> takersWaiting_{0};
    std::atomic<int> writerWaiting_{0};
    std::atomic<int> walkWaiting_{0};
};
