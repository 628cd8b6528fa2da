// The product of decimal numbers (the block that factdigits and binomial carry alike),
// tested from inside: factdigits' source is compiled in here (its main renamed) and its products (schoolbook, transforms of 2^k
// and of 3 2^k values, whole and in pieces, squaring, and the products split in halves
// where they pass the longest transform) are checked against a plain product, one limb
// product at a time.
//   - random operands, both methods;
//   - sparse operands, a few non-zero limbs among long runs of zero limbs, and powers of
//     the base: most coefficients of their products are truly zero, which only such
//     operands show (the factors of n! never give one), so that a slip in the modular
//     arithmetic on equal values, which leaves p for 0, is seen;
//   - operands whose limbs are all base - 1, every cell, coefficient and carry at its
//     bound, against the closed form of their product: schoolbook shapes around its
//     shrinking passes, transform lengths just below, at and above powers of two up to
//     the longest, and sparse operands as long as the longest product of 1000000!;
//   - dense squares past the longest transform, whose halves' sum carries.
// The plain product skips zero limbs, so the long sparse cases cost little.
// usage: factdigits-product; prints what failed, exit status 1 if anything did.
#define main factdigits_main
#include "../factdigits.cpp"
#undef main

#include <random>

static int failures = 0;

static void expect(bool ok, const char *what, size_t a, size_t b)
{
    if (!ok && failures++ < 20)
        std::printf("FAIL %s, %zu x %zu limbs\n", what, a, b);
}

// The plain product, one limb product at a time in 128 bits, zero limbs skipped.
static Limbs plain_product(const Limbs &a, const Limbs &b)
{
    std::vector<u128> cell(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); i++)
        if (a[i] != 0)
            for (size_t j = 0; j < b.size(); j++)
                if (b[j] != 0)
                    cell[i + j] += u128(a[i]) * b[j];
    Limbs r(cell.size());
    u128 carry = 0;
    for (size_t i = 0; i < cell.size(); i++) {
        const u128 v = cell[i] + carry;
        r[i] = static_cast<uint32_t>(v % limb_base);
        carry = v / limb_base;
    }
    while (r.size() > 1 && r.back() == 0)
        r.pop_back();
    return r;
}

static std::mt19937_64 rng(1);

static uint32_t nonzero_limb()
{
    return 1 + static_cast<uint32_t>(rng() % (limb_base - 1));
}

static Limbs random_limbs(size_t length)
{
    Limbs x(length);
    for (uint32_t &limb : x)
        limb = static_cast<uint32_t>(rng() % limb_base);
    x.back() = nonzero_limb();
    return x;
}

// length limbs, all zero but `count` at random places and the top one; with count 0 and
// top 1, a power of the base.
static Limbs sparse_limbs(size_t length, size_t count, uint32_t top)
{
    Limbs x(length, 0);
    for (size_t k = 0; k < count; k++)
        x[rng() % length] = k % 3 == 0 ? limb_base - 1 : nonzero_limb();
    x.back() = top;
    return x;
}

// (10^9a - 1)(10^9b - 1) = 10^9(a+b) - 10^9a - 10^9b + 1, in limbs by a subtraction with
// a borrow.
static Limbs nines_product(size_t a, size_t b)
{
    std::vector<int64_t> x(a + b + 1, 0);
    x[0] += 1;
    x[a + b] += 1;
    x[a] -= 1;
    x[b] -= 1;
    Limbs r(a + b + 1);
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

// Every way the program multiplies a by b, against the plain product.
static void check(const Limbs &a, const Limbs &b, const char *what)
{
    const Limbs want = plain_product(a, b);
    char label[96];
    std::snprintf(label, sizeof label, "%s, schoolbook", what);
    if (a.size() * b.size() <= 10000000)
        expect(mul_school(a, b) == want, label, a.size(), b.size());
    std::snprintf(label, sizeof label, "%s, transforms", what);
    expect((a.size() >= b.size() ? mul_ntt(a, b) : mul_ntt(b, a)) == want, label, a.size(), b.size());
    std::snprintf(label, sizeof label, "%s, product", what);
    // else the same transforms again, unless the product is split for its length
    if (std::min(a.size(), b.size()) < school_limit + 2 || a.size() + b.size() > max_transform)
        expect(mul(a, b) == want, label, a.size(), b.size());
    if (&a == &b || a == b) {
        std::snprintf(label, sizeof label, "%s, square", what);
        expect(square(a) == want, label, a.size(), a.size());
        expect(mul_ntt(a, a) == want, label, a.size(), a.size());
    }
}

int main()
{
    for (int t = 0; t < 100; t++) {
        const size_t la = 1 + rng() % (t < 80 ? 300 : 3000), lb = 1 + rng() % (t < 80 ? 300 : 3000);
        check(random_limbs(la), random_limbs(lb), "random limbs");
    }
    // sparse operands of every shape the transforms take: equal lengths, one much shorter
    // (the product in pieces), squares; lengths near the transform sizes 2^k and 3 2^k
    const size_t lengths[] = {1, 2, 3, 199, 200, 201, 512, 513, 767, 768, 769, 1025, 3000,
                              6145, 65536};
    for (size_t la : lengths)
        for (size_t lb : lengths) {
            if (lb > la || (la > 3000 && lb > 3000 && la != lb))
                continue;
            for (size_t count : {size_t{0}, size_t{1}, size_t{4}}) {
                const Limbs a = sparse_limbs(la, count, count == 0 ? 1 : nonzero_limb());
                const Limbs b = sparse_limbs(lb, count, count == 0 ? 1 : nonzero_limb());
                check(a, b, count == 0 ? "powers of the base" : "sparse limbs");
                if (la == lb)
                    check(a, a, count == 0 ? "power of the base squared" : "sparse limbs squared");
            }
        }
    // as long as the last squaring of max_n!: half of max_limbs each
    const size_t half = max_limbs / 2;
    const Limbs a = sparse_limbs(half, 8, nonzero_limb()), b = sparse_limbs(half, 8, nonzero_limb());
    check(a, b, "sparse limbs, longest");
    check(a, a, "sparse limbs squared, longest");
    const Limbs short_b = sparse_limbs(700, 3, nonzero_limb());
    check(a, short_b, "sparse limbs, longest by short");
    // every limb base - 1: each coefficient at its bound
    for (size_t s : {size_t{200}, size_t{1000}, size_t{4097}}) {
        const Limbs nines(s, limb_base - 1);
        check(nines, nines, "all limbs base - 1");
    }
    // dense squares past the longest transform, of even length, so that the sum of the
    // halves carries out of its top limb: all limbs base - 1 against the closed form, and
    // random limbs (the top limb of each half base - 1) against the product split by b
    for (size_t s : {max_transform / 2 + 2, max_transform}) {
        const Limbs nines(s, limb_base - 1);
        expect(square(nines) == nines_product(s, s), "square in halves, all limbs base - 1", s, s);
        Limbs dense = random_limbs(s);
        dense[s / 2 - 1] = dense[s - 1] = limb_base - 1;
        expect(square(dense) == mul(dense, Limbs(dense)), "square in halves, dense limbs", s, s);
    }
    std::vector<std::pair<size_t, size_t>> shapes;
    for (size_t s : {school_rows - 1, school_rows, school_rows + 1, 2 * school_rows + 1,
                     3 * school_rows - 1, school_limit - 1, school_limit, school_limit + 1})
        shapes.emplace_back(s, s);
    for (size_t s : {school_rows + 1, 2 * school_rows, size_t{100}})
        shapes.emplace_back(s, 3000); // the shrinking passes, long rows
    for (size_t n = 1024; n <= 2 * max_transform; n *= 2) // a + b - 1 near 2^k and 3 2^k
        for (size_t m : {n, 3 * n / 4})
            for (size_t d : {0u, 1u, 2u})
                shapes.emplace_back(m / 2, m / 2 + d - 1);
    shapes.emplace_back(300, 2 * max_transform);
    for (auto [la, lb] : shapes) {
        const Limbs want = nines_product(la, lb), x(la, limb_base - 1), y(lb, limb_base - 1);
        if (std::min(la, lb) <= 3000)
            expect(mul_school(x, y) == want, "schoolbook, all limbs base - 1", la, lb);
        expect(mul(x, y) == want, "product, all limbs base - 1", la, lb);
        if (la + lb - 1 <= max_transform)
            expect(mul_ntt(x, y) == want, "transforms, all limbs base - 1", la, lb);
    }
    std::printf("%s: %d failures\n", failures ? "FAIL" : "ok", failures);
    return failures ? 1 : 0;
}
