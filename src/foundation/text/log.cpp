/*
 * Builds log entries and hands them to the platform logger, each method at its own level. The
 * plain methods add the context's path through WithContext and send one entry. The Max methods
 * first cut the message with Pieces, then send each piece through WithContext. The Format methods
 * run CompositeFormat for its checks and reach no logger. Nothing here keeps state between calls.
 */
#include "foundation/text/log.hpp"

#include "foundation/text/utf8.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

std::string WithContext(std::string_view message, const SceneObject* context) {
    std::string entry(message);
    // The destroyed test comes before Path(), so a dead object is not asked for its path; its
    // message goes out unchanged, as with no context.
    if (context != nullptr && !context->IsDestroyed()) entry += " [context: " + context->Path() + "]";
    return entry;
}

}  // namespace

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            // The extra ++i skips the second brace of a pair, so "{{0}}" comes out as "{0}" and
            // reads no argument.
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw CompositeFormatError("Input string was not in a correct format: stray '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' after the opening brace ends the item, so a format specifier cannot hold
        // one.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
            throw CompositeFormatError("Input string was not in a correct format: unclosed '{'");
        const std::string_view item = format.substr(i + 1, close - i - 1);
        // For "{0,5:N2}" the item is "0,5:N2" and the index "0". Without a comma or colon end is
        // npos, and substr takes the whole item.
        const std::size_t end = item.find_first_of(",:");
        std::string_view index = item.substr(0, end);
        while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
        // At most six digits keep std::stoul in range, so an overlong index ends as
        // CompositeFormatError and not as std::out_of_range.
        if (index.empty() || index.size() > 6 ||
            index.find_first_not_of("0123456789") != std::string_view::npos) {
            throw CompositeFormatError("Input string was not in a correct format: '{" + std::string(item) +
                                       "}'");
        }
        const std::size_t n = std::stoul(std::string(index));
        if (n >= args.size()) {
            throw CompositeFormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list: {" +
                std::string(index) + "}");
        }
        // The argument is appended without being scanned, so a brace inside it stays plain text.
        out += args[n];
        i = close;
    }
    return out;
}

void Log::Exception(const std::exception& exception, const SceneObject* context) {
    log::Exception(WithContext(exception.what(), context));
}
// The entry is passed as the argument of "{}", so braces in a message are not read as
// placeholders.
void Log::Error(std::string_view message, const SceneObject* context) {
    log::Error("{}", WithContext(message, context));
}
void Log::Warning(std::string_view message, const SceneObject* context) {
    log::Warn("{}", WithContext(message, context));
}
void Log::Info(std::string_view message, const SceneObject* context) {
    log::Info("{}", WithContext(message, context));
}
void Log::Verbose(std::string_view message, const SceneObject* context) {
    log::Verbose("{}", WithContext(message, context));
}

// Callers must expect the exception: the template "{1}" with a single argument throws, because
// index 1 is not below the size 1.
void Log::ErrorFormat(std::string_view format, std::initializer_list<std::string> args) {
    (void)CompositeFormat(format, args);
}
void Log::WarningFormat(std::string_view format, std::initializer_list<std::string> args) {
    (void)CompositeFormat(format, args);
}
void Log::InfoFormat(std::string_view format, std::initializer_list<std::string> args) {
    (void)CompositeFormat(format, args);
}
void Log::VerboseFormat(std::string_view format, std::initializer_list<std::string> args) {
    (void)CompositeFormat(format, args);
}

std::vector<std::string> Log::Pieces(std::string_view message) {
    // Characters, not bytes: a piece never splits a character of a non-Latin text.
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (true) {
        std::size_t end = at;
        std::size_t count = 0;
        while (end < message.size() && count < MaxPieceLength) {
            utf8::Next(message, end);
            ++count;
        }
        // Keeps end, and so the next at, within the message; substr throws when its start lies
        // past the end.
        if (end > message.size()) end = message.size();
        pieces.emplace_back(message.substr(at, end - at));
        // A piece that is not full is the last one: 2500 characters give pieces of 1000, 1000 and
        // 500.
        if (count < MaxPieceLength) break;
        at = end;
    }
    return pieces;
}

void Log::ErrorMax(std::string_view prefix, std::string_view message, const SceneObject* context) {
    // Prefix and context are added to each piece, so an entry is longer than the piece limit. An
    // empty message still writes one entry.
    for (const std::string& piece : Pieces(message)) {
        log::Error("{}", WithContext(std::string(prefix) + ": " + piece, context));
    }
}
void Log::InfoMax(std::string_view prefix, std::string_view message, const SceneObject* context) {
    for (const std::string& piece : Pieces(message)) {
        log::Info("{}", WithContext(std::string(prefix) + ": " + piece, context));
    }
}

}  // namespace bluegray
