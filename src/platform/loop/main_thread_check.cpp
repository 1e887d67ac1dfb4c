/*
 * Backs the debug-build check: Holds decides, and Violated ends the process when the answer is no.
 */
#include "platform/loop/main_thread_check.hpp"

#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray::main_thread {

bool Holds() {
    return Engine::TryCurrent() == nullptr || Engine::IsMainThread();
}

void Violated(const char* entry) {
    std::ostringstream thread;
    thread << std::this_thread::get_id();
    log::Get().critical("{} called on thread {}, which is not the main thread: main thread only", entry,
                        thread.str());
    // Abort runs no destructors or exit handlers, so a message still buffered would be lost.
    log::Get().flush();
    std::abort();
}

}  // namespace bluegray::main_thread
