// Checks that text words load and store with their first byte lowest on this machine,
// whatever its byte order; and, where the compiler has a 128-bit type, the edge's type of
// two 64-bit halves (which targets without one take) against it, operation by operation,
// on values at the edges of the halves and on seeded random values of every width; and
// the decimal writer at every power of ten.
// usage: edge-words [RANDOM_VALUES]
#ifndef BATCHCALC_PORTABLE_INT128
#define BATCHCALC_PORTABLE_INT128
#endif
#define main divclass_main
#include "../divclass/divclass.cpp"
#undef main
#include <random>
#include <string>
#include <vector>

static int failures = 0;

static void expect_word(const char *what, bool ok)
{
    if (!ok && failures++ < 10)
        std::fprintf(stderr, "%s in the wrong byte order\n", what);
}

// The bytes "01234567" load as the word whose lowest byte is '0'; a word stores back so,
// its lowest byte first.
static void check_words()
{
    const unsigned char text[9] = "01234567";
    expect_word("loaded word", edge::load_word(text) == 0x3736353433323130u);
    unsigned char stored[8];
    edge::store_word(stored, 0x6867666564636261u);
    expect_word("stored word", std::memcmp(stored, "abcdefgh", 8) == 0);
}

// put_u64(v) and put_i64(-(v / 2)) against snprintf's text.
static void check_decimal(uint64_t v)
{
    char fast[32], text[32];
    int length = std::snprintf(text, sizeof text, "%" PRIu64, v);
    const char *end = edge::put_u64(fast, v);
    if (!(end - fast == length && std::memcmp(fast, text, size_t(length)) == 0) && failures++ < 10)
        std::fprintf(stderr, "%s written as '%.*s'\n", text, static_cast<int>(end - fast), fast);
    const int64_t negative = -static_cast<int64_t>(v / 2);
    length = std::snprintf(text, sizeof text, "%" PRId64, negative);
    end = edge::put_i64(fast, negative);
    if (!(end - fast == length && std::memcmp(fast, text, size_t(length)) == 0) && failures++ < 10)
        std::fprintf(stderr, "%s written as '%.*s'\n", text, static_cast<int>(end - fast), fast);
}

// The writer at each power of ten and its neighbours, where its branches on the length
// meet (8 to 9, 9-10 to 11 digits, 16 to 17); negatives too.
static void check_powers_of_ten()
{
    for (uint64_t power = 1;; power *= 10) {
        for (const uint64_t v : {power - 1, power, power + 1})
            check_decimal(v);
        if (power > UINT64_MAX / 10)
            break;
    }
    check_decimal(UINT64_MAX);
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 plain;

static plain as_plain(u128 v) { return static_cast<plain>(v.high) << 64 | v.low; }
static u128 as_halves(plain v)
{
    return u128::of(static_cast<uint64_t>(v >> 64), static_cast<uint64_t>(v));
}

static std::string hex(plain v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%016" PRIx64 "%016" PRIx64, static_cast<uint64_t>(v >> 64),
                  static_cast<uint64_t>(v));
    return text;
}

static void expect(const char *what, plain a, plain b, plain got, plain expected)
{
    if (got == expected || failures++ >= 10)
        return;
    std::fprintf(stderr, "%s of %s and %s: %s, expected %s\n", what, hex(a).c_str(),
                 hex(b).c_str(), hex(got).c_str(), hex(expected).c_str());
}

static void check_pair(plain a, plain b)
{
    const u128 x = as_halves(a), y = as_halves(b);
    expect("sum", a, b, as_plain(x + y), a + b);
    expect("difference", a, b, as_plain(x - y), a - b);
    expect("product", a, b, as_plain(x * y), a * b);
    expect("and", a, b, as_plain(x & y), a & b);
    expect("or", a, b, as_plain(x | y), a | b);
    expect("xor", a, b, as_plain(x ^ y), a ^ b);
    expect("complement", a, 0, as_plain(~x), ~a);
    expect("negation", a, 0, as_plain(-x), -a);
    expect("less", a, b, x < y, a < b);
    expect("equal", a, b, x == y, a == b);
    expect("at most", a, b, x <= y, a <= b);
    expect("to 64 bits", a, 0, static_cast<uint64_t>(x), static_cast<uint64_t>(a));
    expect("to 32 bits", a, 0, static_cast<uint32_t>(x), static_cast<uint32_t>(a));
    expect("to bool", a, 0, static_cast<bool>(x), static_cast<bool>(a));
    if (b != 0) {
        expect("quotient", a, b, as_plain(x / y), a / b);
        expect("remainder", a, b, as_plain(x % y), a % b);
    }
    const unsigned shift = static_cast<unsigned>(b % 128);
    expect("left shift", a, shift, as_plain(x << shift), a << shift);
    expect("right shift", a, shift, as_plain(x >> shift), a >> shift);
    const uint64_t p = static_cast<uint64_t>(a), q = static_cast<uint64_t>(b >> 64);
    expect("64-bit product", p, q, as_plain(u128::product(p, q)), static_cast<plain>(p) * q);
    u128 z = x;
    z += y, z *= y, z -= x;
    expect("compound", a, b, as_plain(z), (a + b) * b - a);
}

static void check_halves(long randoms)
{
    std::vector<plain> edges;
    for (const plain v : {plain{0}, plain{1}, plain{2}, plain{3}, plain{10}})
        for (const int at : {0, 31, 32, 63, 64, 96, 127})
            for (const plain w : {v << at, (v << at) - 1, ~(v << at)})
                edges.push_back(w);
    for (const plain a : edges)
        for (const plain b : edges)
            check_pair(a, b);
    std::mt19937_64 rng(20270103);
    for (long i = 0; i < randoms; i++) {
        // widths from 1 to 128 bits each, so that quotients of every length are taken
        const auto draw = [&rng] {
            const plain v = static_cast<plain>(rng()) << 64 | rng();
            return v >> (rng() % 128);
        };
        check_pair(draw(), draw());
    }
    for (const int64_t v : {int64_t{-1}, int64_t{-2}, INT64_MIN, int64_t{5}})
        expect("from a signed value", static_cast<plain>(v), 0, as_plain(u128{v}),
               static_cast<plain>(v));
    expect("from a 32-bit value", 0, 0, as_plain(u128{int32_t{-7}}), static_cast<plain>(-7));

    std::printf("%zu edge pairs and %ld random pairs compared\n", edges.size() * edges.size(),
                randoms);
}
#else
static void check_halves(long)
{
    std::printf("no compiler's 128-bit type: the halves are the programs' own type here\n");
}
#endif

int main(int argc, char **argv)
{
    check_words();
    check_powers_of_ten();
    check_halves(argc > 1 ? std::strtol(argv[1], nullptr, 10) : 500000);
    std::printf("%d mismatches\n", failures);
    return failures == 0 ? 0 : 1;
}
