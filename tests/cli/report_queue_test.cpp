#include "cli/report_queue.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/exif_builder.h"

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
            queue.StartTaking();
            std::size_t place = 0;
            while (QueuedJob* job = queue.Take(place)) {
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
    while (const QueuedOutput* output = queue.Next(found)) {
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

// Each report is written while the walk still goes on: here the walk waits for each before
// it finds the next, so that every thread sleeps when a job comes and one must be woken.
TEST(ReportQueue, WritesBeforeTheWalkEndsAndWakesASleepingThreadForEachJob) {
    constexpr int kJobs = 20;
    ReportQueue queue;
    std::vector<std::promise<void>> written(kJobs);
    std::thread walk([&] {
        for (int i = 0; i < kJobs; ++i) {
            queue.Add({{"file " + std::to_string(i), nullptr, {}}, {}});
            written[static_cast<std::size_t>(i)].get_future().wait();
        }
        queue.Finish();
    });
    std::vector<std::thread> reporters;
    for (int t = 0; t < 3; ++t) {
        reporters.emplace_back([&queue] {
            queue.StartTaking();
            std::size_t place = 0;
            while (QueuedJob* job = queue.Take(place)) {
                queue.Put(place, {job->file.path, false, false});
            }
        });
    }
    std::size_t found = 0;
    std::vector<std::string> texts;
    while (const QueuedOutput* output = queue.Next(found)) {
        texts.push_back(output->text);
        written[texts.size() - 1].set_value();
    }
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kJobs));
    EXPECT_EQ(texts.back(), "file " + std::to_string(kJobs - 1));
    walk.join();
    for (std::thread& reporter : reporters) reporter.join();
}

// A walk that finds nothing ends every side at once.
TEST(ReportQueue, AnEmptyWalkEndsAtOnce) {
    ReportQueue queue;
    std::thread reporter([&] {
        queue.StartTaking();
        std::size_t place = 0;
        EXPECT_FALSE(queue.Take(place));
    });
    queue.Finish();
    std::size_t found = 7;
    EXPECT_FALSE(queue.Next(found));
    EXPECT_EQ(found, 0u);
    reporter.join();
}

// A file's folder is let go by the time its report is written, not when its slot is used
// again: the walk holds a bounded number of folders open.
TEST(ReportQueue, LetsGoOfAFilesFolderOnceItsReportIsWritten) {
    const std::string folder = fixture::TestFolder("queue-folder");
    auto held = std::make_shared<const platform::OpenedFolder>(folder);
    ReportQueue queue;
    queue.Add({{folder + "/a.jpg", held, "a.jpg"}, {}});
    queue.Add({{folder + "/b.jpg", held, "b.jpg"}, {}});
    queue.Finish();
    queue.StartTaking();
    std::size_t place = 0;
    while (queue.Take(place)) queue.Put(place, {"report", false, false});
    std::size_t found = 0;
    while (queue.Next(found)) {
    }
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
