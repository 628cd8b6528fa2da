// Writes GROUPS random polynomials for polyprint: polyprint-gen SEED GROUPS.
// Coefficients favour 0, 1 and -1, with small values and the 32-bit extremes mixed in,
// and the numbers are spread over lines at random.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: polyprint-gen SEED GROUPS\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    long groups = std::strtol(argv[2], nullptr, 10);
    const int32_t special[] = {0, 1, -1, 2, -2, 2147483647, -2147483647 - 1, 100, -100};
    for (long g = 0; g < groups; g++) {
        for (int k = 0; k < 9; k++) {
            int32_t v;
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
