// A test's stand-in for a port, for the life of one object: it answers port P instead of whatever
// provides P (a module's answers, or nothing), and the provider it hid answers again once it goes.
// The only way to replace a provider: a second Ports::Provide throws. Main thread only.
//
//     FakeCity city;
//     ScopedPort<MilitaryCityPort> cityCalls{city};   // declared after the fake it points at
#pragma once

#include "foundation/engine/ports.hpp"

namespace bluegray::testing {

template <typename P>
class ScopedPort {
  public:
    explicit ScopedPort(P& replacement) : replacement_(replacement) { Ports::Replace<P>(replacement_); }
    ~ScopedPort() { Ports::Restore<P>(replacement_); }
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;

  private:
    P& replacement_;
};

}  // namespace bluegray::testing
