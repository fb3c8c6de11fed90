/*
 * Hands out one GDI font per distinct description, searching the fonts made so far before creating
 * another. The set owns the handles, so callers must not delete them or use them after the set is
 * gone.
 */
#include "app/windows/font_set.h"

namespace {

bool SameFont(const LOGFONTW& a, const LOGFONTW& b) {
    // Compared field by field, because the characters behind the face name's terminator may differ
    // between equal fonts.
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
           a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           lstrcmpiW(a.lfFaceName, b.lfFaceName) == 0;
}

}  // namespace

HFONT FontSet::Get(const LOGFONTW& font) {
    for (const Entry& entry : entries_) {
        if (SameFont(entry.font, font)) return entry.handle.get();
    }
    FontHandle handle(CreateFontIndirectW(&font));
    // A refused font is not stored, so a later call tries again.
    if (!handle) return nullptr;
    entries_.push_back({font, std::move(handle)});
    return entries_.back().handle.get();
}
