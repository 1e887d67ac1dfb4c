/*
 * Owns the process-wide random generator, created and seeded on the first call.
 */
#include "foundation/text/collection_helpers.hpp"

namespace bluegray::ZOLT_Utils {

std::mt19937& SharedRandom() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace bluegray::ZOLT_Utils
