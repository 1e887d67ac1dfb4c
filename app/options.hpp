// The command line of the bluegray executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bluegray::app {

struct Options {
    std::string host = "127.0.0.1";
    int port = 3015;
    std::string dataDir;  // empty: the default data folder
    std::string caFile;
    std::optional<double> runSeconds;
    std::string logLevel = "warn";
    // Print the scene and widget tree when the run ends.
    bool dumpUi = false;
    // List each port with its provider or "neutral": at once (without --run-seconds) or when the
    // run ends.
    bool ports = false;
    bool window = false;     // play in a desktop window (default: the terminal report only)
    std::string screenshot;  // a PNG of the last frame, written when the run ends; empty: none
    // Run the interface's layout check when the run ends: one line per failure, exit status 1.
    bool checkLayout = false;
    // A debug build's developer tools (refused by an optimised build).
    bool debug = false;
    // Start with the intro battle in place of the main scene (a new player's first scene).
    bool intro = false;
    // Print the memory the run held when it ends: peak and settled resident, each domain's heap.
    bool memoryReport = false;
    bool help = false;
};

// The options, or the one-line reason they are wrong.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace bluegray::app
