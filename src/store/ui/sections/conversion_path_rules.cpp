/*
 * Keeps the player's current step in Game::CurrentConversionPathStep and derives from it what the
 * conversion section shows. Login and push both replace the whole record; the push then also
 * refreshes the section or, once the path is completed, the store's tabs. Claiming and the task
 * text need two records: the current one for progress and the configured one for the target.
 */
#include "store/ui/sections/conversion_path_rules.hpp"

#include <exception>

#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/conversion_path_step.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "store/ui/sections/ui_conversion_path_store_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::store {
namespace {

namespace tj = tolerant_json;

// Holds the toast's timer after ShowNotification returns, so that Reset can cancel it.
bluegray::Subscription g_notification;

const char* SideName(PlayerSide side) {
    return side == PlayerSide::North ? "North" : "South";
}

}  // namespace

ConversionPathStepType ConversionPath::TypeOf(const std::string& text) {
    return ConversionPathStepTypeOf(text);
}

CurrentConversionPathStep ConversionPath::ReadCurrent(const JsonNode& node) {
    CurrentConversionPathStep record;
    ReadConversionPathStep(node, record);
    tj::ReadIf(node, "step", record.Step, tj::Byte);
    // An object without "completed" leaves the record's default; a value such as 2 reads as not
    // completed.
    if (const JsonNode* completed = tj::Member(node, "completed"))
        record.Completed = tj::Byte(completed, "conversion path completed") == 1;
    return record;
}

std::optional<ConversionPathStepRecord> ConversionPath::Configured(std::uint8_t step) {
    // The step number is searched for, not used as an index, so the order of the configured steps
    // doesn't matter. If a number occurs twice, the first one wins.
    for (const ConversionPathStep& configured : Game::ConversionPathSteps) {
        if (configured.Step == step) return configured.Record();
    }
    return std::nullopt;
}

std::shared_ptr<const CurrentConversionPathStep> ConversionPath::Current() {
    return Game::CurrentConversionPathStep;
}

void ConversionPath::SetCurrent(std::shared_ptr<CurrentConversionPathStep> step) {
    // The pointer is replaced and the old record is not edited, so a caller still holding an
    // earlier Current() keeps a consistent, if outdated, step.
    Game::CurrentConversionPathStep = std::move(step);
}

bool ConversionPath::IsActive() {
    const auto& current = Game::CurrentConversionPathStep;
    return current != nullptr && !current->Completed;
}

bool ConversionPath::IsClaimable(const ConversionPathStepRecord& current,
                                 const std::optional<ConversionPathStepRecord>& configured) {
    if (!configured) return false;
    // With a target of 500, progress 500 gives 0 and is claimable, while 499 gives 1 and is not.
    // Widening comes before the subtraction, so the difference is taken in 64 bits.
    return static_cast<std::int64_t>(configured->Amount) - current.Amount < 1;
}

std::int32_t ConversionPath::RemainingGold(const ConversionPathStepRecord& current,
                                           const ConversionPathStepRecord& configured) {
    const std::int64_t left = static_cast<std::int64_t>(configured.Amount) - current.Amount;
    // Progress beyond the target counts as nothing left: target 500 with progress 620 gives 0,
    // with progress 120 it gives 380.
    return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

std::string ConversionPath::TaskTitle(const ConversionPathStepRecord& current,
                                      const ConversionPathStepRecord& configured) {
    // A purchase step is met by any purchase, so its text carries no amount.
    if (current.StepType == ConversionPathStepType::Purchase)
        return texts::Term("ConversionPathCounterAnyPurchase");
    return Utils::ReplaceAll(
        texts::Term("ConversionPathCounterGoldAmount"), "{GOLD_RECHARGE}",
        "<color=#FF6D40>" +
            Utils::FormatNumber(static_cast<std::int64_t>(RemainingGold(current, configured))) + "</color>");
}

std::string ConversionPath::SideSuffix(std::uint8_t step, PlayerSide side) {
    return step == 1 || step == 4 ? SideName(side) : "";
}

std::string ConversionPath::RewardTitleTerm(std::uint8_t step, PlayerSide side) {
    // Step 1 for the north side gives "ConversionPathTitleStage1North"; step 2 gives
    // "ConversionPathTitleStage2" for both sides.
    return "ConversionPathTitleStage" + std::to_string(step) + SideSuffix(step, side);
}

std::string ConversionPath::DescriptionTerm(std::uint8_t step, PlayerSide side) {
    return "ConversionPathDescriptionStage" + std::to_string(step) + SideSuffix(step, side);
}

std::string ConversionPath::RewardTitle(std::uint8_t step, PlayerSide side, std::int32_t goldValue) {
    return Utils::ReplaceAll(texts::Term(RewardTitleTerm(step, side)), "{GOLD_REWARD}",
                             Utils::FormatNumber(static_cast<std::int64_t>(goldValue)));
}

std::optional<StoreTab> ConversionPath::RechargeTab(bool featured, bool smartPromos, bool dailyDeals) {
    // The order of the tests is the priority: with promos and daily deals both on offer, Promos is
    // chosen.
    if (featured) return StoreTab::Featured;
    if (smartPromos) return StoreTab::Promos;
    if (dailyDeals) return StoreTab::DailyDeals;
    return std::nullopt;
}

void ConversionPath::ReadLogin(const JsonNode& node) {
    SetCurrent(std::make_shared<CurrentConversionPathStep>(ReadCurrent(node)));
}

void ConversionPath::OnRefreshConversionPath(const JsonNode& body) {
    // The record is stored before the section is looked up, so a push that finds no section still
    // updates the step. It also makes IsActive answer for the new step by the time the tabs are
    // laid out.
    SetCurrent(std::make_shared<CurrentConversionPathStep>(ReadCurrent(body)));
    UIConversionPathStoreSection* section = ServiceLocator::Has<UIConversionPathStoreSection>()
                                                ? ServiceLocator::Get<UIConversionPathStoreSection>()
                                                : nullptr;
    // Without a section the toast is left out as well.
    if (section == nullptr) return;
    if (!Game::CurrentConversionPathStep->Completed) {
        section->RefreshEvent(true);
        return;
    }
    // The path is done: the store, while it shows, lays its tabs out without it.
    if (ServiceLocator::Has<UIWindowStore>()) {
        UIWindowStore* store = ServiceLocator::Get<UIWindowStore>();
        if (store != nullptr && store->isVisible) {
            store->Setup();
            store->SetupTabs();
        }
    }
    // Reached only for a completed path, whether or not the store is visible.
    ShowNotification();
}

void ConversionPath::ShowNotification() {
    // The delay runs on unscaled time, so a changed game speed doesn't stretch it. The toast
    // widget is looked up when the timer fires, as it may not exist by then.
    g_notification = After(
        1.5,
        [] {
            if (UINotification* toasts = UINotification::Instance())
                toasts->Show(texts::Term("Success"), texts::Term("AdminMessageRewardsCollected"),
                             "advisor_circle");
        },
        TimerOptions{TimeMode::Unscaled, false, nullptr, false});
}

void ConversionPath::Reset() {
    // Cancelling the timer keeps a toast of the old session from appearing after the reset.
    g_notification.Dispose();
    Game::CurrentConversionPathStep.reset();
}

}  // namespace bluegray::store
