/*
 * Supplies random numbers from two independent sources. The seeded one fills a 55-entry table in
 * its constructor, then draws by subtracting two entries 21 places apart and writing the result
 * back, so each draw alters later ones and the order of calls matters. The other source wraps the
 * standard library's engine and distributions.
 */
#include "tutorial/intro/intro_random.hpp"

#include <cstdlib>
#include <limits>

namespace bluegray::tutorial::intro {
namespace {
constexpr std::int32_t kMBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMSeed = 161803398;

// Two's-complement wrapping, as the generator's arithmetic has always run: a negative seed value
// can take the first subtractions past the range of an int.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest int has no positive counterpart for abs to return, so the largest int stands in
    // for it.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? kMBig : std::abs(seed);
    std::int32_t mj = kMSeed - subtraction;
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once: 21,
        // 42, 8 and so on. Slot 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kMBig);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = WrapAdd(seedArray_[i], kMBig);
        }
    }
}

std::int32_t SubtractiveRandom::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    std::int32_t r = WrapSub(seedArray_[inext_], seedArray_[inextp_]);
    // Holding the result below kMBig keeps the quotient in Next below 1, so Next(3) can give 2 but
    // not 3.
    if (r == kMBig) --r;
    if (r < 0) r = WrapAdd(r, kMBig);
    seedArray_[inext_] = r;
    return r;
}

std::int32_t SubtractiveRandom::Next(std::int32_t n) {
    const double sample = InternalSample() * (1.0 / kMBig);
    return static_cast<std::int32_t>(sample * n);
}

float StdIntroRandom::Range(float min, float max) {
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

int StdIntroRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The library includes both bounds, hence the minus 1: Range(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

}  // namespace bluegray::tutorial::intro
