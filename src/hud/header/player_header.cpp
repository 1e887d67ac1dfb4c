/*
 * Paints the top of the HUD from the game model and turns its taps into metrics and screens. The
 * header and the older power label and portrait subscribe to game events when enabled and drop
 * those subscriptions when disabled, because the callbacks hold a bare this. The resources bar
 * subscribes to nothing; a call of UpdateResourcesDisplay repaints it. Widgets sit behind weak
 * handles that may be empty, so they are fetched and tested before use. The portrait also runs a
 * timer that ends itself and an endless animation that has to be killed.
 */
#include "hud/header/player_header.hpp"

#include "city/ports/city_buildings_port.hpp"
#include "core/accounts/account_manager.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/profile_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "hud/gold/attention_tweens.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

// Asks HasInstance first, so Instance is not called while there is no manager; callers must handle
// null.
GameManager* HeaderController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

// Takes the extras by value so that the location can be added to a copy; a "location" passed in is
// overwritten. Without a manager the metric is dropped.
void LogHeaderLocated(const std::string& route, JsonObject extra = {}) {
    GameManager* controller = HeaderController();
    if (controller == nullptr) return;
    extra["location"] = controller->IsCityViewActive() ? "city" : "map";
    controller->LogMetric(route, extra);
}

std::string PowerText(const User& user) {
    return Utils::FormatNumber(static_cast<std::int64_t>(user.Power));
}

}  // namespace

namespace player_header {

std::string FrameSprite(bool newAvatarFrames, std::int32_t frame) {
    return newAvatarFrames ? "vanity_frame_" + std::to_string(frame) : "vanity_old_frame";
}

// Divides in double, since an integer division would give 0 for any partly filled bar: 30 of 120
// gives 0.25. The result is not clamped, so 150 of 120 gives 1.25.
float StaminaRatio(std::uint32_t amount, std::uint32_t capacity) {
    if (capacity == 0) return 1.0f;
    return static_cast<float>(static_cast<double>(amount) / static_cast<double>(capacity));
}

}  // namespace player_header

// ---- header

void UIComponentUserHeader::Awake() {
    // Looked up once and kept: UpdateVIPStatus shows the badge only if the VIP screen was known at
    // this moment. The click listeners are also added here and not in OnEnable, where each
    // enabling would add them again.
    ScreenManager* screens = ScreenManager::Find();
    _hasVipWindow = screens != nullptr && screens->HasScreen(kVipScreen);
    if (Button* b = _vipButton.Get()) b->onClick.AddListener([this] { OnClickVIP(); });
    if (Button* b = _powerButton.Get()) b->onClick.AddListener([this] { OnClickPower(); });
    if (Button* b = _avatarButton.Get()) b->onClick.AddListener([this] { OnClickAvatar(); });
    if (Text* t = _vipText.Get()) t->text = "...";
    if (Text* t = _powerText.Get()) t->text = "...";
}

void UIComponentUserHeader::OnEnable() {
    // Emptied first, so that enabling twice in a row cannot leave two subscriptions to the same
    // event.
    whileShown_.clear();
    whileShown_.push_back(Response::UpdatePower().Subscribe([this] { UpdatePower(); }));
    whileShown_.push_back(GameManager::InitUser.Subscribe([this](const User& user) { UpdatePower(user); }));
    whileShown_.push_back(GameManager::OnRefreshUser.Subscribe([this] { UpdateAvatar(); }));
    whileShown_.push_back(GameManager::UpdateVIPInterface.Subscribe([this] { UpdateVIPStatus(); }));
    // Catches up with what changed while nothing was subscribed. The avatar is not painted here;
    // it follows OnRefreshUser.
    if (Game::Instance().m_User) UpdatePower();
    UpdateVIPStatus();
}

void UIComponentUserHeader::OnDisable() {
    whileShown_.clear();
}

void UIComponentUserHeader::UpdatePower() {
    if (const auto& user = Game::Instance().m_User) UpdatePower(*user);
}

void UIComponentUserHeader::UpdatePower(const User& user) {
    if (Text* t = _powerText.Get()) t->text = PowerText(user);
}

void UIComponentUserHeader::UpdateAvatar() {
    const auto& user = Game::Instance().m_User;
    // A user who has no side yet has no avatar to name, so both images keep what they show.
    if (!user || user->PlayerSide == PlayerSide::None) return;
    if (Image* image = _avatarImage.Get()) {
        image->spriteName =
            Utils::GetAvatarIconName(static_cast<int>(user->PlayerSide), static_cast<int>(user->Avatar));
    }
    // A missing config counts as the new frames being off.
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    if (Image* image = _frameImage.Get()) {
        image->spriteName = player_header::FrameSprite(remote != nullptr && remote->NewPlayerAvatarEnabled,
                                                       static_cast<std::int32_t>(user->Frame));
    }
}

void UIComponentUserHeader::UpdateVIPStatus() {
    // Without a VIP state the label keeps its earlier text, at first the "..." from Awake.
    const auto& vip = Game::Instance().VipState;
    if (!vip) return;
    if (UIShinyEffect* shine = _uiShinyEffect.Get()) {
        if (vip->IsActive)
            shine->Play();
        else
            shine->Stop();
    }
    Text* text = _vipText.Get();
    if (text != nullptr) text->text = "VIP " + std::to_string(vip->Level);
    if (UIComponentRedDot* badge = _redDot.Get()) {
        // The cached flag is tested first, so the store is not asked about notifications when
        // there is no VIP screen to open.
        if (_hasVipWindow && Ports::Get<StorePort>().VipHasNotification())
            badge->Show(std::string(), false, true);
        else
            badge->Hide();
    }
    // Must come after the level text, which it replaces: at level 7 the label first gets "VIP 7"
    // and then the power-user text.
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    if (text != nullptr && remote != nullptr && remote->IsPowerUser) {
        text->text = "[[[POWER]]]";
        text->color = Color{0, 1, 0, 1};
    }
}

void UIComponentUserHeader::LogMetric(const std::string& route) {
    LogHeaderLocated(route);
}

void UIComponentUserHeader::OnClickVIP() {
    LogMetric("tapVipButton");
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow(kVipScreen);
}

void UIComponentUserHeader::OnClickPower() {
    LogMetric("openBuffsPage");
    if (ScreenManager* screens = ScreenManager::Find())
        screens->ShowScreen(items_screens::PlayerBuffs, false);
}

void UIComponentUserHeader::OnClickAvatar() {
    LogMetric("tapCityAvatar");
    // The screen manager is only tested for presence here; the profile port does the opening.
    if (ScreenManager::Find() != nullptr) Ports::Get<ProfilePort>().OpenWindowPlayerProfile(0, std::nullopt);
}

// ---- resources bar

void UIComponentResourcesDisplay::Awake() {
    for (std::size_t slot = 0; slot < _resource.size(); ++slot) {
        if (Text* label = _resource[slot].Get()) label->text = "0";
        // The listener captures the type by value because the loop variables are gone when a click
        // comes. The slot index links label, button and type: index 0 opens type 4, index 3 opens
        // type 3.
        const std::int32_t type = player_header::kSlotResourceTypes[slot];
        if (Button* button = _resourceButton[slot].Get())
            button->onClick.AddListener([this, type] { OnClickResource(type); });
    }
}

void UIComponentResourcesDisplay::UpdateResourcesDisplay() {
    const Game& game = Game::Instance();
    for (std::size_t slot = 0; slot < _resource.size(); ++slot) {
        const std::shared_ptr<Resource> resource = game.getResource(player_header::kSlotResourceTypes[slot]);
        Text* label = _resource[slot].Get();
        // A resource missing from the model leaves its label as it was instead of clearing it.
        if (!resource || label == nullptr) continue;
        std::string text = resource->LabelText();
        // Labels start as "0" from Awake, so a resource whose text is "0" causes no write at
        // first. The write counter adds up over all calls and is not reset.
        if (text == label->text) continue;
        label->text = std::move(text);
        ++writes_;
    }
}

void UIComponentResourcesDisplay::OnClickResource(std::int32_t resourcesType) {
    if (ScreenManager::Find() != nullptr) items_windows::OpenResourcesWindow(resourcesType, 0);
    LogHeaderLocated("tapCityResource", {{"resource", std::to_string(resourcesType)}});
}

// ---- older power label

void UIPowerDisplay::OnEnable() {
    if (Game::Instance().m_User) OnPowerAmountUpdate();
    whileShown_.clear();
    whileShown_.push_back(Response::UpdatePower().Subscribe([this] { OnPowerAmountUpdate(); }));
    whileShown_.push_back(GameManager::InitUser.Subscribe([this](const User& user) { OnInitUser(user); }));
}

void UIPowerDisplay::OnPowerAmountUpdate() {
    // The update event carries no user, so the record is read from the model; InitUser brings its
    // own. Both ways end in OnInitUser.
    if (const auto& user = Game::Instance().m_User) OnInitUser(*user);
}

void UIPowerDisplay::OnInitUser(const User& user) {
    if (WidgetLabel* label = powerAmountLabel.Get()) label->text = PowerText(user);
}

void UIPowerDisplay::OnClick() {
    LogHeaderLocated("openBuffsPage");
}

// ---- older hero portrait

std::int32_t UIHeroDisplay::SkillPoints() {
    // No handler or no hero reads as 0 points, which UpdateInfo treats like points already spent.
    const auto& heroes = Game::Instance().HeroHandler;
    return heroes && heroes->Hero ? heroes->Hero->AvailableSkillPoints : 0;
}

void UIHeroDisplay::Start() {
    // Subscribed in Start and held until OnDestroy, so the avatar keeps following the user even
    // while the portrait is disabled.
    life_ = GameManager::OnRefreshUser.Subscribe([this] { UpdateUserAvatar(); });
}

void UIHeroDisplay::OnDestroy() {
    life_ = {};
    refresh_ = {};
    whileShown_.clear();
    if (heroPortraitSkills) heroPortraitSkills->Kill();
}

void UIHeroDisplay::OnEnable() {
    if (SceneObject* button = profileButton.Get()) {
        // Assigned, not added: the button is left with a handler that does nothing.
        if (auto* b = button->GetComponent<WidgetButton>()) b->onClick = {[] {}};
    }
    StartRefresh();
    if (SkillPoints() > 0) StartHeroAnimation();
    whileShown_.clear();
    whileShown_.push_back(HeroHandler::heroUpdate.Subscribe([this] { OnLevelUp(); }));
    whileShown_.push_back(GameManager::OnAccountUpdate.Subscribe([this] { HandleAccountNotification(); }));
    whileShown_.push_back(GameManager::OnCityTilesLoaded.Subscribe([this] { ShowNotificationForSocial(); }));
    HandleAccountNotification();
}

void UIHeroDisplay::OnDisable() {
    whileShown_.clear();
    refresh_ = {};
}

void UIHeroDisplay::StartRefresh() {
    refresh_ = {};
    // The first update runs a moment after enabling and the one-second interval starts from inside
    // it. If that update finds nothing to wait for, say stamina 120 of 120 and no skill points, it
    // clears refresh_, and the check below keeps the interval from starting anyway.
    refresh_ = After(
        0.001,
        [this] {
            UpdateInfo();
            if (!refresh_.IsActive()) return;  // stopped by the first run
            refresh_ = Interval(
                1.0, [this](std::int64_t) { UpdateInfo(); },
                TimerOptions{TimeMode::Unscaled, false, &Object(), true});
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), true});
}

void UIHeroDisplay::UpdateUserAvatar() {
    const auto& user = Game::Instance().m_User;
    if (!user) return;
    if (WidgetSprite* sprite = userAvatar.Get()) {
        sprite->spriteName =
            Utils::GetAvatarIconName(static_cast<int>(user->PlayerSide), static_cast<int>(user->Avatar));
    }
}

void UIHeroDisplay::UpdateInfo() {
    const auto& heroes = Game::Instance().HeroHandler;
    const std::shared_ptr<HeroStamina> stamina = heroes ? heroes->Stamina : nullptr;
    if (stamina) {
        if (UIProgressBar* bar = staminaProgressBar.Get())
            bar->value = player_header::StaminaRatio(stamina->Amount(), stamina->Capacity);
    }
    const bool noSkillPoints = SkillPoints() == 0;
    if (heroPortraitSkills && noSkillPoints) heroPortraitSkills->Kill();
    // Both conditions are needed: while points wait, the timer must go on even with full stamina,
    // because this method is what kills the animation once they are spent. A capacity of 0 counts
    // as full here too.
    if (stamina && stamina->Amount() >= stamina->Capacity && noSkillPoints) refresh_ = {};
}

void UIHeroDisplay::OnLevelUp() {
    // The timer may have ended itself at full stamina, so a hero update starts it afresh to pick
    // up new values.
    refresh_ = {};
    StartRefresh();
}

void UIHeroDisplay::StartHeroAnimation() {
    // A second loop on the same transform would fight the first; a sequence that no longer plays
    // is replaced.
    if (heroPortraitSkills && heroPortraitSkills->IsPlaying()) return;
    auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // One pass takes 4 seconds: 0.6 of scaling, 0.4 of rocking and 3 of rest. Yoyo plays every
    // second pass backwards, so two rests meet and the portrait stays still for 6 seconds between
    // movements.
    auto sequence = MakeSequence();
    sequence->Append(ScaleTween(*rect, 1.1f, 0.3f));
    sequence->Append(ScaleTween(*rect, 1.0f, 0.3f));
    for (float z : {-2.0f, 2.0f, -2.0f, 0.0f}) sequence->Append(RotateZTween(*rect, z, 0.1f));
    sequence->AppendInterval(3.0f);
    // The endless loop holds the object weakly, so the link can tell when it is gone without
    // keeping a dangling pointer.
    Weak<SceneObject> self(&Object());
    sequence->SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo).SetLink([self] {
        return self.Get() != nullptr;
    });
    heroPortraitSkills = sequence;
}

void UIHeroDisplay::HandleAccountNotification() {
    if (SceneObject* marker = notification.Get()) marker->SetActive(!AccountManager::IsLoggedIn());
}

void UIHeroDisplay::ShowNotificationForSocial() {
    bool uncollected = false;
    if (GameManager* controller = HeaderController()) {
        for (const auto& link : controller->socialLinks)
            uncollected = uncollected || (link && !link->IsCollected);
    }
    // An uncollected social link lights the marker from level 5 of building 1 on, even for a
    // logged-in account. At level 4, or with all links collected, the login state alone decides. A
    // later account update applies the login rule again.
    if (Ports::Get<CityBuildingsPort>().GetBuildingLevel(1) > 4 && uncollected) {
        if (SceneObject* marker = notification.Get()) marker->SetActive(true);
        return;
    }
    HandleAccountNotification();
}

void UIHeroDisplay::OnClick() {
    LogHeaderLocated("tapCityAvatar");
}

}  // namespace bluegray
