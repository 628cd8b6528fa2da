// Plain lcgcycle for any case with a modulus of at most a few million: steps the
// sequence in exact 64-bit arithmetic (C++ % truncates toward zero, the sign of the
// dividend) and remembers the step of each value in a table over -M+1 to M-1, where
// every value after the seed lies; a seed outside can never recur. For a larger modulus
// it finds the cycle by Brent's method instead, without a table: for cases that reach a
// short cycle soon.
#include <cstdint>
#include <cstdio>
#include <vector>

constexpr int64_t table_limit = 4000000; // 64 MB of table

static uint64_t brent(int64_t a, int64_t c, int64_t m, int64_t seed)
{
    int64_t slow = seed, fast = (a * seed + c) % m;
    uint64_t power = 1, length = 1;
    while (slow != fast) {
        if (power == length) {
            slow = fast;
            power *= 2;
            length = 0;
        }
        fast = (a * fast + c) % m;
        length++;
    }
    return length;
}

static uint64_t func(int64_t a, int64_t c, int64_t m, int64_t seed)
{
    int64_t big = m < 0 ? -m : m;
    if (big > table_limit)
        return brent(a, c, m, seed);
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
