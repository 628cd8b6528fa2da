// Writes lists for swapcount, ended by the count 0: swapcount-gen SEED MODE ARGS...
//   small CASES MAXN MAXX [MINN]
//                           lists of MINN (default 1) to MAXN values from a narrow
//                           range (repeats likely), at most MAXX exchanges each; with
//                           MINN 1, now and then a negative count
//   perm CASES N            random orderings of 1 .. N
//   reversed N              one list N N-1 ... 1
//   sparse N K              1 .. N with K scattered neighbour pairs exchanged
//   fit CASES MINN MAXN SPREAD MAXLAYER
//                           lists of MINN to MAXN values whose count fits in 128 bits and
//                           takes at most MAXLAYER arrangements a layer in the plain count:
//                           orderings of 1 .. n (SPREAD 0) or values drawn from SPREAD
//                           consecutive ones (repeats), shuffled fully or part way
//   few CASES MINN MAXN MOVES MAXLAYER
//                           mostly sorted lists of MINN to MAXN values with runs of equal
//                           values, up to MOVES values each moved a few places; counts
//                           fit, layers as for fit
//   forms CASES MINN MAXN SPREAD MAXLAYER
//                           lists as for fit, each followed by the three others with its
//                           count: with equal values numbered left to right, the inverse,
//                           the reflection n-1-w(n-1-i) and the reflected inverse
//   far CASES MINN MAXN MOVES MAXLAYER
//                           as few, but one value moved anywhere as well (long chains
//                           of transitions one inside another)
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "layers.h"

static long exchanges(const std::vector<int> &a)
{
    long count = 0;
    for (size_t p = 0; p < a.size(); p++)
        for (size_t q = p + 1; q < a.size(); q++)
            count += a[p] > a[q];
    return count;
}

// The inverse, the reflection and the reflected inverse of the list numbered in order,
// equal values left to right.
static std::vector<std::vector<int>> other_forms(const std::vector<int> &a)
{
    size_t n = a.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return a[x] < a[y]; });
    std::vector<int> w(n), inverse(n), reflected(n), both(n);
    for (size_t r = 0; r < n; r++)
        w[order[r]] = static_cast<int>(r);
    for (size_t i = 0; i < n; i++)
        inverse[static_cast<size_t>(w[i])] = static_cast<int>(i);
    for (size_t i = 0; i < n; i++) {
        reflected[i] = static_cast<int>(n - 1) - w[n - 1 - i];
        both[i] = static_cast<int>(n - 1) - inverse[n - 1 - i];
    }
    return {inverse, reflected, both};
}

static void write_list(const std::vector<int> &a, std::mt19937_64 &rng)
{
    std::printf("%zu\n", a.size());
    for (size_t i = 0; i < a.size(); i++)
        std::printf("%d%s", a[i], i + 1 == a.size() || rng() % 8 == 0 ? "\n" : " ");
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: swapcount-gen SEED MODE ARGS...\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    auto arg = [&](int i) { return i < argc ? std::strtol(argv[i], nullptr, 10) : 0; };
    const char *mode = argv[2];
    if (std::strcmp(mode, "small") == 0) {
        long cases = arg(3), maxn = arg(4), maxx = arg(5), minn = argc > 6 ? arg(6) : 1;
        for (long c = 0; c < cases; c++) {
            if (minn <= 1 && rng() % 20 == 0) {
                std::printf("-%" PRIu64 "\n", static_cast<uint64_t>(1 + rng() % 5));
                continue;
            }
            std::vector<int> a;
            do {
                size_t n = static_cast<size_t>(minn) +
                           static_cast<size_t>(rng() % static_cast<unsigned long>(maxn - minn + 1));
                int spread = 1 + static_cast<int>(rng() % 8);
                int base = static_cast<int>(rng() % 5) - 2;
                if (rng() % 10 == 0)
                    base = rng() % 2 ? 2147483647 - spread : -2147483647 - 1;
                a.assign(n, 0);
                for (int &x : a)
                    x = base + static_cast<int>(rng() % static_cast<unsigned>(spread));
            } while (exchanges(a) > maxx);
            write_list(a, rng);
        }
    } else if (std::strcmp(mode, "perm") == 0) {
        long cases = arg(3);
        std::vector<int> a(static_cast<size_t>(arg(4)));
        for (long c = 0; c < cases; c++) {
            std::iota(a.begin(), a.end(), 1);
            std::shuffle(a.begin(), a.end(), rng);
            write_list(a, rng);
        }
    } else if (std::strcmp(mode, "reversed") == 0) {
        std::vector<int> a(static_cast<size_t>(arg(3)));
        std::iota(a.rbegin(), a.rend(), 1);
        write_list(a, rng);
    } else if (std::strcmp(mode, "sparse") == 0) {
        size_t n = static_cast<size_t>(arg(3));
        long k = arg(4);
        std::vector<int> a(n);
        std::iota(a.begin(), a.end(), 1);
        std::vector<bool> used(n, false);
        for (long placed = 0; placed < k;) {
            size_t i = static_cast<size_t>(rng() % (n - 1));
            if (used[i] || used[i + 1] || (i > 0 && used[i - 1]) || (i + 2 < n && used[i + 2]))
                continue;
            used[i] = used[i + 1] = true;
            std::swap(a[i], a[i + 1]);
            placed++;
        }
        write_list(a, rng);
    } else if (std::strcmp(mode, "fit") == 0 || std::strcmp(mode, "few") == 0 ||
               std::strcmp(mode, "far") == 0 || std::strcmp(mode, "forms") == 0) {
        bool far = mode[1] == 'a', few = mode[1] == 'e' || far, forms = mode[1] == 'o';
        long cases = arg(3), minn = arg(4), maxn = arg(5), knob = arg(6);
        size_t max_layer = static_cast<size_t>(arg(7));
        auto below = [&](long m) { return static_cast<size_t>(rng() % static_cast<unsigned long>(m)); };
        for (long c = 0; c < cases;) {
            size_t n = static_cast<size_t>(minn) + below(maxn - minn + 1);
            std::vector<int> a(n);
            int base = rng() % 10 == 0 ? 2147483647 - 3 * static_cast<int>(n) : static_cast<int>(rng() % 7) - 3;
            if (few) { // runs of equal values, then a few values moved a few places
                int v = base;
                for (int &x : a) {
                    x = v;
                    v += rng() % 3 == 0 ? 0 : 1 + static_cast<int>(rng() % 2);
                }
                for (long m = 1 + static_cast<long>(below(knob)); m > 0; m--) {
                    size_t from = below(static_cast<long>(n)), to = from;
                    size_t step = 1 + below(6);
                    to = rng() % 2 ? std::min(n - 1, from + step) : (from >= step ? from - step : 0);
                    int moved = a[from];
                    a.erase(a.begin() + static_cast<std::ptrdiff_t>(from));
                    a.insert(a.begin() + static_cast<std::ptrdiff_t>(to), moved);
                }
                if (far) {
                    size_t from = below(static_cast<long>(n)), to = below(static_cast<long>(n));
                    int moved = a[from];
                    a.erase(a.begin() + static_cast<std::ptrdiff_t>(from));
                    a.insert(a.begin() + static_cast<std::ptrdiff_t>(to), moved);
                }
            } else {
                for (size_t i = 0; i < n; i++)
                    a[i] = knob == 0 ? base + static_cast<int>(i) : base + static_cast<int>(below(knob));
                std::sort(a.begin(), a.end());
                if (rng() % 4 == 0)
                    std::shuffle(a.begin(), a.end(), rng);
                else
                    for (size_t t = below(static_cast<long>(3 * n)) + 1; t > 0; t--) {
                        size_t i = below(static_cast<long>(n - 1));
                        std::swap(a[i], a[i + 1]);
                    }
            }
            std::vector<int32_t> list(a.begin(), a.end());
            PlainCount plain = plain_count(list, max_layer);
            if (!plain.fits || !plain.within)
                continue;
            std::vector<std::vector<int>> others;
            if (forms) {
                others = other_forms(a);
                bool counted = true;
                for (const std::vector<int> &f : others) {
                    PlainCount other = plain_count(std::vector<int32_t>(f.begin(), f.end()), max_layer);
                    counted = counted && other.fits && other.within;
                }
                if (!counted)
                    continue;
            }
            write_list(a, rng);
            for (const std::vector<int> &f : others)
                write_list(f, rng);
            c++;
        }
    } else {
        std::fprintf(stderr, "swapcount-gen: unknown mode %s\n", mode);
        return 2;
    }
    std::printf("0\n");
    return 0;
}
