// The pane beside the report box that shows the opened photo. Pictures are decoded on a
// worker thread; the pane shows the one of the newest file and drops any other.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "app/preview/picture_pixels.h"
#include "app/preview/preview_source.h"
#include "app/preview/preview_worker.h"

inline constexpr wchar_t kPreviewPaneClass[] = L"FotoskopPreview";

// Registers the pane's window class; true when it is there.
bool RegisterPreviewPaneClass(HINSTANCE instance);

class PreviewPane {
public:
    // Decodes a file's picture on the worker thread; replaceable before the first file is
    // shown, so that a decoding can be held back.
    PreviewDecoder decode;

    PreviewPane();
    ~PreviewPane();
    PreviewPane(const PreviewPane&) = delete;
    PreviewPane& operator=(const PreviewPane&) = delete;

    // Takes on the pane window made from the main window's control table (null: no pane).
    void Attach(HWND pane, bool shown);
    HWND Window() const { return window_; }
    bool Shown() const { return shown_; }

    // Shows or hides the pane; shown again, it decodes the last file's picture anew.
    void SetShown(bool shown);

    // A newly opened file: the picture shown goes at once, the new one follows once decoded.
    void ShowFile(PreviewSource source);

    // The part of `box` left to the report box: all of it while the pane is hidden; otherwise
    // the pane takes a third of it on the right, after a gap of `gap` pixels, and moves there.
    RECT Place(const RECT& box, int gap);

    // The picture shown; nothing while there is none.
    const std::optional<PicturePixels>& Picture() const { return picture_; }
    // True while the picture of the newest file is being decoded.
    bool Decoding() const { return decoding_; }

private:
    friend bool RegisterPreviewPaneClass(HINSTANCE instance);
    static LRESULT CALLBACK Procedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint(HDC dc) const;
    void Accept(std::unique_ptr<PreviewResult> result);
    void RequestPicture();
    // A thumbnail the pane would blow up beyond twice its size gives way to the picture
    // itself, once; the thumbnail stays shown until that comes, and when it does not decode.
    void PreferLargerPicture();
    PixelSize DecodeBox() const;
    // Drops the picture and whatever results are still on their way.
    void Forget();
    // Ends the worker and frees the results it left in the queue.
    void Stop();

    HWND window_ = nullptr;
    bool shown_ = true;
    unsigned request_ = 0;
    bool decoding_ = false;
    bool wholeAsked_ = false;  // the picture itself, for a thumbnail too small for the pane
    std::optional<PreviewSource> source_;
    std::optional<PicturePixels> picture_;
    std::unique_ptr<PreviewWorker> worker_;
};
