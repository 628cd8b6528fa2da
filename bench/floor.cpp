// floor: the least a batch program must do with its input and output, as a yardstick for
// the benchmarks. Reads standard input with read(2) in large blocks, parses every decimal
// integer in it (optional sign, digits) and adds them up, then writes the file named by
// its argument to standard output: the bytes the measured program writes, mapped into
// memory before the input is read and written from there with write(2), in one piece
// where the output takes it, so that the floor's time is its parsing and its writing
// and not a copy of the file.
//
// usage: floor OUTPUT_FILE < INPUT
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
    const int fd = open(argv[1], O_RDONLY);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const size_t output_size = static_cast<size_t>(status.st_size);
    const unsigned char *output = buffer; // an empty output maps nothing
    if (output_size > 0) {
        void *mapped = mmap(nullptr, output_size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) {
            std::perror(argv[1]);
            return 1;
        }
        output = static_cast<const unsigned char *>(mapped);
    }
    close(fd);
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
    if (!write_all(output, output_size))
        return 1;
    sink = sum;
    return 0;
}
