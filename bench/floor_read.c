/* The read floor of a report: for each file given, and each file below a folder given, open
 * it, read its first 64 KiB and close it; nothing else. A tool that reports on the same files
 * cannot take less time than this on one thread. */
#define _XOPEN_SOURCE 700
#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

static char buffer[64 * 1024];
static long long total;

static int read_file(const char *path) {
    int descriptor = open(path, O_RDONLY);
    if (descriptor < 0) return -1;
    ssize_t count = read(descriptor, buffer, sizeof buffer);
    close(descriptor);
    if (count < 0) return -1;
    total += count;
    return 0;
}

static int visit(const char *path, const struct stat *status, int type, struct FTW *where) {
    (void)status;
    (void)where;
    if (type == FTW_F) read_file(path);
    return 0;
}

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        struct stat status;
        if (stat(argv[i], &status) == 0 && S_ISDIR(status.st_mode)) {
            nftw(argv[i], visit, 64, FTW_PHYS);
        } else if (read_file(argv[i]) != 0) {
            perror(argv[i]);
        }
    }
    printf("%lld bytes read\n", total);
    return 0;
}
