#include "items/use/item_use.hpp"

#include <cmath>
#include <optional>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/ports/commander_experience_port.hpp"
#include "items/ports/item_city_port.hpp"
#include "items/ports/item_events_port.hpp"
#include "items/ports/item_map_port.hpp"
#include "items/ports/item_marches_port.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) {
        toasts->Show(title, text, icon);
    } else {
        log::Info("[items] toast \"{}\": {}", title, text);
    }
}

void TermToast(std::string_view title, std::string_view text, const std::string& icon) {
    Toast(texts::Term(title), texts::Term(text), icon);
}

// The reply never came: the connection ended first.
void ConnectionToast() {
    TermToast("NoInternetConnectionTitle", "NoInternetConnectionDescription", "error_icon");
}

void HideCurrentScreen() {
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Hide();
}

void NotCompletedModal() {
    InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("ActionNotCompleted"), "",
                                                   texts::Term("PleaseTryAgainLater"), false);
}

void TrackAttribution(const std::string& name) {
    Ports::Get<AttributionPort>().TrackEvent(name);
}

// Sends the request; a request that cannot be sent (no connection) is answered at once as a lost one.
void Send(const std::string& route, const JsonObject& body, std::function<void(Response)> onReply) {
    try {
        RequestManager::Instance().Request(route, body, onReply);
    } catch (const std::exception& error) {
        log::Warn("[items] {} not sent: {}", route, error.what());
        onReply(Response());
    }
}

std::string Amounted(std::string_view term, std::uint64_t amount, const Item& item) {
    return Utils::ReplaceAll(
        Utils::ReplaceAll(texts::Term(term), "{ITEM_AMOUNT}", Utils::FormatNumber(amount)), "{ITEM_NAME}",
        item.GetTitle());
}

}  // namespace

ItemUse& ItemUse::Instance() {
    static ItemUse instance;
    return instance;
}

std::optional<std::uint32_t> ItemUse::SpeedUpWaste(std::uint32_t quantity, std::int32_t timeLeft) {
    const std::int64_t waste = static_cast<std::int64_t>(quantity) - timeLeft;
    if (waste >= 660 && static_cast<double>(timeLeft) * 1.2 < static_cast<double>(quantity)) {
        return static_cast<std::uint32_t>(waste);
    }
    return std::nullopt;
}

bool ItemUse::UseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      std::shared_ptr<QueueTimer> timer, const JsonNode* info,
                      const JsonObject* extraParams) {
    if (!item) return false;
    if (IsInFlight(item->IntegerId())) {
        log::Warn("[items] use of item {} refused: the previous use has no reply yet", item->Id());
        return false;
    }
    std::optional<JsonNode> infoCopy = info ? std::optional<JsonNode>(*info) : std::nullopt;
    std::optional<JsonObject> extraCopy =
        extraParams ? std::optional<JsonObject>(*extraParams) : std::nullopt;
    const auto use = [this, item, amount, timer, infoCopy, extraCopy] {
        IUseItem(item, amount, timer, false, infoCopy, extraCopy);
    };
    // A warning holds the use until the player answers; either answer hides the current screen.
    const auto warn = [&use](std::string_view header, std::string text) {
        UIWindowGeneralPopup::ShowGeneral(
            [use] {
                HideCurrentScreen();
                use();
            },
            [] { HideCurrentScreen(); }, texts::Term(header), text);
    };
    if (auto* boost = dynamic_cast<ItemBoost*>(item.get())) {
        // The boost decides whether, and after which confirmation, the use goes ahead.
        boost->HandleBoostIfPossible(use);
        return true;
    }
    if (dynamic_cast<const ItemSpeedUp*>(item.get()) != nullptr && timer) {
        if (const auto waste = SpeedUpWaste(item->Quantity(), timer->TimeLeft())) {
            const double minutes = std::floor(*waste / 60.0) * 60.0;
            warn("WarningSpeedUpTitle",
                 Utils::ReplaceAll(texts::Term("WarningSpeedUpDescriptionQuantity"), "{AMOUNT}",
                                   "<b>" + Utils::FormatTime(minutes) + "</b>"));
            return true;
        }
    }
    if (dynamic_cast<const ItemLordXp*>(item.get()) != nullptr) {
        const std::optional<std::int64_t> remaining =
            Ports::Get<CommanderExperiencePort>().SelectedCommanderRemainingExperience();
        if (const auto waste = remaining ? LordXpWaste(item->Quantity(), amount, *remaining) : std::nullopt) {
            warn("WarningCommanderXPTitleQuantity",
                 Utils::ReplaceAll(texts::Term("WarningCommanderXPDescriptionQuantity"), "{AMOUNT}",
                                   "<b>" + Utils::FormatNumber(*waste) + "</b>"));
            return true;
        }
    }
    return IUseItem(item, amount, std::move(timer), false, std::move(infoCopy), std::move(extraCopy));
}

std::optional<std::int64_t> ItemUse::LordXpWaste(std::uint32_t quantity, std::uint32_t amount,
                                                 std::int64_t remaining) {
    const std::int64_t waste = static_cast<std::int64_t>(quantity) * amount - remaining;
    if (waste >= 1000 && static_cast<double>(quantity) * 0.1 < static_cast<double>(waste)) return waste;
    return std::nullopt;
}

bool ItemUse::BuyAndUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                            std::shared_ptr<QueueTimer> timer, const JsonNode* info,
                            const JsonObject* extraParams, std::function<void(bool)> onReply) {
    if (!item) return false;
    return IUseItem(item, amount, std::move(timer), true,
                    info ? std::optional<JsonNode>(*info) : std::nullopt,
                    extraParams ? std::optional<JsonObject>(*extraParams) : std::nullopt, std::move(onReply));
}

bool ItemUse::IUseItem(std::shared_ptr<Item> item, std::uint32_t amount, std::shared_ptr<QueueTimer> timer,
                       bool buy, std::optional<JsonNode> info, std::optional<JsonObject> extraParams,
                       std::function<void(bool)> onReply) {
    const std::int32_t id = item->IntegerId();
    // A confirmed warning may come after another use of the item was started.
    if (!inFlight_.insert(id).second) {
        log::Warn("[items] use of item {} refused: the previous use has no reply yet", item->Id());
        return false;
    }
    if (item->ItemCategory() == bluegray::ItemCategory::Speedup) GameManager::OnUseItem.Invoke(item);
    const ItemEventsPort& events = Ports::Get<ItemEventsPort>();
    const User* user = Game::Instance().m_User.get();
    if (const auto* boost = dynamic_cast<const ItemBoost*>(item.get());
        boost != nullptr && boost->IsPeaceShield()) {
        // The shield does not hold in the forest; the use still goes ahead.
        if (user != nullptr && Ports::Get<ItemMapPort>().IsTileInForest(user->GridPosition)) {
            TermToast("NoShieldInForestPopupTitle", "NoShieldInForestPopupText", "error_icon");
        }
    }
    if (const auto* teleport = dynamic_cast<const ItemTeleport*>(item.get());
        teleport != nullptr && teleport->TeleportType() == ItemTeleportType::Random) {
        const bool superKingdom = events.UserIsLocatedInSuperWonderKingdom();
        const bool kvk = user != nullptr && events.IsInvolvedInKvK(user->MyOrOriginalRealKingdom());
        const bool marches = Ports::Get<ItemMarchesPort>().PlayerMarchesCount() > 0;
        const bool buff = Ports::Get<GlobalBuffsPort>().HasTeleportBuff();
        const char* refusal = nullptr;
        if ((superKingdom || kvk) && marches && buff) {
            refusal = "OngoingMarchesTeleportPopUp";
        } else if (!(superKingdom && kvk) && marches && !buff) {
            refusal = "ActiveMarchesTeleportPopUp";
        }
        if (refusal != nullptr) {
            inFlight_.erase(id);
            InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("Teleport"), "", texts::Term(refusal),
                                                           false);
            return false;
        }
    }
    if (dynamic_cast<const ItemUpgradeCastle*>(item.get()) != nullptr) {
        Game::ItemUpgradeCastleInUse = true;
        Ports::Get<CityPort>().HighlightTile(0, true);
        UIWindow::ShowClean(nullptr, false, false);
    } else if (dynamic_cast<const ItemInstantResearch*>(item.get()) != nullptr) {
        Game::ItemInstantResearchInUse = true;
    }
    const JsonObject body = item_requests::UseItem(*item, amount, timer.get(), buy, info ? &*info : nullptr,
                                                   extraParams ? &*extraParams : nullptr);
    Send(item_requests::kUseItem, body,
         [this, item, amount, buy, info, onReply = std::move(onReply)](Response reply) {
             inFlight_.erase(item->IntegerId());
             AfterUseReply(item, amount, buy, info, reply);
             if (onReply) onReply(reply.Code() == Response::OK);
         });
    return true;
}

void ItemUse::AfterUseReply(const std::shared_ptr<Item>& item, std::uint32_t amount, bool buy,
                            const std::optional<JsonNode>& info, const Response& reply) {
    const bool success = reply.Code() == Response::OK;
    const bool nameChange = dynamic_cast<const ItemChangeName*>(item.get()) != nullptr;
    if (success) {
        item->AfterUseItem(item, amount, reply);
        if (!(buy && dynamic_cast<const ItemToken*>(item.get()) != nullptr)) {
            Toast(texts::Term("ConfirmationGetItemTitle"),
                  Amounted("ItemsMultipleUseMessageConfirmation", amount, *item), item->GetIconSpriteName());
        }
        if (dynamic_cast<const ItemUpgradeCastle*>(item.get()) != nullptr) {
            Ports::Get<ItemCityPort>().SetUrbanMarketBuilding();
        }
    } else if (reply.Code() == 0) {
        ConnectionToast();
    } else if (nameChange) {
        const std::string name = info ? ConvertJson::ToString(*info) : std::string();
        if (info && Utils::ContainsSymbols(name)) {
            TermToast("SpecialCharacterErrorTitle", "SpecialCharacterErrorDescription", "error_icon");
        } else {
            TermToast("NameTaken", "NameTakenDescription", "error_icon");
        }
    } else if (dynamic_cast<const ItemUpgradeCastle*>(item.get()) != nullptr) {
        TermToast("instantUpgradeMissingBuildingErrorTitle", "instantUpgradeMissingBuildingErrorText",
                  "error_icon");
    } else if (dynamic_cast<const ItemInstantResearch*>(item.get()) != nullptr) {
        const JsonObject* message = reply.Message().if_object();
        const JsonNode* errorNode = message != nullptr ? message->if_contains("errorMessage") : nullptr;
        const std::string error = errorNode != nullptr ? ConvertJson::ToString(*errorNode) : std::string();
        if (error == "You have a research in progress") {
            TermToast("ResearchInProgress", "ResearchInProgressSpeedUpCurrentResearch", "error_icon");
        } else if (error == "You already have this research") {
            TermToast("Error", "instantResearchAlreadyResearchedErrorTitle", "error_icon");
        } else if (error == "Buildings requirement not met") {
            const auto* research = dynamic_cast<const ItemInstantResearch*>(item.get());
            const BaseItemInstantResearch* data = research->TypedData();
            const auto needed = Ports::Get<CityPort>().ResearchBuildingsNeeded(
                data != nullptr ? data->ResearchType : 0, item->Level());
            if (!needed.empty()) {
                Toast(texts::Term("Error"),
                      Utils::ReplaceAll(texts::Term("instantResearchMissingBuildingLevelErrorTitle"),
                                        "{level}", std::to_string(needed.front().second)),
                      "error_icon");
            } else {
                TermToast("Error", "PleaseTryAgainLater", "_empty");
            }
        }
    }
    if (nameChange) GameManager::UpdateUserName.Invoke(success);
}

void ItemUse::BuyItem(const std::shared_ptr<Item>& item, std::uint32_t amount) {
    if (!item) return;
    Send(item_requests::kPurchaseItem, item_requests::PurchaseItem(item->Id(), amount),
         [item, amount](Response reply) {
             if (reply.Code() == Response::OK) {
                 TrackAttribution("purchaseStoreItem");
                 Toast(texts::Term("ConfirmationGetItemTitle"),
                       Amounted("ItemsMultipleGetMessageConfirmation", amount, *item),
                       item->GetIconSpriteName());
             } else if (reply.Code() == 0) {
                 ConnectionToast();
             } else {
                 NotCompletedModal();
             }
         });
}

void ItemUse::BuyAndUseAmountItems(const item_requests::ItemAmounts& useItems,
                                   const item_requests::ItemAmounts& buyItems, std::uint64_t totalQuantity,
                                   const std::string& resourceKey, const std::string& resourceName,
                                   const std::string& iconName) {
    const bool bookmarks = resourceKey == ItemCategoryTypeName(ItemCategoryTypeNames::bookmarkSlots);
    Send(item_requests::kUseItems, item_requests::PurchaseUseResourceItems(useItems, buyItems),
         [totalQuantity, bookmarks, resourceName, iconName](Response reply) {
             if (reply.Code() == Response::OK) {
                 if (bookmarks) {
                     Game::Instance().m_BookmarksCapacity += static_cast<std::uint32_t>(totalQuantity);
                     if (GameManager::OnUpdateSavedBookmarks.HasSubscribers())
                         GameManager::OnUpdateSavedBookmarks.Invoke();
                 }
                 const std::string text = Utils::ReplaceAll(
                     Utils::ReplaceAll(texts::Term("ItemsResourcesAddedNotification"), "{TOTAL_RESOURCE}",
                                       Utils::FormatNumber(totalQuantity)),
                     "{RESOURCE}", resourceName);
                 Toast(texts::Term("ConfirmationGetItemTitle"), text, iconName);
                 TrackAttribution("useItems");
             } else if (reply.Code() == 0) {
                 ConnectionToast();
             } else {
                 NotCompletedModal();
             }
             GameManager::OnBuyUseItemAmountAction.Invoke();
         });
}

void ItemUse::UseFreeSpeedUp(const std::shared_ptr<QueueTimer>& timer, std::function<void()> onDone) {
    InterfaceBlocking::Instance().BlockUI("");
    Send(item_requests::kUseFreeSpeedUp, item_requests::UseFreeSpeedUp(timer.get()),
         [onDone](Response reply) {
             if (reply.Code() == Response::OK) {
                 GameManager* controller = Singleton<GameManager>::Instance();
                 SceneObject* details =
                     controller != nullptr ? controller->uiWindows.buildingDetails.Get() : nullptr;
                 if (details != nullptr && UIWindow::current() == details)
                     UIWindow::ShowClean(nullptr, true, true);
             } else if (reply.Code() == 0) {
                 ConnectionToast();
             }
             InterfaceBlocking::Instance().UnBlockUI("");
             if (onDone) onDone();
         });
}

void ItemUse::StartInstantComplete(const std::string& timerType, std::uint32_t goldCost) {
    Send(item_requests::kInstantSpeedup, item_requests::UseInstantSpeedup(timerType, goldCost),
         [](Response reply) {
             if (reply.Code() == Response::OK) {
                 UIWindow::ShowClean(nullptr, true, true);
             } else if (reply.Code() == 0) {
                 ConnectionToast();
             } else {
                 TermToast("Error", "ActionNotCompleted", "error_icon");
             }
         });
}

}  // namespace bluegray
