#include "cli/report_queue.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// Reports are written in the order the walk found the files, however the threads finish, and
// the walk never runs more than the ring's slots ahead of the writer.
TEST(ReportQueue, WritesInTheOrderFoundAndBoundsHowFarTheWalkRunsAhead) {
    constexpr std::size_t kJobs = 3 * ReportQueue::kSlots + 17;
    ReportQueue queue;
    std::thread walk([&] {
        for (std::size_t i = 0; i < kJobs; ++i) {
            if (i % 100 == 7) {
                queue.Add({{}, "line " + std::to_string(i)});
            } else {
                queue.Add({{"file " + std::to_string(i), nullptr, {}}, {}});
            }
        }
        queue.Finish();
    });
    std::vector<std::thread> reporters;
    for (int t = 0; t < 4; ++t) {
        reporters.emplace_back([&queue, t] {
            std::size_t place = 0;
            while (std::optional<QueuedJob> job = queue.Take(place)) {
                // Threads that take their time now and then finish out of order.
                if ((place + static_cast<std::size_t>(t)) % 37 == 0) {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                const bool line = !job->errorLine.empty();
                queue.Put(place, {line ? job->errorLine : job->file.path, false, line});
            }
        });
    }
    std::size_t written = 0;
    std::size_t found = 0;
    while (const std::optional<QueuedOutput> output = queue.Next(found)) {
        const bool line = written % 100 == 7;
        EXPECT_EQ(output->text, (line ? "line " : "file ") + std::to_string(written));
        EXPECT_EQ(output->toError, line);
        EXPECT_LE(found - written, ReportQueue::kSlots);
        ++written;
    }
    EXPECT_EQ(written, kJobs);
    walk.join();
    for (std::thread& reporter : reporters) reporter.join();
}

// The first report is written while the walk still goes on: here the walk waits for it.
TEST(ReportQueue, WritesBeforeTheWalkEnds) {
    ReportQueue queue;
    std::promise<void> firstWritten;
    std::thread walk([&] {
        queue.Add({{"first", nullptr, {}}, {}});
        firstWritten.get_future().wait();
        queue.Add({{"second", nullptr, {}}, {}});
        queue.Finish();
    });
    std::thread reporter([&] {
        std::size_t place = 0;
        while (std::optional<QueuedJob> job = queue.Take(place)) {
            queue.Put(place, {job->file.path, false, false});
        }
    });
    std::size_t found = 0;
    std::vector<std::string> texts;
    while (const std::optional<QueuedOutput> output = queue.Next(found)) {
        if (texts.empty()) firstWritten.set_value();
        texts.push_back(output->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
    walk.join();
    reporter.join();
}

// A walk that finds nothing ends every side at once.
TEST(ReportQueue, AnEmptyWalkEndsAtOnce) {
    ReportQueue queue;
    std::thread reporter([&] {
        std::size_t place = 0;
        EXPECT_FALSE(queue.Take(place));
    });
    queue.Finish();
    std::size_t found = 7;
    EXPECT_FALSE(queue.Next(found));
    EXPECT_EQ(found, 0u);
    reporter.join();
}

}  // namespace
