// The command line of the bluegray executable: every flag takes one value except the switches
// (--help, --dump-ui, --window, --ports, --check-layout, --debug, --intro, --memory-report); a
// value never starts with "--".
#include "options.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "game/terminal_commands.hpp"
#include "platform/log/log.hpp"
#include "platform/net/web_socket.hpp"

namespace bluegray::app {

namespace {

// The whole text must be one decimal number: from_chars stops at the first character it cannot
// use, so "80x" leaves ptr before the end and gives nullopt. A leading space or "+", an empty text
// and a value too large for long fail as well.
std::optional<long> WholeNumber(const std::string& text) {
    long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps the whole-text rule of WholeNumber, with fractions and exponents: "1e3" gives 1000.
// from_chars also reads "inf" and "nan", so isfinite has to refuse them; an infinite limit would
// never end a run.
std::optional<double> Seconds(const std::string& text) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string Usage() {
    return std::string(
               "usage: bluegray [options]\n"
               "  --host HOST          the game server's gate host (default 127.0.0.1)\n"
               "  --port PORT          the gate port (default 3015)\n"
               "  --data-dir DIR       where settings and caches are kept (default ~/.local/share/bluegray)\n"
               "  --ca-file FILE       an extra trusted certificate in PEM (the local server's own)\n"
               "  --run-seconds S      stop after S seconds (default: run until interrupted)\n"
               "  --log-level LEVEL    trace, debug, info, warn (default), error or off\n"
               "  --dump-ui            print the scene and widget tree when the run ends\n"
               "  --ports              list each port with its provider or \"neutral\" (at once, or\n"
               "                       with --run-seconds when the run ends)\n"
               "  --window             play in a window: the mouse is the finger, the wheel zooms or "
               "scrolls,\n"
               "                       Escape is the back key\n"
               "  --screenshot FILE    when the run ends, write its last frame to FILE as PNG (needs no "
               "display)\n"
               "  --check-layout       when the run ends, check what the screen shows (controls a finger\n"
               "                       can reach, texts inside their frames, legible, not overlapping, no\n"
               "                       placeholder): one line per failure, exit status 1 if any\n"
               "  --debug              a debug build's developer tools: the console's actions and\n"
               "                       variables (the console commands below); refused by an\n"
               "                       optimised build, which has none\n"
               "  --intro              start with the intro battle (side choice, march, castle) and go on\n"
               "                       to the main scene when it ends\n"
               "  --memory-report      when the run ends, print the peak and settled resident memory and\n"
               "                       what each domain keeps of the heap (its module, readers, pushes,\n"
               "                       screens), one [memory] line each\n"
               "  --help               this text\n"
               "\n") +
           TerminalCommands::Help();
}

// Walks the arguments once and stops at the first wrong one; the result then holds no options,
// which is what main tests. Switches end in continue, so the code below them handles just flags
// with a value and unknown words. A flag given twice keeps its last value. The program name must
// not be in args.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on, so a wrong argument after --help still gives an error and not the
            // usage text.
            options.help = true;
            continue;
        }
        if (flag == "--dump-ui") {
            options.dumpUi = true;
            continue;
        }
        if (flag == "--ports") {
            // main combines this with runSeconds after parsing, so the order of the two flags does
            // not matter.
            options.ports = true;
            continue;
        }
        if (flag == "--window") {
            options.window = true;
            continue;
        }
        if (flag == "--debug") {
#ifdef NDEBUG
            // With NDEBUG defined the flag is an error, which main turns into exit status 2, and
            // is not silently ignored.
            return {std::nullopt, "--debug: this optimised build has no developer tools"};
#else
            options.debug = true;
            continue;
#endif
        }
        if (flag == "--check-layout") {
            // --dump-ui runs the same check to mark the tree, but problems change the exit status
            // only with this switch.
            options.checkLayout = true;
            continue;
        }
        if (flag == "--intro") {
            options.intro = true;
            continue;
        }
        if (flag == "--memory-report") {
            options.memoryReport = true;
            continue;
        }
        const bool known = flag == "--host" || flag == "--port" || flag == "--data-dir" ||
                           flag == "--ca-file" || flag == "--run-seconds" || flag == "--log-level" ||
                           flag == "--screenshot";
        // Tested before the value is looked for, so a misspelt last flag is called unknown and not
        // short of a value. Stray words without dashes end here too.
        if (!known) return {std::nullopt, "unknown option \"" + flag + "\" (see --help)"};
        // A flag followed by another flag has no value: "--host --run-seconds 1" must not take
        // "--run-seconds" as the host.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
            return {std::nullopt, flag + " needs a value (see --help)"};
        }
        // Stepping past the value keeps the loop from reading it as a flag. A single dash gets
        // this far: "--port -5" fails at the range test below.
        const std::string& value = args[++i];
        if (flag == "--host") {
            if (value.empty()) return {std::nullopt, "--host needs a host name"};
            options.host = value;
        } else if (flag == "--port") {
            const auto port = WholeNumber(value);
            // The range is tested while the number is still a long, so 70000 is refused and the
            // cast to int loses nothing.
            if (!port || *port < 1 || *port > 65535)
                return {std::nullopt, "--port \"" + value + "\" is not a port (1 to 65535)"};
            options.port = static_cast<int>(*port);
        } else if (flag == "--data-dir") {
            // An empty dataDir means the default folder, so an empty value is refused and not
            // taken for that.
            if (value.empty()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = value;
        } else if (flag == "--ca-file") {
            // Checked here, so that a bad file is named at start and not blamed on the server at
            // the first connection.
            if (const std::string problem = WebSocket::CheckCaFile(value); !problem.empty()) {
                return {std::nullopt, "--ca-file \"" + value + "\" " + problem};
            }
            options.caFile = value;
        } else if (flag == "--run-seconds") {
            const auto seconds = Seconds(value);
            if (!seconds || *seconds <= 0)
                return {std::nullopt, "--run-seconds \"" + value + "\" is not a positive number of seconds"};
            options.runSeconds = *seconds;
        } else if (flag == "--screenshot") {
            // Its folder is checked now, so that a long run does not end in a picture it cannot keep.
            const std::filesystem::path folder = std::filesystem::path(value).parent_path();
            std::error_code error;
            // The error_code overloads return false where a path cannot be examined, and do not
            // throw. A bare "shot.png" has an empty parent path, the current folder, so the folder
            // test is skipped; "out/shot.png" needs "out" to exist.
            if (value.empty() || std::filesystem::is_directory(value, error) ||
                (!folder.empty() && !std::filesystem::is_directory(folder, error))) {
                return {std::nullopt, "--screenshot \"" + value + "\" is not a file in an existing folder"};
            }
            options.screenshot = value;
        } else {
            // Only --log-level is left here. A flag added to the known list needs its own branch
            // above, or its value would be tested as a level.
            if (value != "trace" && value != "debug" && value != "info" && value != "warn" &&
                value != "error" && value != "critical" && value != "off") {
                return {std::nullopt,
                        "--log-level \"" + value + "\" is not one of trace, debug, info, warn, error, off"};
            }
            options.logLevel = value;
        }
    }
    return {options, {}};
}

}  // namespace bluegray::app
