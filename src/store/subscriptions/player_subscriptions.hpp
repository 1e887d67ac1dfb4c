// The player's subscriptions kept in step with the server: the records built from the login's
// "subscriptions" and from the push "onSubscriptionUpdated", with their content lines; the perk
// set they grant; the day's collection request and the contract every collect button follows
// (toast, record marked collected, attribution event); and the offered pack a store card shows
// for a held subscription. Main thread only.
//
// Points of attention:
// - The login and the pushed object name three keys differently ("packId"/"storePackId",
//   "collected"/"isCollected", "finishAt"/"expirationDate"); the pushed expiry takes one format,
//   the login's the three of the server's date reader.
// - At login only active records add their perks: an expired subscription grants nothing (the
//   push already removed the perks of an expired record).
// - Only code 200 counts as a collection; 500, 0 (connection replaced) and any other code fail
//   with the toast and leave the record as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/net/response.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/store_records.hpp"
#include "model/state/subscription_record.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"

namespace bluegray::store {

class PlayerSubscriptions {
  public:
    static constexpr const char* kCollectRoute = "city.cityHandler.collectDailySubscription";
    // The fixed-role packs: the second builder's and the second research queue's subscriptions.
    static constexpr const char* kSecondBuilderPackId = "52";
    static constexpr const char* kSecondResearchPackId = "812";

    // A record from an element of the login's "subscriptions", and from a pushed object.
    static std::shared_ptr<Subscription> FromLoginElement(const JsonNode& element);
    static std::shared_ptr<Subscription> FromPush(const JsonNode& object);
    // Fills the four line lists from the record's gold, items, perks and bonuses.
    static void BuildContentLines(Subscription& subscription);

    // The player object's "subscriptions" (an array; the loader made a record for each pack): the
    // perks cleared, then for each element in order its record and its perks. The first element of
    // a pack id wins; an element the loader could not read (no object, a pack id that is no whole
    // number) is skipped, and left to the loader's report.
    static void ReadLogin(const LoginValue& value);
    // ReadLogin's steps: the perks cleared; an element's record; an element's perks.
    static void ReadClearPerks(const JsonNode& ignored);
    static void ReadSubscription(const JsonNode& element);
    static void ReadAddPerk(const JsonNode& element);
    // The push handler: stores the record, adds or removes its perks, raises the store's events.
    static void OnSubscriptionUpdated(const JsonNode& body);

    // The request with the pack id as a JSON number.
    static JsonObject CollectBody(std::int32_t packId);
    static Task<Response> CollectDailySubscription(std::int32_t packId);
    // The frame-stepped form, with the pack id as a JSON string; it fills `response` (which must
    // outlive it). No screen sends it.
    static JsonObject CollectBody(const std::string& packId);
    static Routine CollectDailySubscription(Response& response, std::string packId);
    // The collection as every collect button plays it: true on 200, when the record is marked
    // collected, the success toast shown and the attribution event reported; else the failure toast.
    static Task<bool> Collect(std::int32_t packId);
    // What a finished collection reply does (the body of Collect after the reply).
    static bool ApplyCollectReply(std::int32_t packId, std::int32_t code);
    // "monthly_chest_halloween" under the Halloween theme, else "monthly_chest".
    static std::string CollectNotificationImage();

    // The player's record of that pack id, or none.
    static std::shared_ptr<Subscription> Find(std::int32_t packId);
    // The offered pack a card shows for a held subscription: the configuration's pack under its id
    // with the record's own values and lines, ready to collect, collected as the record says, and
    // the bundle of its pack description. None without a pack description of that id.
    static std::shared_ptr<IAPStoreProduct> CollectablePack(const Subscription& subscription);
};

}  // namespace bluegray::store
