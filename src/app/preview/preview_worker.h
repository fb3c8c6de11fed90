// The thread that decodes the preview pictures, so that the window never waits for one.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/preview/picture_pixels.h"
#include "app/preview/preview_source.h"

// A decoded picture, or nothing, for the request of that number.
struct PreviewResult {
    unsigned request = 0;
    std::optional<PicturePixels> picture;
};

using PreviewDecoder =
    std::function<std::optional<PicturePixels>(const PreviewSource& source, PixelSize box)>;

class PreviewWorker {
public:
    // Results are posted to `window` as `message`, with a PreviewResult* as lParam that the
    // receiver owns. The thread runs in a COM apartment of its own. Throws std::system_error
    // when no thread can be started.
    PreviewWorker(PreviewDecoder decode, HWND window, UINT message);
    // Waits for the picture being decoded; requests not yet begun are dropped.
    ~PreviewWorker();
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    // Replaces any request not yet begun: only the newest file's picture matters.
    void Request(unsigned request, PreviewSource source, PixelSize box);

private:
    struct Job {
        unsigned request;
        PreviewSource source;
        PixelSize box;
    };

    void Run();
    void Deliver(std::unique_ptr<PreviewResult> result) const;

    PreviewDecoder decode_;
    HWND window_;
    UINT message_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;
    bool stopping_ = false;
    std::thread thread_;  // last, so that it starts once the rest is made
};
