// The product of decimal numbers (the block that factdigits and binomial carry alike),
// tested from inside: factdigits' source is compiled in here (its main renamed) and its products (schoolbook, transforms of 2^k
// values (two blocks of 2^(k-1) for an odd k) and of 3 2^k, the wide transforms of two limbs a value, whole and in
// pieces, squaring, and the products split in halves
// where they pass the longest transform) are checked against a plain product, one limb
// product at a time.
//   - random operands, both methods;
//   - sparse operands, a few non-zero limbs among long runs of zero limbs, and powers of
//     the base: most coefficients of their products are truly zero, which only such
//     operands show (the factors of n! never give one), so that a slip in the modular
//     arithmetic on equal values, which leaves p for 0, is seen;
//   - the wide transforms' roots against their quotients by division;
//   - the kernels in vector lanes (rows, passes, point products, Garner steps) against
//     their scalar twins, at every vector width the build and the processor run, on
//     random values over the ranges each takes;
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
    if (!ok && failures++ < 20) {
        std::printf("FAIL %s, %zu x %zu limbs\n", what, a, b);
        std::fflush(stdout);
    }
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
        x[static_cast<size_t>(rng() % length)] = k % 3 == 0 ? limb_base - 1 : nonzero_limb();
    x.back() = top;
    return x;
}

// The kernels of one vector width.
struct Width {
    size_t bytes;
    void (*forward)(uint32_t *, size_t, size_t, const Root *, uint32_t);
    void (*inverse)(uint32_t *, size_t, size_t, const Root *, uint32_t);
    void (*rows)(uint64_t *, const uint32_t *, size_t, size_t, const uint32_t *, size_t);
    void (*garner)(uint32_t *, uint32_t *, uint32_t *, size_t);
    void (*garner2)(uint32_t *, uint32_t *, uint32_t *, size_t, size_t);
    void (*garner3)(uint32_t *, uint32_t *, uint32_t *, size_t, size_t);
    void (*product)(uint32_t *, const uint32_t *, size_t, Root, Modulus);
    void (*square)(uint32_t *, const uint32_t *, size_t, Root, Modulus);
    void (*product3)(uint32_t *, const uint32_t *, size_t, const Root *, Root, Modulus);
    void (*square3)(uint32_t *, const uint32_t *, size_t, const Root *, Root, Modulus);
    void (*product2)(uint32_t *, const uint32_t *, size_t, const Root *, Root, Modulus);
    void (*square2)(uint32_t *, const uint32_t *, size_t, const Root *, Root, Modulus);
};
#define WIDTH(bytes, at)                                                                                 \
    Width{bytes, forward_pass_lanes##at, inverse_pass_lanes##at, add_rows_lanes##at, garner_lanes##at,     \
          garner2_lanes##at, garner3_lanes##at, product_lanes##at, square_lanes##at, product3_points##at,   \
          square3_points##at, product2_points##at, square2_points##at}

static std::vector<Width> widths()
{
#if LANES_DISPATCH
    std::vector<Width> all{WIDTH(16, _at16)};
    if (__builtin_cpu_supports("avx2"))
        all.push_back(WIDTH(32, _at32));
    if (__builtin_cpu_supports("avx512f"))
        all.push_back(WIDTH(64, _at64));
    return all;
#else
    return {WIDTH(LANES_NATIVE, _at)};
#endif
}

static std::vector<uint32_t> below(size_t count, uint64_t bound)
{
    std::vector<uint32_t> x(count);
    for (uint32_t &v : x)
        v = static_cast<uint32_t>(rng() % bound);
    return x;
}

static const Root *roots_of(int prime, size_t half)
{
    return prime == 0 ? roots<0>(half) : prime == 1 ? roots<1>(half) : roots<2>(half);
}

static void check_lanes(const Width &w)
{
    char label[96];
    for (int prime = 0; prime < 3; prime++) {
        const uint32_t p = ntt_prime[prime];
        const Modulus mod = modulus(prime);
        const Root scale = make_root(rng() % p, p);
        for (size_t n : {size_t{64}, size_t{256}, size_t{1024}, size_t{4096}}) {
            const Root *root = roots_of(prime, n / 2);
            for (size_t q = 1; 4 * q <= n; q *= 4)
                for (bool inverse : {false, true}) {
                    std::vector<uint32_t> want = below(n, (inverse ? 2 : 4) * uint64_t{p}), got = want;
                    if (inverse) {
                        radix4_pass<true>(want.data(), n, q, root, p);
                        w.inverse(got.data(), n, q, root, p);
                    } else {
                        radix4_pass<false>(want.data(), n, q, root, p);
                        w.forward(got.data(), n, q, root, p);
                    }
                    std::snprintf(label, sizeof label, "%zu-byte lanes: %s pass, q = %zu, prime %d", w.bytes,
                                  inverse ? "inverse" : "forward", q, prime);
                    expect(got == want, label, n, q);
                }
            const std::vector<uint32_t> fb = below(n, 4 * uint64_t{p});
            for (bool square : {false, true}) {
                std::vector<uint32_t> want = below(n, 4 * uint64_t{p}), got = want;
                if (square) {
                    pointwise<true>(want.data(), nullptr, n, scale, mod);
                    w.square(got.data(), nullptr, n, scale, mod);
                } else {
                    pointwise<false>(want.data(), fb.data(), n, scale, mod);
                    w.product(got.data(), fb.data(), n, scale, mod);
                }
                std::snprintf(label, sizeof label, "%zu-byte lanes: point %s, prime %d", w.bytes,
                              square ? "squares" : "products", prime);
                expect(got == want, label, n, n);
                // modulo x^3 - e_k, m = n / 4 points of three values
                const size_t m = n / 4;
                const Root *half_roots = roots_of(prime, m / 2);
                std::vector<uint32_t> want3 = below(3 * m, 4 * uint64_t{p}), got3 = want3;
                if (square) {
                    pointwise3<true>(want3.data(), nullptr, m, half_roots, scale, mod);
                    w.square3(got3.data(), nullptr, m, half_roots, scale, mod);
                } else {
                    pointwise3<false>(want3.data(), fb.data(), m, half_roots, scale, mod);
                    w.product3(got3.data(), fb.data(), m, half_roots, scale, mod);
                }
                std::snprintf(label, sizeof label, "%zu-byte lanes: point %s modulo x^3 - e, prime %d", w.bytes,
                              square ? "squares" : "products", prime);
                expect(got3 == want3, label, m, 3);
                // modulo x^2 - e_k, n / 2 points of two values
                const size_t h = n / 2;
                const Root *pair_roots = roots_of(prime, h / 2);
                std::vector<uint32_t> want2 = below(2 * h, 4 * uint64_t{p}), got2 = want2;
                if (square) {
                    pointwise2<true>(want2.data(), nullptr, h, pair_roots, scale, mod);
                    w.square2(got2.data(), nullptr, h, pair_roots, scale, mod);
                } else {
                    pointwise2<false>(want2.data(), fb.data(), h, pair_roots, scale, mod);
                    w.product2(got2.data(), fb.data(), h, pair_roots, scale, mod);
                }
                std::snprintf(label, sizeof label, "%zu-byte lanes: point %s modulo x^2 - e, prime %d", w.bytes,
                              square ? "squares" : "products", prime);
                expect(got2 == want2, label, h, 2);
            }
        }
    }
    for (int t = 0; t < 200; t++) {
        // Garner's steps: in order, and in the layout of three blocks of m
        const size_t m = size_t{4} << (rng() % 8);
        const size_t length = t % 2 ? 1 + static_cast<size_t>(rng() % (3 * m))
                                    : 2 * m + 1 + static_cast<size_t>(rng() % m);
        std::vector<uint32_t> x1 = below(length, 2 * p1), x2 = below(length, 2 * p2), x3 = below(3 * m, 2 * p3);
        std::vector<uint32_t> y1 = x1, y2 = x2, y3 = x3;
        garner_steps<1>(x1.data(), x2.data(), x3.data(), length, length);
        w.garner(y1.data(), y2.data(), y3.data(), length);
        std::snprintf(label, sizeof label, "%zu-byte lanes: Garner's steps in order", w.bytes);
        expect(x1 == y1 && x2 == y2 && x3 == y3, label, length, 1);
        x1 = below(length, 2 * p1), x2 = below(length, 2 * p2), x3 = below(3 * m, 2 * p3);
        y1 = x1, y2 = x2, y3 = x3;
        garner_steps<3>(x1.data(), x2.data(), x3.data(), m, length);
        w.garner3(y1.data(), y2.data(), y3.data(), m, length);
        std::snprintf(label, sizeof label, "%zu-byte lanes: Garner's steps by thirds", w.bytes);
        expect(x1 == y1 && x2 == y2 && x3 == y3, label, length, m);
        // and in the layout of two blocks of m
        const size_t pairs = t % 2 ? 1 + static_cast<size_t>(rng() % (2 * m)) : m + 1 + static_cast<size_t>(rng() % m);
        x1 = below(pairs, 2 * p1), x2 = below(pairs, 2 * p2), x3 = below(2 * m, 2 * p3);
        y1 = x1, y2 = x2, y3 = x3;
        garner_steps<2>(x1.data(), x2.data(), x3.data(), m, pairs);
        w.garner2(y1.data(), y2.data(), y3.data(), m, pairs);
        std::snprintf(label, sizeof label, "%zu-byte lanes: Garner's steps by halves", w.bytes);
        expect(x1 == y1 && x2 == y2 && x3 == y3, label, pairs, m);
        // schoolbook rows: cells below 1.95 10^10, as the shrinking passes leave them
        const size_t la = 1 + static_cast<size_t>(rng() % school_rows);
        const size_t lb = 1 + static_cast<size_t>(rng() % 100);
        const Limbs a = random_limbs(la), b = random_limbs(lb);
        std::vector<uint64_t> want(la + lb), got;
        for (uint64_t &c : want)
            c = rng() % 19500000000;
        got = want;
        add_rows(want.data(), a.data(), 0, la, b.data(), lb);
        w.rows(got.data(), a.data(), 0, la, b.data(), lb);
        std::snprintf(label, sizeof label, "%zu-byte lanes: schoolbook rows", w.bytes);
        expect(got == want, label, la, lb);
    }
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
    std::snprintf(label, sizeof label, "%s, wide transforms", what);
    expect((a.size() >= b.size() ? mul_wide(a, b) : mul_wide(b, a)) == want, label, a.size(), b.size());
    std::snprintf(label, sizeof label, "%s, product", what);
    // else the same transforms again, unless the product is split for its length
    if (std::min(a.size(), b.size()) < school_limit + 2 || a.size() + b.size() > max_transform)
        expect(mul(a, b) == want, label, a.size(), b.size());
    if (&a == &b || a == b) {
        std::snprintf(label, sizeof label, "%s, square", what);
        expect(square(a) == want, label, a.size(), a.size());
        expect(mul_ntt(a, a) == want, label, a.size(), a.size());
        expect(mul_wide(a, a) == want, label, a.size(), a.size());
    }
}

// The wide transforms' roots, made by multiplications alone, against their quotients
// by division; entry 1 is a fourth root of unity, its square -1.
static void check_wide_roots()
{
    for (size_t prime = 0; prime < 3; prime++) {
        const uint64_t p = wide_prime[prime];
        const size_t half = size_t{1} << 17;
        const WideRoot *t = wide_roots(prime, half);
        for (size_t i = 0; i < half; i++)
            expect(t[i].w < p && t[i].quotient == make_wide_root(t[i].w, p).quotient, "wide roots", prime, i);
        expect(wide_mul_mod(t[1].w, t[1].w, p) == p - 1, "wide roots: a fourth root of unity", prime, 1);
    }
}

int main()
{
    check_wide_roots();
    for (const Width &w : widths()) {
        if (LANES_TWINS)
            std::printf("checking the kernels (the scalar twins in this build)\n");
        else
            std::printf("checking the kernels in %zu-byte lanes\n", w.bytes);
        check_lanes(w);
    }
    if (failures) { // the products below rest on the kernels
        std::printf("FAIL: %d failures\n", failures);
        return 1;
    }
    for (int t = 0; t < 100; t++) {
        const size_t la = 1 + static_cast<size_t>(rng() % (t < 80 ? 300 : 3000));
        const size_t lb = 1 + static_cast<size_t>(rng() % (t < 80 ? 300 : 3000));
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
        if (la + lb - 1 <= 2 * max_transform)
            expect((la >= lb ? mul_wide(x, y) : mul_wide(y, x)) == want, "wide transforms, all limbs base - 1", la, lb);
    }
    std::printf("%s: %d failures\n", failures ? "FAIL" : "ok", failures);
    return failures ? 1 : 0;
}
