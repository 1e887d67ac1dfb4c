/*
 * Fills a buffer from OpenSSL's random generator, in pieces because RAND_bytes counts in int. A
 * count of zero gives an empty buffer without asking the generator.
 */
#include "platform/crypto/random.hpp"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace bluegray::crypto {

Bytes RandomBytes(std::size_t count) {
    Bytes out(count);
    for (std::size_t done = 0; done < count;) {
        int chunk = static_cast<int>(std::min<std::size_t>(count - done, INT_MAX));
        if (RAND_bytes(out.data() + done, chunk) != 1) throw CryptoError("the secure random source failed");
        done += static_cast<std::size_t>(chunk);
    }
    return out;
}

}  // namespace bluegray::crypto
