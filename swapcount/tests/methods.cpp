// Checks swapcount's two ways of counting against each other: the transition down to
// tableau leaves (blocks split, every block by transition) against the plain layer sum
// over the whole permutation, on every permutation of up to 8 values and on seeded
// random permutations of 9 and 10 values; and the reversed lists of 8, 9 and 10 values
// against the number of standard Young tableaux of the staircase shape, computed here
// from the hook length formula by prime exponents. Also that the tableaux of the shape of
// a permutation's code never outnumber its reduced words.
// usage: swapcount-methods [RANDOM_PERMUTATIONS]
#define main swapcount_main
#include "../swapcount.cpp"
#undef main
#include <numeric>
#include <random>
#include <string>

static std::string decimal(u128 x)
{
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
        x /= 10;
    } while (x != 0);
    return s;
}

static int failures = 0;

static void compare(const perm &w)
{
    memo.clear();
    memo_values = 0;
    work = 0;
    layer_max_size = 0;
    u128 fast = count_perm(w);
    u128 plain = count_layers(w);
    u128 shape = count_tableaux(lehmer_code(w)); // a lower bound the program relies on
    if (shape > plain && failures++ < 10)
        std::fprintf(stderr, "tableaux of the code's shape %s above the count %s\n",
                     decimal(shape).c_str(), decimal(plain).c_str());
    if (fast != plain && failures++ < 10) {
        std::fprintf(stderr, "mismatch on");
        for (uint32_t x : w)
            std::fprintf(stderr, " %u", x);
        std::fprintf(stderr, ": transition %s, layers %s\n", decimal(fast).c_str(),
                     decimal(plain).c_str());
    }
}

// f of the staircase (k-1, k-2, ..., 1): N! over the hooks, the cell (i, j) of row
// length k-1-i having hook 2(k-1-i-j) - 1, by prime exponents.
static u128 staircase_tableaux(int k)
{
    int cells = k * (k - 1) / 2;
    std::vector<int> exponent(static_cast<size_t>(cells) + 1, 0);
    auto add_factor = [&](int x, int sign) {
        for (int p = 2; x > 1; p++)
            while (x % p == 0) {
                exponent[static_cast<size_t>(p)] += sign;
                x /= p;
            }
    };
    for (int t = 2; t <= cells; t++)
        add_factor(t, 1);
    for (int i = 0; i < k - 1; i++)
        for (int j = 0; j < k - 1 - i; j++)
            add_factor(2 * (k - 1 - i - j) - 1, -1);
    u128 f = 1;
    for (int p = 2; p <= cells; p++)
        for (int e = 0; e < exponent[static_cast<size_t>(p)]; e++)
            f *= static_cast<u128>(p);
    return f;
}

int main(int argc, char **argv)
{
    long randoms = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    long checked = 0;
    for (uint32_t k = 1; k <= 8; k++) {
        perm w(k);
        std::iota(w.begin(), w.end(), 0u);
        do {
            compare(w);
            checked++;
        } while (std::next_permutation(w.begin(), w.end()));
    }
    std::mt19937_64 rng(20261222);
    for (long t = 0; t < randoms; t++) {
        perm w(static_cast<size_t>(9 + t % 2));
        std::iota(w.begin(), w.end(), 0u);
        std::shuffle(w.begin(), w.end(), rng);
        compare(w);
        checked++;
    }
    for (int k = 8; k <= 10; k++) {
        std::vector<int32_t> list;
        for (int v = k; v >= 1; v--)
            list.push_back(v);
        u128 ours = try1(list, bub_srt(list.size(), list.data()));
        u128 expected = staircase_tableaux(k);
        if (ours != expected) {
            failures++;
            std::fprintf(stderr, "reversed %d: %s, staircase tableaux %s\n", k,
                         decimal(ours).c_str(), decimal(expected).c_str());
        }
    }
    std::printf("%ld permutations compared, %d mismatches\n", checked, failures);
    return failures == 0 ? 0 : 1;
}
