#include "container/zlib_stream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

// Output room is made in steps, so that a small stream costs little whatever the limit.
constexpr std::size_t kFirstRoom = 16 * 1024;

class Inflater {
public:
    Inflater() { ready_ = inflateInit(&stream_) == Z_OK; }
    ~Inflater() {
        if (ready_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool Ready() const { return ready_; }
    z_stream& Stream() { return stream_; }

private:
    z_stream stream_{};
    bool ready_ = false;
};

}  // namespace

std::optional<std::string> InflateZlib(std::string_view compressed, std::size_t maxLength) {
    if (compressed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    Inflater inflater;
    if (!inflater.Ready()) return std::nullopt;
    z_stream& stream = inflater.Stream();
    // zlib reads its input through a pointer to non-const bytes but does not change them.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());

    std::string out;
    for (;;) {
        if (out.size() == maxLength + 1) return std::nullopt;
        // One byte beyond the limit tells a stream that is too long from one that fits.
        const std::size_t room =
            std::min(std::max(out.size(), kFirstRoom), maxLength + 1 - out.size());
        const std::size_t used = out.size();
        out.resize(used + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = static_cast<uInt>(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        out.resize(used + room - stream.avail_out);
        if (result == Z_STREAM_END) {
            if (out.size() > maxLength) return std::nullopt;
            return out;
        }
        // Output room left over with no input left: the stream ends before its end mark.
        if (result != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) return std::nullopt;
    }
}
