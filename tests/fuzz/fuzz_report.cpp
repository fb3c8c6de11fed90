// Feeds every input to the report run as a file, the way a user's photo reaches it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "json_check.h"
#include "metadata/picture_info.h"
#include "report/json_record.h"
#include "report/plain_text.h"
#include "report/report_run.h"

namespace {

int InputDescriptor() {
    static const int descriptor = [] {
        const int fd = memfd_create("fotoskop-fuzz-input", 0);
        if (fd < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        return fd;
    }();
    return descriptor;
}

// The report's only control characters are its own line ends, CR LF.
bool HasOnlyItsOwnLineEnds(std::string_view text) {
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
         end = text.find("\r\n")) {
        if (!IsPlainText(text.substr(0, end))) return false;
        text.remove_prefix(end + 2);
    }
    return IsPlainText(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetReportNumberSeparators({",", "."});
    const int fd = InputDescriptor();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const ReportResult report = RunReport(path);
    // Every report ends with a whole line.
    if (report.text.size() < 2 || report.text.compare(report.text.size() - 2, 2, "\r\n") != 0) {
        std::abort();
    }
    if (!HasOnlyItsOwnLineEnds(report.text)) std::abort();
    // Its JSON record is JSON, whatever the file held.
    if (!IsJson(JsonRecord(path, report, PicInfo))) std::abort();
    return 0;
}
