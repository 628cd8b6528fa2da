// Plain lcgcycle, for cases whose values stay in 0 to 10000 (multiplier and increment
// 0 or more, modulus 1 to 10001, seed 0 to 10000): a table of the step at which each
// value first occurred, one double-precision fmod per step, until a value recurs.
#include <cmath>
#include <cstdio>
#include <cstring>

static int func(int multiplier, int increment, int modulus, int seed)
{
    static int visit[10001];
    std::memset(visit, 0, sizeof visit);
    int value = seed, step = 1;
    while (visit[value] == 0) {
        visit[value] = step++;
        double x = static_cast<double>(multiplier) * value + increment;
        value = static_cast<int>(std::fmod(x, static_cast<double>(modulus)));
    }
    return step - visit[value];
}

int main()
{
    int a, c, m, s, cas = 0;
    while (std::scanf("%d%d%d%d", &a, &c, &m, &s) == 4 && (a || c || m || s))
        std::printf("Case %d: %d\n", ++cas, func(a, c, m, s));
    return 0;
}
