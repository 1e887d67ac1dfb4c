// Sending resources: limits, tax and the overflow's taking back.
#include "marches/reinforcements/send_resources_rules.hpp"

#include <cmath>

namespace bluegray::send_resources {

// Works out how much can be sent under a capacity and a tax, and spreads an excess back over a set
// of sliders. SliderMaximum builds on GrossLimit, while TotalTax and HandleOverflow stand alone. A
// capacity of 1000 at 20 % tax gives a gross limit of 1250, of which 250 is tax.
std::int64_t GrossLimit(std::uint32_t capacity, float taxPercent) {
    const float tax = taxPercent < 0 ? 0.0f : taxPercent;
    // At 100 % or more nothing arrives, however much is sent.
    if (tax >= 100.0f) return 0;
    return static_cast<std::int64_t>(std::floor(static_cast<float>(capacity) * 100.0f / (100.0f - tax)));
}

std::int64_t TotalTax(std::int64_t sum, float taxPercent) {
    const float tax = taxPercent < 0 ? 0.0f : taxPercent;
    return static_cast<std::int64_t>(std::ceil(tax / 100.0f * static_cast<float>(sum)));
}

std::uint64_t SliderMaximum(std::uint64_t owned, std::uint32_t capacity, float cityTaxPercent) {
    const auto limit = static_cast<std::uint64_t>(GrossLimit(capacity, cityTaxPercent));
    return owned < limit ? owned : limit;
}

void HandleOverflow(std::vector<std::int64_t*> values, std::int64_t diff) {
    while (!values.empty() && diff > 0) {
        const auto n = static_cast<std::int64_t>(values.size());
        const std::int64_t share = diff / n;
        std::int64_t shortfall = 0;
        for (std::int64_t* value : values) {
            if (*value - share < 0) {
                // What an emptied slider could not give is carried into the next round for the
                // others.
                shortfall += share - *value;
                *value = 0;
            } else {
                *value -= share;
            }
        }
        std::erase_if(values, [](const std::int64_t* value) { return *value < 1; });
        // Values 5, 5, 5 with a diff of 7 give 2 each and leave 1; just the last slider stays in
        // the list and the result is 3, 3, 2. A diff of 0 clears the list.
        diff = diff % n + shortfall;
        // The rest comes one unit each from the last sliders.
        if (diff < static_cast<std::int64_t>(values.size()))
            values.erase(values.begin(), values.end() - static_cast<std::ptrdiff_t>(diff));
    }
}

}  // namespace bluegray::send_resources
