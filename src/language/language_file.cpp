#include "language/language_file.h"

#include <algorithm>
#include <vector>

#include "common/app_paths.h"
#include "common/text_helpers.h"
#include "language/language_charset.h"

namespace {

constexpr char kLineEnd = '\r';
constexpr char kLineFeed = '\n';
constexpr std::size_t kReadBlock = 64 * 1024;
constexpr std::string_view kCommentMarks = ";#*'";
constexpr std::string_view kCharsetKey = "charset";

}  // namespace

std::string LanguageFolder() {
    return AppDir + "Language" + platform::kPathSeparator;
}

LanguageLineReader::LanguageLineReader(const std::string& path, std::uint64_t byteLimit)
    : file_(path), byteLimit_(byteLimit) {
    failed_ = !file_.IsOpen();
    atEnd_ = failed_;
}

// Appends the next block of the file to what is left unread; false when nothing more came.
bool LanguageLineReader::Fill() {
    if (atEnd_) return false;
    buffer_.erase(0, start_);
    scan_ -= start_;
    start_ = 0;
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadBlock, byteLimit_ - offset_));
    if (wanted == 0) {
        atEnd_ = true;
        // At the limit a last line without line end is whole only when the file ends too.
        char next = 0;
        cutOff_ = file_.ReadAt(offset_, &next, 1).value_or(1) != 0;
        return false;
    }
    const std::size_t done = buffer_.size();
    buffer_.resize(done + wanted);
    const std::optional<std::size_t> read = file_.ReadAt(offset_, buffer_.data() + done, wanted);
    buffer_.resize(done + read.value_or(0));
    if (!read) failed_ = true;
    if (!read || *read == 0) {
        atEnd_ = true;
        return false;
    }
    offset_ += *read;
    return true;
}

bool LanguageLineReader::Next(std::string& line) {
    for (;;) {
        const std::size_t end = buffer_.find(kLineEnd, scan_);
        if (end == std::string::npos) {
            if (buffer_.size() - start_ > kMaxLanguageLine) {
                // Only the end of an overlong line is looked for; its bytes are not kept.
                skipping_ = true;
                buffer_.clear();
                start_ = 0;
            }
            scan_ = buffer_.size();
            if (Fill()) continue;
            // The last line needs no line end, unless a failure or the limit cut it off.
            const bool whole = !failed_ && !cutOff_ && !skipping_ && start_ < buffer_.size() &&
                               buffer_.size() - start_ <= kMaxLanguageLine;
            if (whole) line.assign(buffer_, start_, std::string::npos);
            start_ = scan_ = buffer_.size();
            skipping_ = false;
            return whole;
        }
        // The LF of a CR LF may not be read yet.
        if (end + 1 == buffer_.size() && !atEnd_) {
            const std::size_t from = end - start_;
            Fill();
            scan_ = start_ + from;
            continue;
        }
        const std::size_t length = end - start_;
        const bool keep = !skipping_ && length <= kMaxLanguageLine;
        if (keep) line.assign(buffer_, start_, length);
        start_ = end + 1;
        if (start_ < buffer_.size() && buffer_[start_] == kLineFeed) ++start_;
        scan_ = start_;
        skipping_ = false;
        if (keep) return true;
    }
}

std::optional<LanguageFileEntry> ParseLanguageLine(std::string_view line) {
    line = TrimLeadingSpaces(line);
    if (line.empty() || kCommentMarks.find(line.front()) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return LanguageFileEntry{line.substr(0, equals), line.substr(equals + 1)};
}

// Line ends, blanks, comment marks, "=" and the Charset key are ASCII, and in every code page
// a language file may use such a byte is that character (no double-byte character has one as
// its second byte): lines are split and entries and the Charset entry found on the raw bytes.
// Only the entries' text is decoded, once the code page is known; the entries before the
// Charset entry wait for it.
LanguageFileEnd ReadLanguageEntries(const std::string& path,
                                    const std::function<bool(const LanguageFileEntry&)>& take,
                                    std::uint64_t byteLimit) {
    LanguageLineReader reader(path, byteLimit);
    std::optional<unsigned> codePage;
    std::vector<std::string> waiting;
    const auto hand = [&](const std::string& bytes) {
        const std::string line = platform::DecodeCodePage(bytes, *codePage);
        const auto entry = ParseLanguageLine(line);
        return !entry || take(*entry);
    };
    const auto handWaiting = [&] {
        for (const std::string& bytes : waiting) {
            if (!hand(bytes)) return false;
        }
        waiting.clear();
        return true;
    };
    std::string bytes;
    while (reader.Next(bytes)) {
        const auto entry = ParseLanguageLine(bytes);
        if (!entry) continue;
        if (!codePage && LowerCase(TrimSpaces(entry->key)) == kCharsetKey) {
            codePage = CodePageOfCharset(CharsetNumber(entry->value));
        }
        if (!codePage) {
            waiting.push_back(bytes);
            continue;
        }
        if (!handWaiting() || !hand(bytes)) return LanguageFileEnd::Stopped;
    }
    if (!codePage) codePage = platform::kAnsiCodePage;
    if (!handWaiting()) return LanguageFileEnd::Stopped;
    return reader.Failed() ? LanguageFileEnd::Failed : LanguageFileEnd::Complete;
}
