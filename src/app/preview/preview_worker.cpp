#include "app/preview/preview_worker.h"

#include <objbase.h>

#include <exception>
#include <utility>

namespace {

// COM for the thread's life, in an apartment of its own.
class ThreadApartment {
public:
    ThreadApartment()
        : initialized_(SUCCEEDED(
              CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ThreadApartment() {
        if (initialized_) CoUninitialize();
    }
    ThreadApartment(const ThreadApartment&) = delete;
    ThreadApartment& operator=(const ThreadApartment&) = delete;

private:
    bool initialized_;
};

}  // namespace

PreviewWorker::PreviewWorker(PreviewDecoder decode, HWND window, UINT message)
    : decode_(std::move(decode)), window_(window), message_(message), thread_([this] { Run(); }) {}

PreviewWorker::~PreviewWorker() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        next_.reset();
    }
    wake_.notify_one();
    thread_.join();
}

void PreviewWorker::Request(unsigned request, PreviewSource source, PixelSize box) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        next_ = Job{request, std::move(source), box};
    }
    wake_.notify_one();
}

void PreviewWorker::Run() {
    const ThreadApartment apartment;
    for (;;) {
        std::optional<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || next_.has_value(); });
            if (stopping_) return;
            job = std::move(next_);
            next_.reset();
        }
        // A picture that cannot be decoded, for whatever reason, leaves the pane empty.
        std::optional<PicturePixels> picture;
        try {
            picture = decode_(job->source, job->box);
        } catch (const std::exception&) {
        }
        try {
            Deliver(
                std::make_unique<PreviewResult>(PreviewResult{job->request, std::move(picture)}));
        } catch (const std::exception&) {
        }
    }
}

void PreviewWorker::Deliver(std::unique_ptr<PreviewResult> result) const {
    if (PostMessageW(window_, message_, 0, reinterpret_cast<LPARAM>(result.get())))
        result.release();
}
