// Writes GROUPS random polynomials for polyprint: polyprint-gen SEED GROUPS [small].
// Coefficients favour 0, 1 and -1, with small values and the 32-bit extremes mixed in,
// and the numbers are spread over lines at random. With `small`, the classic inputs:
// mostly 0 and +-1, the rest of one to three digits, 999 and 1000 (either sign) often,
// and now and then one of four digits, so that many lines hold only short coefficients
// and some one just past them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "small") == 0)) {
        std::fprintf(stderr, "usage: polyprint-gen SEED GROUPS [small]\n");
        return 2;
    }
    const bool small = argc == 4;
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    long groups = std::strtol(argv[2], nullptr, 10);
    const int32_t special[] = {0, 1, -1, 2, -2, 2147483647, -2147483647 - 1, 100, -100};
    for (long g = 0; g < groups; g++) {
        for (int k = 0; k < 9; k++) {
            int32_t v;
            if (small) {
                const int32_t sign = rng() % 2 ? 1 : -1;
                switch (rng() % 40) {
                case 0: v = sign * (998 + static_cast<int32_t>(rng() % 4)); break; // 998..1001
                case 1: v = sign * static_cast<int32_t>(1000 + rng() % 9000); break;
                default: {
                    const int32_t kind = static_cast<int32_t>(rng() % 10);
                    v = kind < 4 ? 0 : kind < 7 ? sign : sign * static_cast<int32_t>(rng() % 999 + 1);
                }
                }
                std::printf("%d%s", v, rng() % 7 == 0 ? "\n" : " ");
                continue;
            }
            switch (rng() % 4) {
            case 0: v = 0; break;
            case 1: v = special[rng() % 9]; break;
            case 2: v = static_cast<int32_t>(rng() % 21) - 10; break;
            default: v = static_cast<int32_t>(static_cast<uint32_t>(rng())); break;
            }
            std::printf("%d%s", v, rng() % 7 == 0 ? "\n" : " ");
        }
        if (rng() % 3)
            std::printf("\n");
    }
    return 0;
}
