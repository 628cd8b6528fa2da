// The multiplication of binomial's decimal big integers, tested from inside: the program's
// source is compiled in here (its main renamed) and its products are checked against a
// plain base-10^9 product and against closed forms.
//   - random operands of 1 to 3000 limbs, both methods (schoolbook and transforms) against
//     the plain product;
//   - operands whose limbs are all 10^9 - 1, where every cell, coefficient and carry is at
//     its bound: (10^9a - 1)(10^9b - 1) = 10^9(a+b) - 10^9a - 10^9b + 1, up to the
//     largest product a count of max_digits digits needs, and at transform lengths just
//     below, at and above powers of two.
// usage: binomial-bigmul [LARGEST_LIMBS]; prints what failed, exit status 1 if anything did.
#define main binomial_main
#include "../binomial.cpp"
#undef main

#include <random>

static int failures = 0;

static void expect(bool ok, const char *what, size_t a, size_t b)
{
    if (!ok && failures++ < 20)
        std::printf("FAIL %s, %zu x %zu limbs\n", what, a, b);
}

// The plain product, one limb product at a time in 128 bits.
static Big plain_product(const Big &a, const Big &b)
{
    std::vector<u128> cell(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); i++)
        for (size_t j = 0; j < b.size(); j++)
            cell[i + j] += static_cast<u128>(a[i]) * b[j];
    Big r(cell.size());
    u128 carry = 0;
    for (size_t i = 0; i < cell.size(); i++) {
        const u128 v = cell[i] + carry;
        r[i] = static_cast<uint32_t>(v % limb_base);
        carry = v / limb_base;
    }
    trim(r);
    return r;
}

static Big nines(size_t limbs)
{
    return Big(limbs, limb_base - 1);
}

// (10^9a - 1)(10^9b - 1) = 10^9(a+b) - 10^9a - 10^9b + 1, in limbs by a subtraction with
// a borrow.
static Big nines_product(size_t a, size_t b)
{
    // x = 10^9(a+b) + 1 - 10^9a - 10^9b, limb by limb with a borrow
    std::vector<int64_t> x(a + b + 1, 0);
    x[0] += 1;
    x[a + b] += 1;
    x[a] -= 1;
    x[b] -= 1;
    Big r(a + b + 1);
    int64_t borrow = 0;
    for (size_t i = 0; i < x.size(); i++) {
        int64_t v = x[i] - borrow;
        borrow = 0;
        while (v < 0) {
            v += limb_base;
            borrow++;
        }
        r[i] = static_cast<uint32_t>(v);
    }
    trim(r);
    return r;
}

int main(int argc, char **argv)
{
    // a count of max_digits digits has this many limbs; its last product is of two halves
    const size_t count_limbs = (static_cast<size_t>(max_digits) + limb_digits - 1) / limb_digits;
    const size_t largest =
        argc > 1 ? static_cast<size_t>(std::strtoull(argv[1], nullptr, 10)) : count_limbs;

    std::mt19937_64 rng(1);
    for (int t = 0; t < 300; t++) {
        const size_t la = 1 + static_cast<size_t>(rng() % (t < 200 ? 300 : 3000));
        const size_t lb = 1 + static_cast<size_t>(rng() % (t < 200 ? 300 : 3000));
        Big a(la), b(lb);
        for (uint32_t &x : a)
            x = static_cast<uint32_t>(rng() % limb_base);
        for (uint32_t &x : b)
            x = static_cast<uint32_t>(rng() % limb_base);
        a.back() = b.back() = 1 + static_cast<uint32_t>(rng() % (limb_base - 1));
        const Big want = plain_product(a, b);
        expect(multiply_school(a, b) == want, "schoolbook, random limbs", la, lb);
        expect(multiply_ntt(a, b) == want, "transforms, random limbs", la, lb);
        expect(multiply(a, b) == want, "product, random limbs", la, lb);
    }

    std::vector<std::pair<size_t, size_t>> shapes;
    for (size_t s : {size_t{1}, size_t{2}, school_rows - 1, school_rows, school_rows + 1,
                     2 * school_rows + 1, 3 * school_rows - 1, ntt_min_limbs - 1, ntt_min_limbs,
                     ntt_min_limbs + 1, size_t{1000}})
        shapes.emplace_back(s, s);
    // the shrinking passes of the schoolbook with every limb at its bound, long rows
    for (size_t s : {school_rows + 1, 2 * school_rows, size_t{100}})
        shapes.emplace_back(s, 3000);
    for (size_t n = 1024; n / 2 <= largest; n *= 2) // a + b - 1 just below, at, above n
        for (size_t d : {0u, 1u, 2u})
            if (n / 2 + d <= largest)
                shapes.emplace_back(n / 2, n / 2 + d - 1);
    shapes.emplace_back(largest / 2, largest - largest / 2);
    shapes.emplace_back(1, largest);
    shapes.emplace_back(300, largest - 300);
    for (auto [la, lb] : shapes) {
        const Big want = nines_product(la, lb);
        if (std::min(la, lb) <= 3000)
            expect(multiply_school(nines(la), nines(lb)) == want, "schoolbook, all limbs 10^9 - 1", la, lb);
        if (la + lb > 2)
            expect(multiply_ntt(nines(la), nines(lb)) == want, "transforms, all limbs 10^9 - 1", la, lb);
    }
    std::printf("%s: %d failures\n", failures ? "FAIL" : "ok", failures);
    return failures ? 1 : 0;
}
