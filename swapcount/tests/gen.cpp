// Writes lists for swapcount, ended by the count 0: swapcount-gen SEED MODE ARGS...
//   small CASES MAXN MAXX [MINN]
//                           lists of MINN (default 1) to MAXN values from a narrow
//                           range (repeats likely), at most MAXX exchanges each; with
//                           MINN 1, now and then a negative count
//   perm CASES N            random orderings of 1 .. N
//   reversed N              one list N N-1 ... 1
//   sparse N K              1 .. N with K scattered neighbour pairs exchanged
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

static long exchanges(const std::vector<int> &a)
{
    long count = 0;
    for (size_t p = 0; p < a.size(); p++)
        for (size_t q = p + 1; q < a.size(); q++)
            count += a[p] > a[q];
    return count;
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
                std::printf("-%lu\n", 1 + rng() % 5);
                continue;
            }
            std::vector<int> a;
            do {
                size_t n = static_cast<size_t>(minn) + rng() % static_cast<unsigned long>(maxn - minn + 1);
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
            size_t i = rng() % (n - 1);
            if (used[i] || used[i + 1] || (i > 0 && used[i - 1]) || (i + 2 < n && used[i + 2]))
                continue;
            used[i] = used[i + 1] = true;
            std::swap(a[i], a[i + 1]);
            placed++;
        }
        write_list(a, rng);
    } else {
        std::fprintf(stderr, "swapcount-gen: unknown mode %s\n", mode);
        return 2;
    }
    std::printf("0\n");
    return 0;
}
