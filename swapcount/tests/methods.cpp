// Checks swapcount's ways of counting against plain counts written here: the transition
// (every block by transitions, and with the plain layer sum for short blocks as the
// program does) against a layer-by-layer count over packed arrangements, on every
// permutation of up to 8 values and on seeded random permutations of 9 and 10 values;
// lists of 17 to 30 values with a few values moved far (blocks of 17 to 24 values,
// packed 5 bits a value, and longer ones) against the plain count of layers.h; the
// reversed lists of 8, 9 and 10 values against the staircase tableaux by prime
// exponents; and that the tableaux of the shapes of the codes of w and w^-1 never
// outnumber w's reduced words (the bound that refuses hopeless lists early).
// usage: swapcount-methods [RANDOM_PERMUTATIONS]
#define main swapcount_main
#include "../swapcount.cpp"
#undef main
#include "layers.h"
#include <numeric>
#include <random>
#include <string>

// The plain count of a permutation of at most 16 values: layer by layer over packed
// arrangements, each layer sorted and merged (1 for the identity, the empty sequence; the
// program answers 0 for it without counting).
static u128 layers_packed(const std::vector<uint32_t> &w)
{
    size_t k = w.size();
    uint64_t start = 0;
    for (size_t i = 0; i < k; i++)
        start |= uint64_t{w[i]} << (4 * i);
    std::vector<std::pair<uint64_t, u128>> layer{{start, 1}}, next;
    for (;;) {
        next.clear();
        for (const auto &[a, ways] : layer)
            for (size_t i = 0; i + 1 < k; i++) {
                uint64_t left = (a >> (4 * i)) & 15, right = (a >> (4 * i + 4)) & 15;
                if (left > right)
                    next.emplace_back(a ^ ((left ^ right) << (4 * i)) ^ ((left ^ right) << (4 * i + 4)), ways);
            }
        if (next.empty())
            return layer[0].second;
        std::sort(next.begin(), next.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
        layer.clear();
        for (const auto &[a, ways] : next)
            if (!layer.empty() && layer.back().first == a)
                layer.back().second += ways;
            else
                layer.emplace_back(a, ways);
    }
}

static u128 counted(const std::vector<uint32_t> &w, size_t layer_max)
{
    Case c;
    c.layer_max = layer_max;
    return count_permutation(c, w.data(), w.size());
}

static void compare(const std::vector<uint32_t> &w)
{
    u128 plain = layers_packed(w);
    u128 transitions = counted(w, 0), mixed = counted(w, layer_sum_max_values);
    if (transitions != plain)
        report("transitions", w, transitions, plain);
    if (mixed != plain)
        report("transitions and short layer sums", w, mixed, plain);
    if (w.size() >= 2) {
        uint64_t packed = 0;
        for (size_t i = 0; i < w.size(); i++)
            packed |= uint64_t{w[i]} << (4 * i);
        Case c;
        u128 bound = std::max(code_tableaux(c, packed, w.size()),
                              code_tableaux(c, inverse(packed, w.size()), w.size()));
        if (bound > plain)
            report("tableaux of a code's shape above the count", w, bound, plain);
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
        std::vector<uint32_t> w(k);
        std::iota(w.begin(), w.end(), 0u);
        do {
            compare(w);
            checked++;
        } while (std::next_permutation(w.begin(), w.end()));
    }
    std::mt19937_64 rng(20261222);
    for (long t = 0; t < randoms; t++) {
        std::vector<uint32_t> w(static_cast<size_t>(9 + t % 2));
        std::iota(w.begin(), w.end(), 0u);
        std::shuffle(w.begin(), w.end(), rng);
        compare(w);
        checked++;
    }
    // Blocks of 17 to 30 values: a few values each moved far, and some neighbours swapped.
    for (long t = 0; t < randoms / 3;) {
        size_t n = 17 + static_cast<size_t>(rng() % 14);
        std::vector<uint32_t> w(n);
        std::iota(w.begin(), w.end(), 0u);
        for (int m = 0; m < 2; m++) {
            size_t from = static_cast<size_t>(rng() % n), to = static_cast<size_t>(rng() % n);
            uint32_t x = w[from];
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(from));
            w.insert(w.begin() + static_cast<std::ptrdiff_t>(to), x);
        }
        for (int m = rng() % 4; m > 0; m--) {
            size_t i = static_cast<size_t>(rng() % (n - 1));
            std::swap(w[i], w[i + 1]);
        }
        PlainCount plain = plain_count(std::vector<int32_t>(w.begin(), w.end()), 20000);
        if (!plain.within || !plain.fits || plain.count == 0) // too many states, or sorted
            continue;
        for (size_t layer_max : {size_t{0}, layer_sum_max_values}) {
            u128 ours = counted(w, layer_max);
            if (!same(ours, plain.count))
                report("a longer list", w, ours, plain.count);
        }
        checked++;
        t++;
    }
    for (int k = 8; k <= 10; k++) {
        std::vector<int32_t> list;
        for (int v = k; v >= 1; v--)
            list.push_back(v);
        Case c;
        u128 ours = try1(c, list).count;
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
