/*
 * Keeps the flag in a function-local static, initialised at first use, so both accessors share one
 * variable.
 */
#include "platform/loop/run_in_background.hpp"

namespace bluegray::run_in_background {
namespace {

bool& Switch() {
    static bool run = true;
    return run;
}

}  // namespace

void Set(bool run) {
    Switch() = run;
}

bool Get() {
    return Switch();
}

}  // namespace bluegray::run_in_background
