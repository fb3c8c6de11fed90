// A count of the files done so far, on standard error while a long batch runs.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "cli/text_sink.h"

class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;
    using Now = Clock::time_point (*)();

    // Shows nothing unless `shown` (several files, standard error a terminal).
    ProgressLine(TextSink& err, std::size_t total, bool shown, Now now = Clock::now);

    // `done` files are reported. The line appears once a second has passed since the start
    // and is then redrawn at most ten times a second.
    void Update(std::size_t done);
    // The same while a walk still finds files: `total` of them so far.
    void Update(std::size_t done, std::size_t total);
    // Takes the line away again, so that other output starts at the left margin.
    void Clear();

private:
    TextSink& err_;
    std::size_t total_;
    bool shown_;
    Now now_;
    Clock::time_point start_;
    Clock::time_point lastDrawn_;
    std::size_t drawnLength_ = 0;
};
