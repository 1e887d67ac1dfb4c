/*
 * Selects sprite names from an entry by substring and picks random entry indexes; both lookups
 * read Images and change nothing in it.
 */
#include "ui/widgets/image_list.hpp"

#include <algorithm>
#include <random>

#include "platform/log/log.hpp"

namespace bluegray {

std::vector<std::string> ImageList::GetImages(int index, const std::string& filter) const {
    return GetImages(index, std::vector<std::string>{filter});
}

std::vector<std::string> ImageList::GetImages(int index, const std::vector<std::string>& filters) const {
    std::vector<std::string> found;
    if (index < 0 || static_cast<std::size_t>(index) >= Images.size()) {
        log::Warn("ImageList: no entry {} of {}", index, Images.size());
        return found;
    }
    for (const std::string& sprite : Images[static_cast<std::size_t>(index)].Images) {
        // One matching filter is enough, and an empty filter list matches no sprite, so the result
        // is then empty.
        const bool matches = std::any_of(filters.begin(), filters.end(), [&](const std::string& filter) {
            return sprite.find(filter) != std::string::npos;
        });
        if (matches && std::find(found.begin(), found.end(), sprite) == found.end()) found.push_back(sprite);
    }
    return found;
}

int ImageList::GetRandomIndex() const {
    const int upper = static_cast<int>(Images.size()) - 1;
    // Keeps the range below valid: with one entry it would run from 0 to -1. Two entries give 0 to
    // 0.
    if (upper <= 0) return 0;
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, upper - 1)(generator);
}

}  // namespace bluegray
