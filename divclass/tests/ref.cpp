// Plain divclass: trial division up to the square root, divisor and cofactor added in a
// double, stopped as soon as the sum passes the number; numbers taken as their low 32
// bits, unsigned. Only for input below 2^32 (the 64-bit cases are checked by products.py).
#include <cmath>
#include <cstdint>
#include <cstdio>

int main()
{
    long long read;
    int got = std::scanf("%lld", &read);
    std::printf("PERFECTION OUTPUT\n");
    while (got == 1 && read != 0) {
        uint32_t n = static_cast<uint32_t>(read);
        double s;
        if (n == 1) {
            s = 0;
        } else if (n == 6 || n == 28 || n == 496 || n == 8128) {
            s = n;
        } else {
            s = 1;
            uint32_t r = static_cast<uint32_t>(std::sqrt(static_cast<double>(n)));
            uint32_t step = (n & 1) ? 2 : 1;
            for (uint32_t g = (n & 1) ? 3 : 2; g <= r; g += step) {
                if (n % g == 0) {
                    s += g;
                    uint32_t q = n / g;
                    if (q != g)
                        s += q;
                }
                if (s > n)
                    break;
            }
        }
        const char *word = s < n ? "DEFICIENT" : s == n ? "PERFECT" : "ABUNDANT";
        std::printf("%5lld  %s\n", read, word);
        got = std::scanf("%lld", &read);
    }
    std::printf("END OF OUTPUT\n");
    return 0;
}
