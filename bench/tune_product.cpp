// Times factdigits' two products of random operands, the schoolbook rows and the
// transforms, with the shorter operand of each length given and the longer one as long
// (LONGER 0) or LONGER limbs, and prints "LENGTH SCHOOL_US TRANSFORM_US" (the best of the
// repetitions, microseconds); bench/tune.py reads it to find the crossover.
// usage: tune-product REPETITIONS LONGER LENGTH...
#define main factdigits_main
#include "../factdigits/factdigits.cpp"
#undef main

#include <chrono>
#include <random>

template <typename F> static double best_us(int repetitions, F f)
{
    double best = 1e300;
    for (int r = 0; r < repetitions; r++) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        best = took.count() < best ? took.count() : best;
    }
    return best;
}

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const int repetitions = std::atoi(argv[1]);
    const size_t longer = std::strtoul(argv[2], nullptr, 10);
    std::mt19937_64 rng(30);
    const auto random_limbs = [&rng](size_t length) {
        Limbs x(length);
        for (uint32_t &limb : x)
            limb = static_cast<uint32_t>(rng() % limb_base);
        x.back() = 1 + static_cast<uint32_t>(rng() % (limb_base - 1));
        return x;
    };
    for (int i = 3; i < argc; i++) {
        const size_t length = std::strtoul(argv[i], nullptr, 10);
        const Limbs a = random_limbs(longer > length ? longer : length), b = random_limbs(length);
        size_t sink = 0;
        const double school = best_us(repetitions, [&] { sink += mul_school(a, b).size(); });
        const double transforms = best_us(repetitions, [&] { sink += mul_ntt(a, b).size(); });
        std::printf("%zu %.2f %.2f %zu\n", length, school, transforms, sink % 2);
    }
    return 0;
}
