/*
 * Plays an app store from a JSON catalogue: product queries and purchases are looked up there, and
 * their answers are delivered by engine routines after the delays it gives. The answer to a
 * purchase is settled under the mutex when it is asked for; only the delivery waits. Successful
 * purchases join an owned list that is read from its file on first need and written back on each
 * change, until Consume removes them. Methods ending in Locked, and Find, rely on the caller
 * holding the mutex.
 */
#include "platform/standins/in_app_store.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray {
namespace {

// A missing key and a value of another type both give an empty text, so callers need no separate
// check for malformed entries.
std::string CatalogueText(const JsonObject& object, std::string_view key) {
    const JsonNode* value = object.if_contains(key);
    if (value == nullptr) return {};
    if (const auto* text = value->if_string()) return std::string(*text);
    return {};
}

double CatalogueSeconds(const JsonObject& object, std::string_view key) {
    const JsonNode* value = object.if_contains(key);
    if (value == nullptr || !value->is_number()) return 0;
    const double seconds = value->to_number<double>();
    // Negative delays become 0; whole numbers are accepted as well, so 2 gives 2.0.
    return seconds > 0 ? seconds : 0;
}

bool CatalogueFlag(const JsonObject& object, std::string_view key) {
    const JsonNode* value = object.if_contains(key);
    return value != nullptr && value->is_bool() && value->get_bool();
}

InAppStore::Outcome OutcomeOf(std::string_view text) {
    if (text == "cancel") return InAppStore::Outcome::Cancelled;
    if (text == "failure") return InAppStore::Outcome::Failed;
    // Any other text, a missing one included, means success, so a product without an outcome can
    // be bought.
    return InAppStore::Outcome::Success;
}

std::optional<std::filesystem::path> ExistingCatalogue(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code does not throw on an unreadable path; such a path, like a
    // directory, counts as not found.
    if (std::filesystem::is_regular_file(path, error)) return path;
    return std::nullopt;
}

// Both parameters are taken by value because they must live in the coroutine's frame across the
// wait; a reference could dangle by the time the answer runs.
Routine AnswerAfter(double delay, std::function<void()> answer) {
    co_await WaitRealtime{delay};
    answer();
}

}  // namespace

InAppStore& InAppStore::Instance() {
    static InAppStore instance;
    return instance;
}

std::string InAppStore::FindCatalogueFile() {
    // The variable's path is returned without a check, so a wrong one does not fall through to the
    // places below; Load then finds that it cannot be opened.
    if (const char* env = std::getenv("BLUEGRAY_PLATFORM_STORE"); env != nullptr && *env != '\0') return env;
    std::error_code error;
    // Resolves the running program's own path, so the catalogue is found beside it whatever the
    // working directory is.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        if (auto beside = ExistingCatalogue(exe.parent_path() / "platform_store.json"))
            return beside->string();
    }
#ifdef BLUEGRAY_PLATFORM_STORE_SOURCE
    if (auto source = ExistingCatalogue(BLUEGRAY_PLATFORM_STORE_SOURCE)) return source->string();
#endif
    return {};
}

bool InAppStore::Load(const std::string& file) {
    const std::string path = file.empty() ? FindCatalogueFile() : file;
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        log::Info("in-app store: no product catalogue{}{}; the store does not answer",
                  path.empty() ? "" : " at ", path);
        std::lock_guard lock(mutex_);
        // A failed load also drops the catalogue loaded before, just as LoadText does for text it
        // cannot use.
        catalogue_.reset();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!LoadText(text.str())) {
        log::Warn("in-app store: {} is not a product catalogue; the store does not answer", path);
        return false;
    }
    log::Info("in-app store: product catalogue {}", path);
    return true;
}

bool InAppStore::LoadText(std::string_view text) {
    boost::system::error_code error;
    // Parsing needs no shared state and is done before the lock is taken. With the error code
    // passed in, malformed text is reported through it and not thrown.
    const JsonNode root = boost::json::parse(text, error);
    std::lock_guard lock(mutex_);
    catalogue_.reset();
    if (error || !root.is_object()) return false;
    const JsonObject& object = root.get_object();
    Catalogue catalogue;
    catalogue.alternative = CatalogueText(object, "store") == "udp";
    catalogue.iPhone = CatalogueText(object, "store") == "ios";
    catalogue.queryDelay = CatalogueSeconds(object, "queryDelaySeconds");
    // An object without a products array is still a catalogue, one with no entries: a purchase
    // then ends with "unknown product" and not with the store being unavailable.
    if (const JsonNode* products = object.if_contains("products");
        products != nullptr && products->is_array()) {
        for (const JsonNode& item : products->get_array()) {
            const JsonObject* product = item.if_object();
            if (product == nullptr) continue;
            Entry entry;
            entry.product = {CatalogueText(*product, "productId"), CatalogueText(*product, "title"),
                             CatalogueText(*product, "price"), CatalogueText(*product, "description"),
                             CatalogueText(*product, "currencyCode")};
            // Without an id no lookup could reach the entry. Duplicate ids are both kept, and Find
            // returns the first.
            if (entry.product.productId.empty()) continue;
            // The mere presence of this object makes the product a subscription; flags left out
            // are false, so {"active":true} is active without renewing.
            if (const JsonNode* sub = product->if_contains("subscription");
                sub != nullptr && sub->is_object()) {
                entry.isSubscription = true;
                entry.subscription = {true, CatalogueFlag(sub->get_object(), "active"),
                                      CatalogueFlag(sub->get_object(), "autoRenewing")};
                entry.managementUrl = CatalogueText(sub->get_object(), "managementUrl");
            }
            if (const JsonNode* buy = product->if_contains("purchase"); buy != nullptr && buy->is_object()) {
                entry.outcome = OutcomeOf(CatalogueText(buy->get_object(), "outcome"));
                entry.purchaseDelay = CatalogueSeconds(buy->get_object(), "delaySeconds");
            }
            catalogue.entries.push_back(std::move(entry));
        }
    }
    // The new catalogue is put in place only when complete, so readers never see a partly filled
    // one.
    catalogue_ = std::move(catalogue);
    return true;
}

// The path set by KeepPurchasesIn and the file itself stay, so the next use of the owned list
// reads the kept purchases again and moves the order counter past them.
void InAppStore::Reset() {
    std::vector<RoutineHandle> pending;
    {
        std::lock_guard lock(mutex_);
        catalogue_.reset();
        purchases_.clear();
        attempts_.clear();
        // The handles are taken out under the lock and stopped after it is released, so nothing
        // that stopping a routine sets off runs with the mutex held.
        pending.swap(pending_);
        nextOrder_ = 1;
        owned_.clear();
        ownedLoaded_ = false;
    }
    for (RoutineHandle& handle : pending) handle.Stop();
}

bool InAppStore::HasCatalogue() const {
    std::lock_guard lock(mutex_);
    return catalogue_.has_value();
}

bool InAppStore::IsAlternativeStore() const {
    std::lock_guard lock(mutex_);
    return catalogue_ && catalogue_->alternative;
}

bool InAppStore::IsIPhoneStore() const {
    std::lock_guard lock(mutex_);
    return catalogue_ && catalogue_->iPhone;
}

// The pointer leads into the catalogue and is good only while the mutex stays held, since a load
// or Reset replaces the entries. Callers copy what they need before unlocking.
const InAppStore::Entry* InAppStore::Find(std::string_view productId) const {
    if (!catalogue_) return nullptr;
    for (const Entry& entry : catalogue_->entries) {
        if (entry.product.productId == productId) return &entry;
    }
    return nullptr;
}

// Must be called without the mutex: with no engine the answer runs right here, and it may call
// back into the store.
void InAppStore::Later(double delay, std::function<void()> answer) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) {
        // There is no clock to wait on, so the delay is ignored and the caller hears the answer
        // before its own call returns.
        answer();
        return;
    }
    RoutineHandle handle = engine->StartRoutine(AnswerAfter(delay, std::move(answer)), {});
    std::lock_guard lock(mutex_);
    // Finished routines are dropped whenever a new one is added, which keeps the list from growing
    // without end.
    std::erase_if(pending_, [](const RoutineHandle& h) { return !h.IsRunning(); });
    pending_.push_back(std::move(handle));
}

void InAppStore::QueryProducts(std::vector<std::string> oneTime, std::vector<std::string> subscriptions,
                               std::function<void(std::optional<std::vector<Product>>)> done) {
    std::optional<std::vector<Product>> answer;
    double delay = 0;
    {
        std::lock_guard lock(mutex_);
        if (catalogue_) {
            answer.emplace();
            delay = catalogue_->queryDelay;
            // One-time products come first, then subscriptions, each in the order asked. Ids
            // unknown to the catalogue are left out, so the answer can be shorter than the request
            // or even empty.
            for (const auto* ids : {&oneTime, &subscriptions}) {
                for (const std::string& id : *ids) {
                    if (const Entry* entry = Find(id)) answer->push_back(entry->product);
                }
            }
        }
    }
    // Without a catalogue the handler is never called, so a caller that must go on needs a timeout
    // of its own. This differs from Purchase, which answers with an error.
    if (!answer) {
        log::Info("in-app store: the product query of {} products and {} subscriptions gets no answer here",
                  oneTime.size(), subscriptions.size());
        return;
    }
    Later(delay, [done = std::move(done), answer = std::move(answer)]() mutable {
        if (done) done(std::move(answer));
    });
}

void InAppStore::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                          std::string payload) {
    PurchaseResult result;
    result.productId = productId;
    double delay = 0;
    {
        std::lock_guard lock(mutex_);
        // The kept purchases have to be read before an order id is given out: with "order-7" in
        // the file, the next one must be "order-8".
        LoadOwnedLocked();
        // Attempts are recorded before any check, so purchases that fail or name unknown products
        // are listed too.
        attempts_.push_back(productId);
        const Entry* entry = Find(productId);
        if (!catalogue_) {
            result.error = "the store is not available on this device";
        } else if (entry == nullptr) {
            result.error = "unknown product";
        } else {
            delay = entry->purchaseDelay;
            result.outcome = entry->outcome;
            result.ok = entry->outcome == Outcome::Success;
            if (result.ok) {
                result.orderId = "order-" + std::to_string(nextOrder_++);
                result.receipt =
                    R"({"orderId":")" + result.orderId + R"(","productId":")" + productId + R"("})";
                // Ownership is recorded and saved before the delayed answer. If the program ends,
                // or Reset stops the routine, before the handler runs, the saved purchase can
                // still be found through Unconsumed. The payload is kept only here and is not part
                // of the result.
                owned_.push_back({result.orderId, productId, result.receipt, std::move(payload)});
                SaveOwnedLocked();
            } else if (entry->outcome == Outcome::Cancelled) {
                result.error = "cancelled by the player";
            } else {
                result.error = "the purchase failed";
            }
        }
    }
    log::Info("in-app store: the purchase of {} {}", productId,
              result.ok ? "goes through as " + result.orderId : "ends: " + result.error);
    // Runs after the block above has released the mutex, as Later requires.
    Later(delay, [done = std::move(done), result = std::move(result)]() mutable {
        if (done) done(std::move(result));
    });
}

InAppStore::SubscriptionInfo InAppStore::SubscriptionState(std::string_view productId) const {
    std::lock_guard lock(mutex_);
    const Entry* entry = Find(productId);
    // Unknown products and a missing catalogue both give the default state; otherwise a copy is
    // returned, which stays valid after the lock is gone.
    return entry != nullptr ? entry->subscription : SubscriptionInfo{};
}

std::string InAppStore::ManagementUrl(std::string_view productId) const {
    std::lock_guard lock(mutex_);
    const Entry* entry = Find(productId);
    return entry != nullptr ? entry->managementUrl : std::string();
}

std::vector<std::string> InAppStore::PurchaseAttempts() const {
    std::lock_guard lock(mutex_);
    return attempts_;
}

std::size_t InAppStore::Pending() const {
    std::lock_guard lock(mutex_);
    // Finished routines stay in the list until the next answer is scheduled, so its size alone
    // would count too many.
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(),
                                                  [](const RoutineHandle& h) { return h.IsRunning(); }));
}

// Only records the id and logs it. Nothing is bought: the owned list and the attempts of Purchase
// are untouched, and Clear empties just this record.
void InAppStore::BuyProduct(std::string_view productBackEndId) {
    {
        std::lock_guard lock(mutex_);
        purchases_.emplace_back(productBackEndId);
    }
    log::Info("in-app store: the purchase of product {} is not available on this device", productBackEndId);
}

std::vector<std::string> InAppStore::Purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}

void InAppStore::Clear() {
    std::lock_guard lock(mutex_);
    purchases_.clear();
}

// Not const, because the first call may have to read the file.
std::vector<InAppStore::OwnedPurchase> InAppStore::Unconsumed() {
    std::lock_guard lock(mutex_);
    LoadOwnedLocked();
    return owned_;
}

bool InAppStore::Consume(std::string_view orderId) {
    std::lock_guard lock(mutex_);
    LoadOwnedLocked();
    const auto found = std::find_if(owned_.begin(), owned_.end(), [orderId](const OwnedPurchase& owned) {
        return owned.orderId == orderId;
    });
    // Consuming the same order twice gives true, then false; the file is written only when
    // something was removed.
    if (found == owned_.end()) return false;
    owned_.erase(found);
    SaveOwnedLocked();
    log::Info("in-app store: the purchase {} is consumed", orderId);
    return true;
}

// The new file is not read here but on the next use of the owned list. Purchases held only in
// memory are forgotten, so this belongs before the first purchase.
void InAppStore::KeepPurchasesIn(std::string file) {
    std::lock_guard lock(mutex_);
    ownedFile_ = std::move(file);
    owned_.clear();
    ownedLoaded_ = false;
}

void InAppStore::LoadOwnedLocked() {
    if (ownedLoaded_) return;
    // Set before the early returns, so a missing or malformed file is tried once and not again on
    // each call.
    ownedLoaded_ = true;
    // Without a file the owned list lives in memory only.
    if (ownedFile_.empty()) return;
    std::ifstream in(ownedFile_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    const JsonNode root = boost::json::parse(text.str(), error);
    const JsonObject* object = error ? nullptr : root.if_object();
    const JsonNode* list = object != nullptr ? object->if_contains("purchases") : nullptr;
    if (list == nullptr || !list->is_array()) {
        log::Warn("in-app store: {} holds no purchases list; none is owned", ownedFile_);
        return;
    }
    for (const JsonNode& item : list->get_array()) {
        const JsonObject* entry = item.if_object();
        if (entry == nullptr) continue;
        OwnedPurchase owned{CatalogueText(*entry, "orderId"), CatalogueText(*entry, "productId"),
                            CatalogueText(*entry, "receipt"), CatalogueText(*entry, "payload")};
        // An entry needs an order id to be consumed and a product id to be granted, so one lacking
        // either is skipped; an empty receipt or payload is accepted.
        if (owned.orderId.empty() || owned.productId.empty()) continue;
        // Order ids go on after the highest kept one, so a new purchase never takes a kept one's.
        if (owned.orderId.rfind("order-", 0) == 0) {
            int number = 0;
            const std::string digits = owned.orderId.substr(6);
            const auto [end, parsed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // The whole rest of the id must be a number that fits: "order-12" moves the counter
            // from 1 to 13, while "order-12a" is still owned but leaves it alone.
            if (parsed == std::errc() && end == digits.data() + digits.size() && number >= nextOrder_)
                nextOrder_ = number + 1;
        }
        owned_.push_back(std::move(owned));
    }
}

// Writes the whole list each time, so the file mirrors memory once the rename succeeds.
void InAppStore::SaveOwnedLocked() const {
    if (ownedFile_.empty()) return;
    JsonArray list;
    for (const OwnedPurchase& owned : owned_) {
        JsonObject entry;
        entry["orderId"] = owned.orderId;
        entry["productId"] = owned.productId;
        entry["receipt"] = owned.receipt;
        entry["payload"] = owned.payload;
        list.push_back(std::move(entry));
    }
    JsonObject root;
    root["purchases"] = std::move(list);
    std::error_code ignored;
    const std::filesystem::path path(ownedFile_);
    // A failure here is ignored because opening the file below then fails and is logged. A bare
    // file name has no parent to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    // Written beside and renamed over, so a crash mid-write never leaves half a list.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream, flushing its buffer, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << boost::json::serialize(root);
        if (!out) {
            log::Warn("in-app store: the owned purchases could not be written to {}", ownedFile_);
            // The earlier file stays in place, and the list in memory keeps the change for this
            // run.
            return;
        }
    }
    std::error_code renamed;
    // Both names are in the same directory, so the rename stays on one file system and replaces
    // the old list in one step.
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) log::Warn("in-app store: the owned purchases could not be kept in {}", ownedFile_);
}

}  // namespace bluegray
