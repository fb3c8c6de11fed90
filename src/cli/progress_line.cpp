/*
 * Draws a running count over itself on one terminal line, paced by the clock passed in. While
 * drawnLength_ is zero no line stands, and Clear writes nothing.
 */
#include "cli/progress_line.h"

namespace {

constexpr auto kFirstShown = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

}  // namespace

ProgressLine::ProgressLine(TextSink& err, std::size_t total, bool shown, Now now)
    : err_(err), total_(total), shown_(shown), now_(now), start_(now()) {}

void ProgressLine::Update(std::size_t done, std::size_t total) {
    total_ = total;
    Update(done);
}

void ProgressLine::Update(std::size_t done) {
    if (!shown_) return;
    const Clock::time_point now = now_();
    if (now - start_ < kFirstShown) return;
    // The first line, or one after Clear, has no earlier drawing to wait for.
    if (drawnLength_ > 0 && now - lastDrawn_ < kRedrawEvery) return;
    // The count only grows, so each line covers the one drawn before.
    std::string text = "\r";
    text += std::to_string(done) + " of " + std::to_string(total_) + " files";
    err_.Write(text);
    err_.Flush();
    drawnLength_ = text.size() - 1;
    lastDrawn_ = now;
}

void ProgressLine::Clear() {
    if (drawnLength_ == 0) return;
    // "12 of 300 files" has 15 characters: 15 spaces between two carriage returns wipe it.
    std::string blank(drawnLength_ + 2, ' ');
    blank.front() = blank.back() = '\r';
    err_.Write(blank);
    err_.Flush();
    drawnLength_ = 0;
}
