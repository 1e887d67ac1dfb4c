// The city's three fixed buildings beside the 53 tiles: the black market, the VIP shop and the
// trail-journey office. Each is a city tile that the player never builds on; it shows its name
// without a level, takes the tap for itself and may show a badge that invites the player in.
#include <array>
#include <cctype>
#include <chrono>
#include <string>
#include <string_view>

#include "city/model/game_buildings.hpp"
#include "city/ports/city_store_port.hpp"
#include "city/ports/city_trail_port.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/constants.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/culture.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {
namespace {

constexpr std::string_view kBlackMarketVisitKey = "showBlackMarketIndicator";
constexpr std::string_view kVipWeekKey = "vipIndicatorWeekNumber";
// The moment of the last black-market visit, in UTC; written and read in this one format.
constexpr std::string_view kVisitWriteFormat = "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'";  // the formatter's pattern
constexpr std::string_view kVisitReadFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";   // the same for the parser
constexpr std::int32_t kBlackMarketCastleLevel = 5;                             // unlocked above it
// The event theme's name in lower case ("stPatrick" gives "stpatrick").
std::string ThemeName(EventTheme theme) {
    std::string name(EventThemeName(theme));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

ResourcesHelper* CityAtlases() {
    return FindKeptObjectOfType<ResourcesHelper>();
}

// The castle on tile 0, from the game model: the player data refreshes the black market before the
// controller takes the tiles of the new login.
std::int32_t CastleLevel() {
    const auto castle = GameBuildings::Of().GetBuilding(0);
    return castle ? castle->Level() : 0;
}

void LogTap(const char* type) {
    if (GameManager* controller = GameManager::Instance())
        controller->LogMetric("tapOnTile", JsonObject{{"type", type}});
}

bool StartedEventOfTheme(EventTheme theme, Clock::TimePoint now) {
    for (const auto& event : Game::Instance().GameEvents()) {
        if (event && event->EventTheme == theme && event->StartDate < now) return true;
    }
    return false;
}

// A fixed building's button is not the tile's own `_button` (whose tap opens the build menu): it
// takes no tap until the building's first refresh gives it its own.
Button* TapButton(SceneObject& object) {
    return object.GetComponent<Button>();
}

int WeekNow() {
    const auto local = Clock::LocalNow();
    return Utils::GetWeekOfYear(DateTime(local.time_since_epoch()));
}

}  // namespace

void UICityTileComponent::SetSpecialBuilding(const std::string& nameTerm, const std::string& picture) {
    TileIsEmpty = false;
    // The name follows its term, also when the term table arrives after the city was dressed.
    views::Localize(_buildingName.Get(), nameTerm);
    if (SceneObject* level = _levelHolder.Get()) level->SetActive(false);
    if (SceneObject* details = _detailsHolder.Get()) details->SetActive(true);
    HideBuildingSpriteAnimation();
    Image* image = _buildingImage.Get();
    if (image == nullptr) return;
    ResourcesHelper* resources = CityAtlases();
    const SpritePtr sprite = resources != nullptr && resources->CityMapBuildings.HasAtlas()
                                 ? resources->CityMapBuildings.GetSprite(picture)
                                 : nullptr;
    // Before the atlas has loaded the picture is drawn as its name, as the building tiles do.
    image->spriteName = sprite ? RemoveClone(sprite->name) : picture;
    image->atlasName = sprite ? sprite->texture : std::string();
    image->SetEnabled(true);
}

void UICityTileComponent::ReplaceTap(void (UICityTileComponent::*action)()) {
    Button* button = _button.Get() != nullptr ? _button.Get() : TapButton(Object());
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    const Weak<UICityTileComponent> self(this);
    button->onClick.AddListener([self, action] {
        if (UICityTileComponent* tile = self.Get()) (tile->*action)();
    });
}

bool UICityTileComponent::BlackMarketVisitedToday() {
    const std::optional<DateTime> visit =
        Utils::ParseExactUtc(Settings::Instance().GetString(kBlackMarketVisitKey), kVisitReadFormat);
    // Nothing stored, or a text of another form (an older version's), counts as no visit.
    if (!visit) return false;
    const auto localMidnight = std::chrono::floor<std::chrono::days>(Clock::LocalNow());
    return *visit > Clock::ToUtc(Clock::LocalTimePoint(localMidnight.time_since_epoch()));
}

void UICityTileComponent::SetUrbanMarketBuilding() {
    SetSpecialBuilding("BlackMarketTitle", "black_market");
    if (Image* badge = _notification.Get()) badge->Object().SetActive(true);
    ReplaceTap(&UICityTileComponent::SetUrbanMarketBuildingButton);
    if (CastleLevel() <= kBlackMarketCastleLevel) {
        ShowIndicator(true, "locked_building_indicator");
        return;
    }
    if (BlackMarketVisitedToday()) {
        ShowIndicator(false, "");
        return;
    }
    std::string sprite = "black_market_indicator";
    for (const auto& event : Game::Instance().GameEvents()) {
        if (!event || event->Type != "blackMarket") continue;
        sprite += '_';
        sprite += ThemeName(event->EventTheme);
        break;
    }
    ShowIndicator(true, sprite.c_str());
}

void UICityTileComponent::SetUrbanMarketBuildingButton() {
    if (CastleLevel() > kBlackMarketCastleLevel) {
        if (ScreenManager::Find() != nullptr) items_windows::OpenBlackMarketWindow();
        Settings::Instance().SetString(kBlackMarketVisitKey,
                                       Culture::Invariant().FormatDate(Clock::UtcNow(), kVisitWriteFormat));
        ShowIndicator(false, "");
    } else {
        InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("BlackMarketTitle"), "",
                                                       texts::Term("BlackMarketLocked"), true);
    }
    LogTap("blackMarket");
}

bool UICityTileComponent::CanSeeVipShopIndicator() {
    Settings& settings = Settings::Instance();
    if (!settings.HasKey(kVipWeekKey)) return true;
    return WeekNow() != settings.GetInt(kVipWeekKey);
}

void UICityTileComponent::SetVipShopBuilding() {
    SetSpecialBuilding("VipShopName", "vip_shop");
    ReplaceTap(&UICityTileComponent::SetVipShopBuildingButton);
    bool available = false;
    for (const auto& item : Ports::Get<ItemCataloguePort>().GetVipShopItems()) {
        if (item && item->VipShopDetails().AvailableAmount() != 0) {
            available = true;
            break;
        }
    }
    const bool visible = available && CanSeeVipShopIndicator();
    const Clock::TimePoint now = Clock::ServerNow();
    const char* sprite = "VIP_market_indicator";
    if (StartedEventOfTheme(EventTheme::Generic, now)) {
        sprite = "VIP_market_indicator_event";
    } else if (StartedEventOfTheme(EventTheme::BlackFriday, now) &&
               !ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()) {
        sprite = "VIP_market_indicator_black_friday";
    }
    ShowIndicator(visible, sprite);
}

void UICityTileComponent::SetVipShopBuildingButton() {
    // The store remembers the week of the visit.
    if (Ports::Get<CityStorePort>().ShowVipShopInventory()) ShowIndicator(false, "");
    LogTap("vipMarket");
}

void UICityTileComponent::SetVeldtrekBuilding() {
    if (!Ports::Get<CityTrailPort>().HasVeldtrekEnabled()) {
        Object().SetActive(false);
        return;
    }
    ShowIndicator(false, "");
    Object().SetActive(true);
    SetSpecialBuilding("CaravanOfficeBuildingName", "veld_trail");
    if (Button* button = _button.Get() != nullptr ? _button.Get() : TapButton(Object())) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {
            LogTap("veldtrek");
            if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
            Ports::Get<CityTrailPort>().LoadVeldtrek();
        });
    }
    SetBuildingSpriteAnimation("veld_trail", true);
}

}  // namespace bluegray
