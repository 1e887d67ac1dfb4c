// The text cipher and compression of the older saved-accounts files: AES-256-CBC with PKCS#7 under a
// key text of 32 characters and a fixed 16-byte vector, carried as Base64 (standard alphabet, with
// padding, no line breaks); and raw Deflate (no zlib or gzip header). The key and vector are handed in
// by the caller from its settings; none is part of the program. Any thread.
//
// Points of attention:
// - A fixed vector gives the same output for the same text, and nothing here detects a changed byte
//   beyond the padding check: these helpers exist to read what older clients wrote. New files are
//   sealed with an authenticated cipher (core/start/saved_accounts.hpp).
// - Errors are thrown, never answered with partial output: crypto::FormatError for text that is
//   not Base64, crypto::CryptoError for a wrong key size or bad padding (another key, damaged
//   data), crypto::CompressionError for damaged Deflate data.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/bytes.hpp"

namespace bluegray::Utils {

// The Base64 text of the ciphertext of the UTF-8 bytes of `data`.
std::string Encrypt(std::string_view data, std::string_view key, crypto::ByteView iv);
// The text of a Base64 ciphertext made by Encrypt; a leading UTF-8 byte-order mark is dropped.
std::string Decrypt(std::string_view encryptedData, std::string_view key, crypto::ByteView iv);
// The raw Deflate bytes of the UTF-8 bytes of `data`, at the default level.
crypto::Bytes CompressData(std::string_view data);
// The inflated bytes of a raw Deflate stream (at most `maxOutput` of them).
crypto::Bytes DecompressData(crypto::ByteView data, std::size_t maxOutput = std::size_t{4} << 20);

}  // namespace bluegray::Utils
