// `MD5HashGenerator.GenerateKey`: a key for an object, the MD5 of its serialised form in upper-case
// hexadecimal. Objects serialise themselves into a BinaryObjectWriter (a member
// `void Serialize(BinaryObjectWriter&) const`); numbers, texts, lists and maps of such values
// serialise as they are. The serialised form starts with the object's type name, so two types
// with the same fields give different keys. Any thread may call: serialising runs under one lock.
//
// Points of attention:
// - A null object throws ArgumentError whose parameter name is "Null as parameter is not allowed".
// - An object that cannot be serialised (its Serialize throws SerializationError) writes
//   "Error occured during serialization. Message: <message>" and "Hash has not been generated." to
//   the log and gives none; SerializationAmbiguityError becomes std::runtime_error
//   "Could not definitly decide if object is serializable. Message:<message>".
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/json/argument_error.hpp"
#include "platform/scene/type_name.hpp"

namespace bluegray {

class SerializationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SerializationAmbiguityError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes values in a fixed binary form: little-endian numbers, texts and lists prefixed by length.
class BinaryObjectWriter {
  public:
    void WriteBytes(const void* data, std::size_t size);
    void Write(bool value) { WriteInteger(value ? 1u : 0u, 1); }
    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(const char* text) { Write(std::string_view(text)); }
    template <typename T>
    void Write(const T& value);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    void WriteInteger(std::uint64_t value, std::size_t size);
    std::vector<std::uint8_t> bytes_;
};

template <typename T>
concept SelfSerializing = requires(const T& value, BinaryObjectWriter& writer) {
    value.Serialize(writer);
};

template <typename T>
void BinaryObjectWriter::Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(static_cast<std::uint64_t>(value), sizeof(T));
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteBytes(&value, sizeof(T));
    } else if constexpr (SelfSerializing<T>) {
        value.Serialize(*this);
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                             value.size();
                         }) {
        WriteInteger(value.size(), 8);
        for (const auto& element : value) {
            if constexpr (requires {
                              element.first;
                              element.second;
                          }) {
                Write(element.first);
                Write(element.second);
            } else {
                Write(element);
            }
        }
    } else {
        static_assert(sizeof(T) == 0, "a type serialises itself with Serialize(BinaryObjectWriter&) const");
    }
}

struct MD5HashGenerator {
    template <typename T>
    static std::optional<std::string> GenerateKey(const T* sourceObject) {
        if (sourceObject == nullptr)
            throw ArgumentError("Null as parameter is not allowed", "Value cannot be null.");
        std::optional<std::vector<std::uint8_t>> bytes;
        {
            std::lock_guard<std::mutex> lock(Lock());
            try {
                BinaryObjectWriter writer;
                writer.Write(TypeName<T>());
                writer.Write(*sourceObject);
                bytes = writer.Bytes();
            } catch (const SerializationAmbiguityError& e) {
                throw std::runtime_error(
                    std::string("Could not definitly decide if object is serializable. Message:") + e.what());
            } catch (const SerializationError& e) {
                LogFailure(e.what());
                return std::nullopt;
            }
        }
        return Hash(*bytes);
    }

  private:
    static std::mutex& Lock();
    static void LogFailure(const std::string& message);
    static std::string Hash(const std::vector<std::uint8_t>& bytes);
};

}  // namespace bluegray
