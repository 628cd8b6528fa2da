// floor: the least a batch program must do with its input and output, as a yardstick for
// the benchmarks. Reads standard input with read(2) in large blocks, parses every decimal
// integer in it (optional sign, digits) and adds them up, then writes the file named by
// its argument to standard output with large write(2)s: the bytes the measured program
// writes, streamed instead of formatted.
//
// usage: floor OUTPUT_FILE < INPUT
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

constexpr size_t block = size_t{1} << 16; // the same block size as the programs' reader

static unsigned char buffer[block];
static volatile uint64_t sink; // keeps the parsing from being optimised away

static bool write_all(const unsigned char *bytes, size_t n)
{
    while (n > 0) {
        const ssize_t written = write(STDOUT_FILENO, bytes, n);
        if (written < 0)
            return false;
        bytes += written;
        n -= static_cast<size_t>(written);
    }
    return true;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: floor OUTPUT_FILE < INPUT\n", stderr);
        return 2;
    }
    uint64_t sum = 0, value = 0;
    bool negative = false, in_number = false;
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, block);
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; i++) {
            const unsigned char c = buffer[i];
            if (c >= '0' && c <= '9') {
                value = value * 10 + static_cast<uint64_t>(c - '0');
                in_number = true;
            } else {
                if (in_number)
                    sum += negative ? uint64_t{0} - value : value;
                value = 0;
                in_number = false;
                negative = c == '-';
            }
        }
    }
    if (in_number)
        sum += negative ? uint64_t{0} - value : value;
    const int fd = open(argv[1], O_RDONLY);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    for (;;) {
        const ssize_t got = read(fd, buffer, block);
        if (got <= 0)
            break;
        if (!write_all(buffer, static_cast<size_t>(got)))
            return 1;
    }
    close(fd);
    sink = sum;
    return 0;
}
