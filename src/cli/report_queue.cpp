#include "cli/report_queue.h"

#include <utility>

ReportQueue::ReportQueue() : slots_(kSlots) {}

void ReportQueue::Wake(std::condition_variable& condition, const std::atomic<int>& waiting,
                       bool all) {
    if (waiting.load() == 0) return;
    // Taken and let go, so that a waiter that has checked and not yet slept cannot miss it.
    { const std::lock_guard lock(mutex_); }
    if (all) {
        condition.notify_all();
    } else {
        condition.notify_one();
    }
}

bool ReportQueue::Claim(std::size_t& place) {
    place = next_.load();
    while (place < found_.load()) {
        if (next_.compare_exchange_weak(place, place + 1)) return true;
    }
    return false;
}

void ReportQueue::Add(QueuedJob job) {
    const std::size_t place = found_.load();
    if (place - written_.load() >= kSlots) {
        std::unique_lock lock(mutex_);
        ++walkWaiting_;
        slotFreed_.wait(lock, [&] { return place - written_.load() < kSlots; });
        --walkWaiting_;
    }
    slots_[place % kSlots].job = std::move(job);
    found_.store(place + 1);
    // A sleeping thread is woken only when more jobs wait than threads are awake to take
    // them: an awake one claims again before it sleeps. A wake-up per job made the walk of a
    // tree, which finds a folder's files in a burst, slower than the reporting.
    const int awake = takers_.load() - takersWaiting_.load();
    if (std::cmp_greater(place + 1 - next_.load(), awake)) Wake(jobFound_, takersWaiting_, false);
}

void ReportQueue::Finish() {
    finished_.store(true);
    Wake(jobFound_, takersWaiting_, true);
    Wake(outputMade_, writerWaiting_, true);
}

void ReportQueue::StartTaking() { ++takers_; }

QueuedJob* ReportQueue::Take(std::size_t& place) {
    if (!Claim(place)) {
        std::unique_lock lock(mutex_);
        ++takersWaiting_;
        jobFound_.wait(lock, [&] { return Claim(place) || finished_.load(); });
        --takersWaiting_;
        // The walk may have found the last jobs just before it ended.
        if (place >= found_.load() && !Claim(place)) return nullptr;
    }
    return &slots_[place % kSlots].job;
}

void ReportQueue::Put(std::size_t place, const QueuedOutput& output) {
    Slot& slot = slots_[place % kSlots];
    // Copied into the slot's own text, whose room is kept for the slot's next output: a text
    // made on one thread and freed on another makes the threads wait for each other's heaps.
    slot.output.text.assign(output.text);
    slot.output.failed = output.failed;
    slot.output.toError = output.toError;
    slot.madeFor.store(place + 1);
    if (place == written_.load()) Wake(outputMade_, writerWaiting_, true);
}

const QueuedOutput* ReportQueue::Next(std::size_t& found) {
    if (handedOut_) {
        handedOut_ = false;
        // The folder is let go with its file's slot, on this thread: a reporting thread may
        // have a file table of its own, which does not hold the walk's folders, and the
        // threads do not take turns at the folder's count.
        const std::size_t done = written_.load();
        slots_[done % kSlots].job.file.folder.reset();
        written_.store(done + 1);
        Wake(slotFreed_, walkWaiting_, true);
    }
    const std::size_t place = written_.load();
    Slot& slot = slots_[place % kSlots];
    const auto ready = [&] {
        return slot.madeFor.load() == place + 1 || (finished_.load() && place == found_.load());
    };
    if (!ready()) {
        std::unique_lock lock(mutex_);
        ++writerWaiting_;
        outputMade_.wait(lock, ready);
        --writerWaiting_;
    }
    found = found_.load();
    if (slot.madeFor.load() != place + 1) return nullptr;
    handedOut_ = true;
    return &slot.output;
}
