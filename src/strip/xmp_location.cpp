/*
 * Finds the GPS properties of an XMP packet in one forward pass and blanks them with spaces.
 * PacketScanner keeps a stack of open elements and collects the stretches to blank;
 * GpsPropertyStretches runs it, and BlankGpsProperties moves the results to file positions and
 * adds them to the edits. The scanner holds views into the packet, which has to stay alive during
 * the scan. Separate helpers recognise a gain map's packet and build an empty one of a given
 * length.
 */
#include "strip/xmp_location.h"

#include <cstdint>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameEnd(char c) { return IsSpace(c) || c == '>' || c == '/' || c == '='; }

}  // namespace

// Only what follows the last colon counts: exif:GPSLatitude matches, GPS:Title does not. Letters
// are lowered by hand for ASCII alone, so the result does not depend on the locale.
bool IsGpsName(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    const std::string_view local = colon == name.npos ? name : name.substr(colon + 1);
    if (local.size() < 3) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(local[0]) == 'g' && lower(local[1]) == 'p' && lower(local[2]) == 's';
}

namespace {

// An element whose end tag is still to come. Its start is the position of "<", so that the blanked
// stretch takes in the start tag.
struct OpenElement {
    std::string_view name;
    std::size_t start;
    bool blanked;  // the element is a GPS property, blanked as a whole
};

// at_ only moves forward, and nothing is noted inside a blanked element, so the stretches come out
// in ascending order and never overlap.
class PacketScanner {
public:
    explicit PacketScanner(std::string_view packet) : text_(packet) {}

    // Text between tags is passed over by looking for the next "<". A packet without any tag is
    // read successfully and has no stretches; one that ends with an element open fails.
    bool Scan() {
        while (at_ < text_.size()) {
            const std::size_t open = text_.find('<', at_);
            if (open == text_.npos) return stack_.empty();
            at_ = open;
            const std::string_view rest = text_.substr(open);
            bool read = false;
            if (rest.starts_with("<?")) {
                read = SkipPast("?>");
            } else if (rest.starts_with("<!--")) {
                read = SkipPast("-->");
            } else if (rest.starts_with("<![CDATA[")) {
                // Comments and CDATA sections are tested before the plain "<!" below, which would
                // refuse them. Skipping a section whole keeps a "<" inside it from being taken for
                // a tag.
                read = SkipPast("]]>");
            } else if (rest.starts_with("<!")) {
                return false;  // a document type declaration
            } else if (rest.starts_with("</")) {
                read = EndTag();
            } else {
                read = StartTag();
            }
            if (!read) return false;
            // Bytes behind the root element (padding, the packet's trailer) are not looked at.
            if (rootSeen_ && stack_.empty()) return true;
        }
        return stack_.empty();
    }
    std::vector<FileRange>& Stretches() { return stretches_; }

private:
    bool SkipPast(std::string_view end) {
        const std::size_t found = text_.find(end, at_);
        if (found == text_.npos) return false;
        at_ = found + end.size();
        return true;
    }
    std::string_view Name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && !IsNameEnd(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }
    void SkipSpaces() {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    }
    // Looking at the innermost element is enough, because StartTag passes the mark on to every
    // child.
    bool InsideBlanked() const { return !stack_.empty() && stack_.back().blanked; }
    void Note(std::size_t start, std::size_t end) {
        stretches_.push_back({static_cast<std::int64_t>(start), static_cast<std::int64_t>(end - start)});
    }

    bool EndTag() {
        at_ += 2;
        const std::string_view name = Name();
        SkipSpaces();
        // The stack is tested for emptiness before back() is called; an end tag with nothing open
        // makes the packet unreadable.
        if (at_ >= text_.size() || text_[at_] != '>' || stack_.empty() || stack_.back().name != name) {
            return false;
        }
        ++at_;
        const OpenElement element = stack_.back();
        stack_.pop_back();
        // Asked after the pop, so this is about the parent. A GPSLatitude inside a GPSInfo adds
        // nothing; the end of GPSInfo notes one stretch for both.
        if (element.blanked && !InsideBlanked()) Note(element.start, at_);
        return true;
    }

    bool StartTag() {
        const std::size_t start = at_;
        ++at_;
        const std::string_view name = Name();
        if (name.empty()) return false;
        const bool blanked = InsideBlanked() || IsGpsName(name);
        for (;;) {
            SkipSpaces();
            if (at_ >= text_.size()) return false;
            if (text_.substr(at_).starts_with("/>")) {
                at_ += 2;
                // An empty-element tag never goes on the stack, so its stretch is noted here and
                // not in EndTag.
                if (blanked && !InsideBlanked()) Note(start, at_);
                break;
            }
            if (text_[at_] == '>') {
                ++at_;
                stack_.push_back({name, start, blanked});
                break;
            }
            if (!Attribute(blanked)) return false;
        }
        rootSeen_ = true;
        return true;
    }

    // Reads a name, "=" and a quoted value. The value runs to the next quote of the same kind, so
    // a ">" or the other quote inside it does not end the tag. In a blanked element the attribute
    // is read but not noted, as the element's own stretch covers it.
    bool Attribute(bool inBlanked) {
        const std::size_t start = at_;
        const std::string_view name = Name();
        SkipSpaces();
        if (name.empty() || at_ >= text_.size() || text_[at_] != '=') return false;
        ++at_;
        SkipSpaces();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return false;
        const std::size_t close = text_.find(text_[at_], at_ + 1);
        if (close == text_.npos) return false;
        at_ = close + 1;
        if (!inBlanked && IsGpsName(name)) Note(start, at_);
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool rootSeen_ = false;
    std::vector<OpenElement> stack_;
    std::vector<FileRange> stretches_;
};

}  // namespace

std::optional<std::vector<FileRange>> GpsPropertyStretches(std::string_view packet) {
    PacketScanner scanner(packet);
    if (!scanner.Scan()) return std::nullopt;
    // The scanner is local and done with, so its vector can be moved out instead of copied.
    return std::move(scanner.Stretches());
}

bool BlankGpsProperties(std::string_view packet, std::int64_t packetAt, CopyEdits& edits) {
    const std::optional<std::vector<FileRange>> stretches = GpsPropertyStretches(packet);
    // The whole packet is scanned before the first Fill, so an unreadable one adds no edits.
    if (!stretches) throw StripFailure{"its XMP data could not be read"};
    for (FileRange stretch : *stretches) {
        stretch.offset += packetAt;
        edits.Fill(stretch, ' ');
    }
    return !stretches->empty();
}

bool IsGainMapXmp(std::string_view packet) {
    constexpr std::string_view kGainMapNamespaces[] = {"http://ns.apple.com/HDRGainMap/1.0/",
                                                       "http://ns.adobe.com/hdr-gain-map/1.0/"};
    for (const std::string_view gainMap : kGainMapNamespaces) {
        // A plain text search: the namespace counts wherever it stands in the packet, whatever
        // prefix is bound to it.
        if (packet.find(gainMap) != std::string_view::npos) return true;
    }
    return false;
}

std::string EmptyXmpPacket(std::size_t length) {
    const std::string head =
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
    const std::string tail = "<?xpacket end='w'?>";
    if (head.size() + tail.size() > length) return std::string(length, ' ');
    // The spaces go between the element and the trailer and make up exactly the missing length,
    // none when head and tail already fill it.
    return head + std::string(length - head.size() - tail.size(), ' ') + tail;
}
