// Writes chains for matchain: matchain-gen SEED CHAINS MINLEN MAXLEN writes CHAINS chains of
// MINLEN to MAXLEN matrices. Each chain draws its dimensions from one of several kinds:
// small positive (the classic problem), tiny (ties everywhere), small signed (negative and
// zero), the whole 32-bit range (costs wrap), near 2^16 and powers of two (products that
// wrap to few distinct values), and extremes such as -1, 0, 1 and -2147483648 (sub-chains
// whose every candidate wraps to 4294967295). The column counts that the next row count
// replaces are random. Odd seeds end with the count 0, even seeds at the end of the input.
// A fifth argument changes the batch:
//   classic  dimensions 1..100 only, one space between the counts of a matrix and a line
//            for each (the inputs of the classic problem);
//   held     the first chain has MINLEN matrices and every other one more, so that the
//            first waits for its group to the end, and every chain after it with it;
//   cut      the last chain ends before its last pair: the input ends inside it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

static std::mt19937_64 rng;

static int64_t pick(int64_t low, int64_t high)
{
    return std::uniform_int_distribution<int64_t>(low, high)(rng);
}

static int32_t dimension(int kind)
{
    static const int32_t extremes[] = {-1, 0, 1, 2, -2, 65535, 65536, -65536, 2147483647,
                                       INT32_MIN, 46341, -46341};
    switch (kind) {
    case 0: return static_cast<int32_t>(pick(1, 100));
    case 1: return static_cast<int32_t>(pick(1, 3));
    case 2: return static_cast<int32_t>(pick(-10, 10));
    case 3: return static_cast<int32_t>(pick(INT32_MIN, INT32_MAX));
    case 4: return static_cast<int32_t>(pick(65500, 65600) * (pick(0, 1) ? 1 : -1));
    case 5: return static_cast<int32_t>(int64_t(1) << pick(0, 30)) * (pick(0, 1) ? 1 : -1);
    default: return extremes[pick(0, sizeof extremes / sizeof extremes[0] - 1)];
    }
}

static const char *space()
{
    static const char *const spaces[] = {" ", " ", " ", "\n", "\t", "  ", "\r\n"};
    return spaces[pick(0, 6)];
}

int main(int argc, char **argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: matchain-gen SEED CHAINS MINLEN MAXLEN [classic|held|cut]\n");
        return 2;
    }
    const std::string mode = argc == 6 ? argv[5] : "";
    const bool classic = mode == "classic", held = mode == "held", cut = mode == "cut";
    unsigned long long seed = std::strtoull(argv[1], nullptr, 10);
    rng.seed(seed);
    long chains = std::strtol(argv[2], nullptr, 10);
    int64_t low = std::strtol(argv[3], nullptr, 10), high = std::strtol(argv[4], nullptr, 10);
    for (long c = 0; c < chains; c++) {
        int64_t n = held && c == 0 ? low : pick(held ? low + 1 : low, high);
        int kind = classic ? 0 : static_cast<int>(pick(0, 6));
        std::printf("%lld\n", static_cast<long long>(n));
        const int64_t pairs = cut && c == chains - 1 ? n - 1 : n;
        int32_t row = dimension(kind);
        for (int64_t m = 1; m <= pairs; m++) {
            int32_t next = dimension(kind);
            if (classic) {
                std::printf("%d %d\n", row, next);
            } else {
                int32_t column = m == n ? next : static_cast<int32_t>(pick(INT32_MIN, INT32_MAX));
                std::printf("%d%s%d%s", row, space(), column, m == n ? "\n" : space());
            }
            row = next;
        }
    }
    if (seed % 2 == 1 && !cut)
        std::printf("0\n");
    return 0;
}
