/*
 * Shows a picture beside the report and has it decoded by a PreviewWorker, whose results come back
 * as window messages. ShowFile and SetShown drop the old picture through Forget and ask for a new
 * one; Accept takes a result only if its number equals request_, so late answers are dropped. If
 * the pane is too large for a thumbnail, PreferLargerPicture asks once more, for the whole file.
 * Attach must come first, as without window_ nothing is requested or placed, and Stop must run
 * while the window still exists.
 */
#include "app/preview/preview_pane.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "app/windows/window_class.h"

namespace {

// The lParam of this message is a PreviewResult that belongs to whoever takes the message out of
// the queue.
constexpr UINT kResultMessage = WM_APP + 1;
constexpr int kBackground = COLOR_BTNFACE;

// The background as a pixel value, 0x00RRGGBB.
std::uint32_t BackgroundPixel() {
    // A COLORREF holds red in its lowest byte, a DIB pixel blue, so the two change places.
    const COLORREF color = GetSysColor(kBackground);
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

}  // namespace

bool RegisterPreviewPaneClass(HINSTANCE instance) {
    return RegisterWindowClass(instance, kPreviewPaneClass, PreviewPane::Procedure);
}

PreviewPane::PreviewPane() : decode(DecodePreview) {}

PreviewPane::~PreviewPane() {
    if (window_ == nullptr) return;
    Stop();
    // The window may outlive this object; with the pointer cleared, Procedure leaves its messages
    // to the default handling.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

void PreviewPane::Attach(HWND pane, bool shown) {
    window_ = pane;
    shown_ = shown;
    if (window_ == nullptr) return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(window_, shown_ ? SW_SHOWNA : SW_HIDE);
}

void PreviewPane::SetShown(bool shown) {
    if (window_ == nullptr || shown == shown_) return;
    shown_ = shown;
    ShowWindow(window_, shown_ ? SW_SHOWNA : SW_HIDE);
    // Hiding runs through here as well: the new number makes running answers stale, and
    // RequestPicture does nothing until the pane is shown again.
    Forget();
    RequestPicture();
}

void PreviewPane::ShowFile(PreviewSource source) {
    source_ = std::move(source);
    Forget();
    RequestPicture();
}

RECT PreviewPane::Place(const RECT& box, int gap) {
    if (window_ == nullptr || !shown_) return box;
    const int boxWidth = box.right - box.left;
    // With a box 908 wide and a gap of 8 the pane gets 900 / 3 = 300 pixels and the rest keeps
    // 600.
    const int width = std::max(0, (boxWidth - gap) / 3);
    MoveWindow(window_, box.right - width, box.top, width, box.bottom - box.top, TRUE);
    return {box.left, box.top, std::max(box.left, box.right - width - gap), box.bottom};
}

LRESULT CALLBACK PreviewPane::Procedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<PreviewPane*>(GetWindowLongPtrW(pane, GWLP_USERDATA));
    // No object is attached while the window is being created, nor after WM_NCDESTROY.
    if (self == nullptr) return DefWindowProcW(pane, message, wParam, lParam);
    // An exception must not leave a window procedure, as its caller is the system.
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception&) {
        return DefWindowProcW(pane, message, wParam, lParam);
    }
}

LRESULT PreviewPane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        if (const HDC dc = BeginPaint(window_, &paint)) {
            Paint(dc);
            EndPaint(window_, &paint);
        }
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the painting fills the whole pane
    case WM_SIZE:
        InvalidateRect(window_, nullptr, FALSE);
        PreferLargerPicture();
        return 0;
    case WM_DROPFILES:
        // A drop on the picture opens the file as a drop on the report does.
        return SendMessageW(GetParent(window_), WM_DROPFILES, wParam, lParam);
    case kResultMessage:
        Accept(std::unique_ptr<PreviewResult>(reinterpret_cast<PreviewResult*>(lParam)));
        return 0;
    case WM_DESTROY:
        // Results still queued would be lost with the window and never freed, so they are
        // collected now.
        Stop();
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void PreviewPane::Paint(HDC dc) const {
    RECT client{};
    GetClientRect(window_, &client);
    FillRect(dc, &client, GetSysColorBrush(kBackground));
    if (!picture_) return;
    const PixelSize area{client.right, client.bottom};
    const PixelSize drawn = ShownSize(picture_->size, area);
    if (drawn.width == 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture_->size.width;
    info.bmiHeader.biHeight = -picture_->size.height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int saved = SaveDC(dc);
    SetStretchBltMode(dc, HALFTONE);
    // HALFTONE asks for the brush origin to be set again after the mode.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, (area.width - drawn.width) / 2, (area.height - drawn.height) / 2,
                  drawn.width, drawn.height, 0, 0, picture_->size.width, picture_->size.height,
                  picture_->pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    RestoreDC(dc, saved);
}

void PreviewPane::Accept(std::unique_ptr<PreviewResult> result) {
    // A picture of a file opened before the newest one, or asked for before the pane was
    // hidden, is not shown.
    if (!shown_ || result->request != request_) return;
    decoding_ = false;
    // A picture that does not decode leaves the thumbnail shown in its place.
    if (!result->picture && wholeAsked_ && picture_) return;
    picture_ = std::move(result->picture);
    if (picture_) LayOver(*picture_, BackgroundPixel());
    InvalidateRect(window_, nullptr, FALSE);
    PreferLargerPicture();
}

void PreviewPane::PreferLargerPicture() {
    if (window_ == nullptr || !worker_ || !picture_ || !source_ || decoding_ || wholeAsked_ ||
        source_->thumbnailLength == 0)
        return;
    RECT client{};
    GetClientRect(window_, &client);
    const PixelSize area{client.right, client.bottom};
    // The sizes differ when the limit of twice the picture's size holds it back: 160 x 120 in a
    // 400 x 600 pane is shown at 320 x 240 but could fill 400 x 300.
    if (ShownSize(picture_->size, area) == FitInside(picture_->size, area)) return;
    // Set before the answer is known, so a file that fails to decode is not asked for again at
    // each change of size.
    wholeAsked_ = true;
    PreviewSource whole = *source_;
    whole.thumbnailLength = 0;
    worker_->Request(++request_, whole, DecodeBox());
    decoding_ = true;
}

void PreviewPane::RequestPicture() {
    if (window_ == nullptr || !shown_ || !source_) return;
    try {
        if (!worker_) worker_ = std::make_unique<PreviewWorker>(decode, window_, kResultMessage);
    } catch (const std::system_error&) {
        return;  // no thread: no preview, the report goes on
    }
    worker_->Request(request_, *source_, DecodeBox());
    decoding_ = true;
}

PixelSize PreviewPane::DecodeBox() const {
    // Large enough for the pane at any size the screen allows, so that a resized window needs
    // no new decoding.
    RECT client{};
    GetClientRect(window_, &client);
    // The third matches the share of the width that Place gives the pane.
    return {std::max<int>(client.right, GetSystemMetrics(SM_CXSCREEN) / 3),
            std::max<int>(client.bottom, GetSystemMetrics(SM_CYSCREEN))};
}

void PreviewPane::Forget() {
    ++request_;
    decoding_ = false;
    wholeAsked_ = false;
    picture_.reset();
    if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

void PreviewPane::Stop() {
    // The worker ends first; otherwise it could post another result after the queue has been
    // emptied.
    worker_.reset();
    MSG message;
    while (PeekMessageW(&message, window_, kResultMessage, kResultMessage, PM_REMOVE)) {
        // The quit request comes whatever the filter says; it stays for the message loop.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        delete reinterpret_cast<PreviewResult*>(message.lParam);
    }
}
