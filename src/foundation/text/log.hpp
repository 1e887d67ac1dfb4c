// `Log`: the one-name facade over the engine's logger (platform/log) with the four levels error,
// warning, info and verbose, an exception entry, an optional context object and the splitting of
// long texts into entries of 1000 characters. Any thread may call (the logger locks).
//
// Points of attention:
// - An entry with a context object names it after the message, " [context: Root/Panel/Ok]", where
//   the engine's console would link to it.
// - The ...Format operations check and format their template with the composite format ({0},
//   {1:N2}, "{{" for a brace) and then write nothing: a bad template throws CompositeFormatError all the
//   same.
// - Entries go through the logger's secret filter like every other entry.
#pragma once

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class SceneObject;

// A composite-format template that is malformed or names an argument that was not given.
class CompositeFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Formats `format` with `args` by the composite format: "{0}" is the first argument, a format
// specifier after a colon and an alignment after a comma are accepted and ignored, "{{" and "}}"
// are literal braces. Throws CompositeFormatError for an unclosed or stray brace, an index that is not a
// number, or one at or beyond the number of arguments.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args);

class Log {
  public:
    static constexpr std::size_t MaxPieceLength = 1000;

    static void Exception(const std::exception& exception, const SceneObject* context = nullptr);
    static void Error(std::string_view message, const SceneObject* context = nullptr);
    static void Error(const SceneObject* context, std::string_view message) { Error(message, context); }
    static void Warning(std::string_view message, const SceneObject* context = nullptr);
    static void Warning(const SceneObject* context, std::string_view message) { Warning(message, context); }
    static void Info(std::string_view message, const SceneObject* context = nullptr);
    static void Verbose(std::string_view message, const SceneObject* context = nullptr);
    static void Verbose(const SceneObject* context, std::string_view message) { Verbose(message, context); }

    // Check and format, then drop the text (see above).
    static void ErrorFormat(std::string_view format, std::initializer_list<std::string> args);
    static void WarningFormat(std::string_view format, std::initializer_list<std::string> args);
    static void InfoFormat(std::string_view format, std::initializer_list<std::string> args);
    static void VerboseFormat(std::string_view format, std::initializer_list<std::string> args);

    // The message cut into consecutive pieces of 1000 characters (the last holds the rest; an empty
    // message or one of an exact multiple of 1000 ends with an empty piece), each written as
    // "prefix: piece".
    static void ErrorMax(std::string_view prefix, std::string_view message,
                         const SceneObject* context = nullptr);
    static void InfoMax(std::string_view prefix, std::string_view message,
                        const SceneObject* context = nullptr);
    // The pieces the two operations above write, in order.
    static std::vector<std::string> Pieces(std::string_view message);
};

}  // namespace bluegray
