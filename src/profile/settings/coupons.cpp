/*
 * Turns what the player typed or pasted into a coupon request and the server's answer into a
 * result a dialog can show. Pasted text is stripped and cut first, the format check judges the
 * outcome, and ValidateCoupon then starts a routine that sends the code and passes the reply
 * through ReadCouponReply to the callback. ValidateCoupon does not check the format itself, so a
 * caller runs IsCouponFormatOk beforehand. Nothing is kept between calls.
 */
#include "profile/settings/coupons.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "platform/localization/unicode_text.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "profile/record/profile_requests.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray::profile_settings {
namespace {

// Knows ASCII white space only. Bytes of multi-byte UTF-8 characters are 0x80 or above and so
// never match, which lets the caller test single bytes at either end of a code.
bool IsWhiteSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    // The tests run from the highest range down, so each can rely on the one before. Continuation
    // bytes (0x80 to 0xBF) and 0xF8 and above give 1, never 0, which keeps a loop that advances by
    // this length moving.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

bool IsCouponFormatOk(std::string_view code) {
    // Must come first: front() and back() are undefined on an empty view.
    if (code.empty()) return false;
    if (IsWhiteSpace(static_cast<unsigned char>(code.front())) ||
        IsWhiteSpace(static_cast<unsigned char>(code.back())))
        return false;
    // Counts UTF-16 units, not bytes or characters: "é" is two bytes but one unit, while an emoji
    // beyond U+FFFF takes two units.
    const int length = Utf16Length(code);
    return length >= kCouponMinLength && length <= kCouponMaxLength;
}

std::string StripControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The clamp covers a sequence cut off at the end of the text: a final 0xE2 claims three
        // bytes, but only one is left, so substr and the step below stay within the text.
        const std::size_t length = std::min(SequenceLength(lead), text.size() - i);
        // "AB", a tab and "C" give "ABC". A no-break space (C2 A0) is kept, while C2 85 is dropped
        // whole, both bytes together. Testing length == 2 first guards the read of text[i + 1].
        const bool c0 = lead < 0x20 || lead == 0x7F;
        // U+0080 to U+009F are C2 80 to C2 9F.
        const bool c1 = lead == 0xC2 && length == 2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (!c0 && !c1) kept.append(text.substr(i, length));
        i += length;
    }
    return kept;
}

std::string PastedCouponCode(std::string_view clipboard) {
    // Stripping comes before the cut so that control characters don't use up the ten units: a tab
    // followed by ten letters keeps all ten letters. Spaces at the ends stay, so such a paste
    // still fails IsCouponFormatOk.
    return UnicodeSafeSubstring(StripControlCharacters(clipboard), 0, kCouponMaxLength);
}

std::string CouponErrorTerm(std::string_view backendMessage) {
    struct Row {
        std::string_view message;
        const char* term;
    };
    // Matched by the whole text, case included: "already redeemed" would fall through to the
    // generic term. Several messages may share one term.
    static constexpr Row kRows[] = {
        {"Invalid coupon code", "RedeemCodeErrorInvalidCode"},
        {"Invalid redeem code", "RedeemCodeErrorInvalidCode"},
        {"Already redeemed", "RedeemCodeErrorAlreadyRedeemed"},
        {"Campaign not started", "RedeemCodeErrorCampaignStart"},
        {"Campaign expired", "RedeemCodeErrorCampaignExpired"},
        {"No coupons left", "RedeemCodeErrorLimit"},
        {"No redeem codes left", "RedeemCodeErrorLimit"},
        {"Invalid user age", "RedeemCodeErrorInvalidCreatedAt"},
        {"Invalid created at", "RedeemCodeErrorInvalidCreatedAt"},
        {"Invalid platform", "RedeemCodeErrorPlatform"},
    };
    for (const Row& row : kRows) {
        if (row.message == backendMessage) return row.term;
    }
    // A text from the server is not shown as it stands: it may be anything.
    return "PleaseTryAgainLater";
}

// Rewards and error are never both set. Both stay empty for a message that is no object or an
// empty one, for a 200 without "rewards", and for another code without "errorMessage".
CouponResult ReadCouponReply(std::int32_t code, const JsonNode& message) {
    CouponResult result;
    const JsonObject* object = message.if_object();
    if (object == nullptr || object->empty()) return result;
    if (code == Response::OK) {
        const JsonNode* rewards = object->if_contains("rewards");
        if (rewards == nullptr) return result;
        std::vector<ItemModel> items;
        // A "rewards" that is no array still sets an empty list, which differs from leaving the
        // optional unset.
        if (const JsonArray* list = rewards->if_array()) {
            for (const JsonNode& entry : *list) {
                const JsonObject* reward = entry.if_object();
                if (reward == nullptr) continue;
                ItemModel item;
                const JsonNode* id = reward->if_contains("id");
                // A string is taken as it is, because serialize would put quotes around it; a
                // number such as 42 becomes the text "42".
                item.Id = id == nullptr     ? std::string()
                          : id->is_string() ? std::string(id->get_string())
                                            : boost::json::serialize(*id);
                const JsonNode* amount = reward->if_contains("amount");
                // The try stands inside the loop, so an amount that can't be converted costs only
                // itself: its item is still added and the later rewards are read.
                try {
                    item.Amount = static_cast<std::uint64_t>(
                        static_cast<std::int64_t>(amount != nullptr ? ConvertJson::ToInt32(amount) : 0));
                } catch (const std::exception& error) {
                    log::Warn("[coupons] a reward's amount was read as 0: {}", error.what());
                }
                items.push_back(std::move(item));
            }
        }
        result.rewards = std::move(items);
        return result;
    }
    if (const JsonNode* error = object->if_contains("errorMessage")) {
        result.error = error->is_string() ? std::string(error->get_string()) : boost::json::serialize(*error);
    }
    return result;
}

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's strings or callback could dangle once it suspends.
Routine IValidateCoupon(std::string code, std::function<void(CouponResult)> done) {
    Response response;
    co_await profile::ProfileRequests::ConsumeCoupon(code, response);
    // A request whose connection ended is lost: nothing follows, as for no reply at all.
    if (response.Code() == 0) co_return;
    if (done) done(ReadCouponReply(response.Code(), response.Message()));
}

}  // namespace

void ValidateCoupon(std::string code, std::function<void(CouponResult)> done) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[coupons] no routine host: the code was not sent");
        return;
    }
    host->StartRoutine(IValidateCoupon(std::move(code), std::move(done)));
}

}  // namespace bluegray::profile_settings
