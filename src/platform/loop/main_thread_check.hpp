// The check of the thread contract that the headers write as "main thread only", at the entry
// points every domain goes through: the ports, the domain context, the screen manager's shows, the
// push dispatch and the game model's instance. In debug and test builds a call off the thread that
// made the current engine logs the entry point and aborts, so the test that breaks the contract
// fails at the call instead of racing somewhere later; release builds (NDEBUG) compile it away.
// Without an engine (a plain test of a rule) there is no main thread to hold to, and nothing is
// checked. Any thread.
#pragma once

namespace bluegray::main_thread {

// True on the thread that made the current engine, and while there is no engine.
bool Holds();
// Logs the entry point and the thread, then aborts.
[[noreturn]] void Violated(const char* entry);

}  // namespace bluegray::main_thread

#ifdef NDEBUG
#define BLUEGRAY_MAIN_THREAD_ONLY(entry) ((void)0)
#else
#define BLUEGRAY_MAIN_THREAD_ONLY(entry) \
    (::bluegray::main_thread::Holds() ? (void)0 : ::bluegray::main_thread::Violated(entry))
#endif
