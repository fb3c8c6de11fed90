/*
 * Steps a hand-set clock and compares the exact text a ProgressLine writes to a StringSink,
 * carriage returns included. The clock is shared by the tests, so each resets it before building
 * its line.
 */
#include "cli/progress_line.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

ProgressLine::Clock::time_point fakeNow{};
ProgressLine::Clock::time_point FakeClock() { return fakeNow; }

TEST(ProgressLineTest, ShowsTheCountAfterASecondAndClearsIt) {
    fakeNow = {};
    StringSink err(true);
    ProgressLine line(err, 500, true, FakeClock);
    line.Update(10);
    // 900 ms after the start is still too early; the next 100 ms complete the second.
    fakeNow += 900ms;
    line.Update(20);
    EXPECT_EQ(err.Text(), "");

    fakeNow += 100ms;
    line.Update(30);
    EXPECT_EQ(err.Text(), "\r30 of 500 files");
    fakeNow += 50ms;
    line.Update(31);  // drawn at most ten times a second
    fakeNow += 50ms;
    line.Update(120);
    EXPECT_EQ(err.Text(), "\r30 of 500 files\r120 of 500 files");

    // "120 of 500 files" has 16 characters, hence 16 blanks between two carriage returns.
    line.Clear();
    const std::string cleared =
        "\r30 of 500 files\r120 of 500 files\r" + std::string(16, ' ') + "\r";
    EXPECT_EQ(err.Text(), cleared);
    line.Clear();  // nothing shown, nothing to take away
    EXPECT_EQ(err.Text(), cleared);
}

TEST(ProgressLineTest, StaysHiddenWhenNotWanted) {
    fakeNow = {};
    StringSink err;
    ProgressLine line(err, 500, false, FakeClock);
    fakeNow += 5s;
    line.Update(400);
    line.Clear();
    EXPECT_EQ(err.Text(), "");
}

}  // namespace
