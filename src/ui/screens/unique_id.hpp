// Distinct positive numbers per type: the first NextUID() of each type is 1. Main thread only.
#pragma once

namespace bluegray {

template <typename T>
class UniqueID {
  public:
    static int NextUID() { return ++currentUID; }

  private:
    static inline int currentUID = 0;
};

}  // namespace bluegray
