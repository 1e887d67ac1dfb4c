/*
 * Builds the shared colour set on first call, then reuses it.
 */
#include "ui/core/components_color_library.hpp"

namespace bluegray {

ComponentsColorLibrary& ComponentsColorLibrary::Instance() {
    static ComponentsColorLibrary library;
    return library;
}

}  // namespace bluegray
