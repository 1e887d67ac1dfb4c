/*
 * Keeps the engine time of the last action and compares it with the current one; without an engine
 * nothing is stamped and Within is false.
 */
#include "platform/widgets/player_action.hpp"

#include <optional>

#include "platform/loop/engine.hpp"

namespace bluegray::PlayerAction {
namespace {

std::optional<double>& LastAction() {
    static std::optional<double> last;
    return last;
}

}  // namespace

void Stamp() {
    if (const Engine* engine = Engine::TryCurrent()) LastAction() = engine->UnscaledTime();
}

bool Within(double seconds) {
    const Engine* engine = Engine::TryCurrent();
    const std::optional<double>& last = LastAction();
    // The second comparison rejects a stamp ahead of the clock: 50 against a clock at 3 gives -47,
    // which would pass the first.
    return engine != nullptr && last.has_value() && engine->UnscaledTime() - *last <= seconds &&
           engine->UnscaledTime() >= *last;
}

void Reset() {
    LastAction().reset();
}

}  // namespace bluegray::PlayerAction
