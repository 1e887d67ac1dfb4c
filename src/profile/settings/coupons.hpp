// Promotional coupons: the format a code must have before it is sent, the server's answer read
// into rewards or an error, and the localised text of each error.
//
//   "city.couponsHandler.validate"  {"code"}  ->  200 {"rewards": [{"id", "amount"}, ...]}
//                                                 else {"errorMessage": "<text>"}
// (sent by ProfileRequests::ConsumeCoupon, profile/record/profile_requests.hpp).
//
// Points of attention:
// - A code is 3 to 10 UTF-16 units, neither starting nor ending with white space; inner spaces
//   are allowed and the code is sent as typed, less any control characters.
// - An error the table does not know is shown as a generic text, never the server's own words.
// - 200 without "rewards" reads as no rewards and no error (shown as an invalid code); 200 with
//   an empty list shows nothing.
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/item_model.hpp"
#include "platform/json/json.hpp"

namespace bluegray::profile_settings {

inline constexpr int kCouponMinLength = 3;
inline constexpr int kCouponMaxLength = 10;

struct CouponResult {
    std::optional<std::vector<ItemModel>> rewards;
    std::optional<std::string> error;
};

bool IsCouponFormatOk(std::string_view code);
// The text without its control characters (C0, DEL and C1).
std::string StripControlCharacters(std::string_view text);
// A pasted text as it goes into the code field: without control characters, at most ten UTF-16
// units of whole characters.
std::string PastedCouponCode(std::string_view clipboard);
// The localisation term shown for a server error text.
std::string CouponErrorTerm(std::string_view backendMessage);
// The reply read as the coupon modal reads it.
CouponResult ReadCouponReply(std::int32_t code, const JsonNode& message);
// Sends the code and calls `done` on the main thread with the reply read; a lost request never
// calls it.
void ValidateCoupon(std::string code, std::function<void(CouponResult)> done);

}  // namespace bluegray::profile_settings
