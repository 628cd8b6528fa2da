// Searches for swapcount's heaviest lists: those whose count fits in 128 bits and whose
// whole count does the most work, in the form the program chooses: the values examined
// in transitions (what the budget max_work limits; the trial before a count from two
// parts included) and the arrangements listed by a count from two parts (each costs
// about as much as a value examined: 25 to 50 ns against 30 to 35). Hill climbing from random orderings: a step exchanges
// two values or moves one; it is kept when the work does not fall and the count still
// fits; after a number of steps without gain the climb starts again from a new ordering.
// The work is measured with the budget lifted, so that lists past it are seen as they are.
// Run by hand, not by the suite (it takes minutes):
//   swapcount-worst-lists SEED MINN MAXN SECONDS
// writes each new heaviest list as "work n v1 .. vn", the heaviest last; the heaviest
// go into the heavy fixture (heavy/lists-of-16.in), which the suite answers in one run.
#define main swapcount_main
#include "../swapcount.cpp"
#undef main
#include <chrono>
#include <random>

// The work of the whole count of the list (values 1 .. n in some order), or 0 when its
// count passes 2^128 - 1.
static uint64_t work_of(Case &c, const std::vector<int32_t> &list)
{
    c.work_limit = uint64_t{1} << 40;
    Outcome outcome = try1(c, list);
    return outcome.refusal == Refusal::none ? c.work + c.parts_work : 0;
}

// A random ordering of 1 .. n whose count fits: values moved out of order a step at a
// time, from the sorted list, while the count still fits.
static std::vector<int32_t> random_start(Case &c, size_t n, std::mt19937_64 &rng)
{
    std::vector<int32_t> list(n);
    std::iota(list.begin(), list.end(), 1);
    if (n <= 14) {
        std::shuffle(list.begin(), list.end(), rng);
        return list;
    }
    for (int failures = 0; failures < 20;) {
        std::vector<int32_t> tried = list;
        std::swap(tried[static_cast<size_t>(rng() % n)], tried[static_cast<size_t>(rng() % n)]);
        if (work_of(c, tried) != 0)
            list = tried;
        else
            failures++;
    }
    return list;
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: swapcount-worst-lists SEED MINN MAXN SECONDS\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    size_t minn = std::strtoul(argv[2], nullptr, 10), maxn = std::strtoul(argv[3], nullptr, 10);
    double seconds = std::strtod(argv[4], nullptr);
    auto begin = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    Case c;
    uint64_t heaviest = 0;
    while (elapsed() < seconds) {
        size_t n = minn + static_cast<size_t>(rng() % (maxn - minn + 1));
        std::vector<int32_t> list = random_start(c, n, rng);
        uint64_t work = work_of(c, list);
        for (int stale = 0; stale < 300 && elapsed() < seconds; stale++) {
            std::vector<int32_t> step = list;
            size_t i = static_cast<size_t>(rng() % n), j = static_cast<size_t>(rng() % n);
            if (rng() % 2 == 0) {
                std::swap(step[i], step[j]);
            } else {
                int32_t x = step[i];
                step.erase(step.begin() + static_cast<std::ptrdiff_t>(i));
                step.insert(step.begin() + static_cast<std::ptrdiff_t>(j), x);
            }
            uint64_t w = work_of(c, step);
            if (w == 0 || w < work)
                continue;
            if (w > work)
                stale = 0;
            list = step;
            work = w;
            if (work > heaviest) {
                heaviest = work;
                std::printf("%llu %zu", static_cast<unsigned long long>(work), n);
                for (int32_t x : list)
                    std::printf(" %d", x);
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
