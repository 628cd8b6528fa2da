// Plain lcgcycle for any case with a modulus of at most a few million: steps the
// sequence in exact 64-bit arithmetic (C++ % truncates toward zero, the sign of the
// dividend) and remembers the step of each value in a table over -M+1 to M-1, where
// every value after the seed lies; a seed outside can never recur.
#include <cstdint>
#include <cstdio>
#include <vector>

static uint64_t func(int64_t a, int64_t c, int64_t m, int64_t seed)
{
    int64_t big = m < 0 ? -m : m;
    std::vector<uint64_t> visit(static_cast<size_t>(2 * big), 0);
    int64_t x = seed;
    uint64_t step = 1;
    if (x <= -big || x >= big) {
        x = (a * x + c) % m;
        step++;
    }
    while (visit[static_cast<size_t>(x + big)] == 0) {
        visit[static_cast<size_t>(x + big)] = step++;
        x = (a * x + c) % m;
    }
    return step - visit[static_cast<size_t>(x + big)];
}

int main()
{
    int a, c, m, s, cas = 0;
    while (std::scanf("%d%d%d%d", &a, &c, &m, &s) == 4 && (a || c || m || s))
        std::printf("Case %d: %llu\n", ++cas, static_cast<unsigned long long>(func(a, c, m, s)));
    return 0;
}
