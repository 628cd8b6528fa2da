// Checks swapcount's count of lists with one intruder (positions 0 .. k holding the values
// 0 .. k-1 and one more) against the plain count of layers.h: seeded lists of 6 to 16
// values of that shape, given as the list, its inverse or either reflected, some with
// equal values, of one block, each counted from its two parts, by the program's own path with no
// transitions tried first, and as the program answers it; lists whose parts may have
// too many arrangements, and lists whose counts pass 2^128 - 1, which must be left to the
// transitions or refused as they refuse them; and the three heaviest lists of 16 values
// known, which must be counted from their parts. The parts' count is also checked on
// two blocks with the second's first value as the intruder.
// usage: swapcount-intruder [CASES]
#define main swapcount_main
#include "../swapcount.cpp"
#undef main
#include "layers.h"
#include <numeric>
#include <random>
#include <string>

// A permutation of n values with one intruder: positions 0 .. k hold 0 .. k-1 (mostly
// sorted, or shuffled, as the parts' arrangements are to be few or many) and a value of
// k .. n-1 at a position p; then the list, its inverse, or either reflected.
static std::vector<uint32_t> intruder_shape(std::mt19937_64 &rng, size_t n, size_t k, bool shuffled)
{
    auto below = [&rng](size_t m) { return static_cast<size_t>(rng() % m); };
    std::vector<uint32_t> left(k), right(n - k);
    std::iota(left.begin(), left.end(), 0u);
    std::iota(right.begin(), right.end(), static_cast<uint32_t>(k));
    for (std::vector<uint32_t> *part : {&left, &right}) {
        if (shuffled || rng() % 4 == 0)
            std::shuffle(part->begin(), part->end(), rng);
        else
            for (size_t t = below(3 * part->size()); t > 0 && part->size() > 1; t--) {
                size_t i = below(part->size() - 1);
                std::swap((*part)[i], (*part)[i + 1]);
            }
    }
    size_t intruder = below(right.size());
    uint32_t value = right[intruder];
    right.erase(right.begin() + static_cast<std::ptrdiff_t>(intruder));
    left.insert(left.begin() + static_cast<std::ptrdiff_t>(below(k + 1)), value);
    std::vector<uint32_t> w(left);
    w.insert(w.end(), right.begin(), right.end());
    std::vector<uint32_t> inverse(n);
    for (size_t i = 0; i < n; i++)
        inverse[w[i]] = static_cast<uint32_t>(i);
    std::vector<uint32_t> form = rng() % 2 ? w : inverse;
    if (rng() % 2) {
        std::vector<uint32_t> reflected(n);
        for (size_t i = 0; i < n; i++)
            reflected[i] = static_cast<uint32_t>(n - 1) - form[n - 1 - i];
        form = reflected;
    }
    return form;
}

// The values of a list numbered as w: equal where consecutive values stand left to right
// and a draw says so (the numbering, equal values left to right, gives w back).
static std::vector<int32_t> list_of(std::mt19937_64 &rng, const std::vector<uint32_t> &w, bool repeats)
{
    size_t n = w.size();
    std::vector<size_t> position(n);
    for (size_t i = 0; i < n; i++)
        position[w[i]] = i;
    std::vector<int32_t> value_of(n);
    int32_t value = static_cast<int32_t>(rng() % 7) - 3;
    for (size_t v = 0; v < n; v++) {
        if (v > 0 && !(repeats && position[v - 1] < position[v] && rng() % 3 == 0))
            value++;
        value_of[v] = value;
    }
    std::vector<int32_t> list(n);
    for (size_t i = 0; i < n; i++)
        list[i] = value_of[w[i]];
    return list;
}

// The form the program counts, found as it finds it.
static perm chosen_form(const std::vector<int32_t> &list)
{
    Case c;
    return cheapest_form(c, relabel(list));
}

// The plain count as the program's type (the same type unless the program takes two halves).
static u128 from_plain(plain_u128 v)
{
    return u128{static_cast<uint64_t>(v >> 64)} << 64 | u128{static_cast<uint64_t>(v)};
}

// A list of the shape (one block), against the plain count: from its parts (unless a
// partial count passes 2^128 - 1), by count_list with no transitions tried first, and
// as the program answers. Returns whether the parts counted it.
static bool check_list(const std::vector<int32_t> &list, u128 plain)
{
    perm w = chosen_form(list);
    Intruder at;
    if (!find_intruder(w, at)) {
        report("no intruder found", list, 0, plain);
        return false;
    }
    u128 parts = 0;
    bool counted = count_with_intruder(at, parts);
    if (counted && parts != plain)
        report("counted from the parts", list, parts, plain);
    Case c;
    c.start_case();
    u128 listed = count_list(c, w, 0);
    if (c.refusal != Refusal::none || listed != plain)
        report("count_list, no transitions first", list, listed, plain);
    Case d;
    Outcome answer = try1(d, list);
    if (answer.refusal != Refusal::none || answer.count != plain)
        report("the program's answer", list, answer.count, plain);
    return counted;
}

int main(int argc, char **argv)
{
    long cases = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 400;
    std::mt19937_64 rng(20261224);
    long checked = 0, from_parts = 0;
    while (checked < cases) {
        size_t n = 6 + static_cast<size_t>(rng() % 11);
        size_t k = 1 + static_cast<size_t>(rng() % (n - 2));
        std::vector<int32_t> list = list_of(rng, intruder_shape(rng, n, k, false), rng() % 2 == 0);
        Intruder at;
        if (!find_intruder(chosen_form(list), at)) // several blocks: counted apart
            continue;
        PlainCount plain = plain_count(list, 3000);
        if (!plain.within || !plain.fits || plain.count == 0)
            continue;
        from_parts += check_list(list, from_plain(plain.count));
        checked++;
    }
    // Two blocks, the second's first value taken as the intruder at k (it never moves in
    // the first part): the parts' count alone (the program counts such lists by blocks).
    for (long t = 0; t < cases / 10;) {
        size_t n = 6 + static_cast<size_t>(rng() % 7), k = 2 + static_cast<size_t>(rng() % (n - 3));
        perm w(n);
        std::iota(w.begin(), w.end(), 0u);
        std::shuffle(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(k), rng);
        std::shuffle(w.begin() + static_cast<std::ptrdiff_t>(k), w.end(), rng);
        std::vector<int32_t> list(w.begin(), w.end());
        PlainCount plain = plain_count(list, 3000);
        if (!plain.within || !plain.fits || plain.count == 0)
            continue;
        Intruder at;
        at.form = w;
        at.k = k;
        intruder_parts(w.data(), n, at);
        u128 parts = 0;
        if (!count_with_intruder(at, parts) || !same(parts, plain.count))
            report("two blocks counted from their parts", list, parts, plain.count);
        t++;
    }
    // Parts of 10 to 12 values shuffled: many may have too many arrangements, and
    // count_list must leave them to the transitions (too many for the layers).
    long too_many = 0;
    for (long t = 0; t < cases / 4; t++) {
        size_t n = 16, k = 9 + static_cast<size_t>(rng() % 3);
        std::vector<int32_t> list = list_of(rng, intruder_shape(rng, n, k, true), rng() % 2 == 0);
        perm w = chosen_form(list);
        Intruder at;
        if (!find_intruder(w, at) || at.arrangements <= intruder_max_arrangements)
            continue;
        too_many++;
        Case c, d;
        c.start_case();
        u128 listed = count_list(c, w, 0);
        d.start_case();
        u128 transitions = count_permutation(d, w.data(), w.size());
        if (c.refusal != d.refusal || listed != transitions)
            report("count_list where the parts may have too many arrangements", list, listed, transitions);
    }
    // Lists of 24 to 31 values whose parts have few arrangements but long sequences (the
    // largest 3 or 4 values of each part moved to its front, in decreasing order, and a
    // few neighbours exchanged): their counts pass 2^128 - 1, and count_list must refuse
    // them as the transitions do.
    long past = 0;
    for (long t = 0; t < cases / 10; t++) {
        size_t n = 24 + static_cast<size_t>(rng() % 8);
        size_t k = n / 2 - 1 + static_cast<size_t>(rng() % 3);
        std::vector<uint32_t> left(k), right(n - k);
        std::iota(left.begin(), left.end(), 0u);
        std::iota(right.begin(), right.end(), static_cast<uint32_t>(k));
        for (std::vector<uint32_t> *part : {&left, &right}) {
            std::ptrdiff_t moved = 3 + static_cast<std::ptrdiff_t>(rng() % 2);
            std::rotate(part->begin(), part->end() - moved, part->end());
            std::reverse(part->begin(), part->begin() + moved);
            for (int e = static_cast<int>(rng() % 4); e > 0; e--) {
                size_t i = static_cast<size_t>(rng() % (part->size() - 1));
                std::swap((*part)[i], (*part)[i + 1]);
            }
        }
        size_t intruder = static_cast<size_t>(rng() % right.size());
        uint32_t value = right[intruder];
        right.erase(right.begin() + static_cast<std::ptrdiff_t>(intruder));
        left.insert(left.begin() + static_cast<std::ptrdiff_t>(rng() % (k + 1)), value);
        perm w(left);
        w.insert(w.end(), right.begin(), right.end());
        Intruder at;
        u128 parts = 0;
        if (!find_intruder(w, at) || at.arrangements > intruder_max_arrangements || count_with_intruder(at, parts))
            continue;
        past++;
        Case c, d;
        c.start_case();
        u128 listed = count_list(c, w, 0);
        d.start_case();
        u128 transitions = count_permutation(d, w.data(), w.size());
        if (c.refusal != Refusal::too_large || d.refusal != Refusal::too_large)
            report("count_list on a count past 2^128 - 1", std::vector<int32_t>(w.begin(), w.end()), listed, transitions);
    }
    // The heaviest lists of 16 values found (answers by the plain layer sum).
    struct Heavy {
        std::vector<int32_t> list;
        const char *count;
    };
    const Heavy heavy[] = {
        {{8, 6, 10, 1, 7, 5, 4, 3, 2, 16, 15, 14, 13, 12, 11, 9}, "18185067395174494827939185835752816640"},
        {{7, 6, 4, 5, 3, 13, 2, 1, 16, 12, 15, 11, 10, 14, 9, 8}, "131267711291938618719041575063913806920"},
        {{8, 6, 10, 1, 7, 4, 5, 3, 2, 16, 15, 14, 13, 12, 11, 9}, "1666019930886984401730222747652718592"},
    };
    for (const Heavy &h : heavy) {
        u128 expected = 0;
        for (const char *d = h.count; *d != 0; d++)
            expected = 10 * expected + static_cast<u128>(*d - '0');
        if (!check_list(h.list, expected))
            report("not counted from its parts", h.list, 0, expected);
    }
    std::printf("%ld lists with an intruder compared (%ld counted from their parts), %ld with "
                "too many arrangements, %ld past 2^128 - 1, %d mismatches\n",
                checked, from_parts, too_many, past, failures);
    if (from_parts < checked / 2 || too_many == 0 || past == 0) {
        std::fprintf(stderr, "too few lists counted from their parts, or of the other kinds\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
