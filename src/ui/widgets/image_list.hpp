// Named sprite lists that animators and presenters pick their frames from: entries of sprite names,
// filtered by name parts. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"

namespace bluegray {

class ImageList : public Component {
  public:
    struct Data {
        std::vector<std::string> Images;  // sprite names
    };
    std::vector<Data> Images;

    // The sprites of the entry at `index` whose names contain a filter (case-sensitive), in the
    // entry's order and each once. An index without an entry gives an empty list (logged).
    std::vector<std::string> GetImages(int index, const std::string& filter) const;
    std::vector<std::string> GetImages(int index, const std::vector<std::string>& filters) const;
    // A random entry index below count - 1: the last entry is never chosen; 0 with one entry or none.
    int GetRandomIndex() const;
};

}  // namespace bluegray
