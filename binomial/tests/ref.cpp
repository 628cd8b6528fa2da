// Plain binomial: the reduced double-precision product of the classic program (factors
// k + 1 .. n over 1 .. n - k, divided out whenever the remainder is 0) while every product
// stays below 2^53, where each step is exact; past that, the multiplicative formula
// r = r * (n - k + i) / i over schoolbook decimal big integers (base 10^9), one small
// multiplication and one small exact division per step.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

static const uint32_t BASE = 1000000000;

// The classic reduced product; false when a product would reach 2^53.
static bool classic(int64_t n, int64_t m, double &numerator)
{
    const double exact = 9007199254740992.0; // 2^53
    double denominator = 1;
    numerator = 1;
    int64_t k = n - m < m ? m : n - m;
    for (int64_t i = k + 1, j = 1; i <= n; i++, j++) {
        if (numerator * static_cast<double>(i) >= exact ||
            denominator * static_cast<double>(j) >= exact)
            return false;
        numerator *= static_cast<double>(i);
        denominator *= static_cast<double>(j);
        if (std::fmod(numerator, denominator) == 0 && denominator != 1) {
            numerator /= denominator;
            denominator = 1;
        }
    }
    return true;
}

static void print_plain(int64_t n, int64_t m)
{
    int64_t k = m < n - m ? m : n - m;
    std::vector<uint32_t> r(1, 1); // least significant limb first
    for (int64_t i = 1; i <= k; i++) {
        uint64_t carry = 0, f = static_cast<uint64_t>(n - k + i);
        for (auto &limb : r) {
            uint64_t v = limb * f + carry;
            limb = static_cast<uint32_t>(v % BASE);
            carry = v / BASE;
        }
        for (; carry; carry /= BASE)
            r.push_back(static_cast<uint32_t>(carry % BASE));
        uint64_t rest = 0, d = static_cast<uint64_t>(i);
        for (size_t p = r.size(); p-- > 0;) {
            uint64_t v = rest * BASE + r[p];
            r[p] = static_cast<uint32_t>(v / d);
            rest = v % d;
        }
        while (r.size() > 1 && r.back() == 0)
            r.pop_back();
    }
    std::printf("%lld things taken %lld at a time is %u", static_cast<long long>(n),
                static_cast<long long>(m), r.back());
    for (size_t p = r.size() - 1; p-- > 0;)
        std::printf("%09u", r[p]);
    std::printf(" exactly.\n");
}

int main()
{
    int n, m;
    while (std::scanf("%d%d", &n, &m) == 2 && (n != 0 || m != 0)) {
        double count;
        if (classic(n, m, count))
            std::printf("%d things taken %d at a time is %.0f exactly.\n", n, m, count);
        else
            print_plain(n, m);
    }
    return 0;
}
