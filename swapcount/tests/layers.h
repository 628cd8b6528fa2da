// The plain count of swap maps, for the tests: the arrangements between a list and its
// sorted order are counted layer by layer, each arrangement's count being the number of
// exchange sequences of out-of-order neighbours that reach it from the list. The values
// are kept as they are (equal values are never exchanged), so this shares nothing with
// the program's numbering of equal values, its blocks or its transitions. Beside it, what
// the tests print of a count and of a mismatch.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../../tests/plain_u128.h"

struct PlainCount {
    plain_u128 count = 0; // the number of swap maps, when fits and within
    bool fits = true;     // false: some arrangement's count, so the answer, passes 2^128 - 1
    bool within = true;   // false: a layer held more than the states allowed
    size_t states = 0;    // arrangements visited
};

inline PlainCount plain_count(const std::vector<int32_t> &list, size_t max_layer)
{
    PlainCount result;
    bool sorted = true;
    for (size_t i = 0; i + 1 < list.size(); i++)
        sorted = sorted && list[i] <= list[i + 1];
    if (sorted)
        return result; // no exchange to make: 0
    const plain_u128 top = ~static_cast<plain_u128>(0);
    std::map<std::vector<int32_t>, plain_u128> layer{{list, 1}};
    for (;;) {
        std::map<std::vector<int32_t>, plain_u128> next;
        for (const auto &[arrangement, ways] : layer) {
            std::vector<int32_t> a = arrangement;
            for (size_t i = 0; i + 1 < a.size(); i++) {
                if (a[i] <= a[i + 1])
                    continue;
                std::swap(a[i], a[i + 1]);
                plain_u128 &sum = next[a];
                if (ways > top - sum)
                    result.fits = false;
                sum += ways;
                std::swap(a[i], a[i + 1]);
            }
        }
        if (next.empty()) {
            result.count = layer.begin()->second; // the sorted arrangement, the only one left
            return result;
        }
        result.states += next.size();
        if (next.size() > max_layer) {
            result.within = false;
            return result;
        }
        layer.swap(next);
    }
}

// The decimal text of a count, of the plain type or the program's (the same where the
// program takes the compiler's 128-bit type, two halves of its own where it does not).
template <class Count> std::string decimal(Count x)
{
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
        x /= 10;
    } while (x != 0);
    return s;
}

inline int failures = 0; // mismatches reported; the first ten are printed

template <class Count> inline bool same(Count count, plain_u128 plain)
{
    return decimal(count) == decimal(plain);
}

template <class Value, class Got, class Expected>
void report(const char *what, const std::vector<Value> &list, Got got, Expected expected)
{
    if (failures++ >= 10)
        return;
    std::fprintf(stderr, "%s on", what);
    for (Value x : list)
        std::fprintf(stderr, " %lld", static_cast<long long>(x));
    std::fprintf(stderr, ": %s, expected %s\n", decimal(got).c_str(), decimal(expected).c_str());
}
