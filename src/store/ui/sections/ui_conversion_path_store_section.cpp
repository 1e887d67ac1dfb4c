/*
 * Shows the player's current conversion path step as a store section: its rewards, task text, art
 * and a button that either claims the rewards or leads to places where the task can be done. Build
 * makes the widgets with the art and buttons hidden, and Set then fills them from the current step
 * and the configured data found by its step number. The setup passes read those two members
 * instead of taking arguments, so both are stored first. The animation comes last because it works
 * on the rows just made. A claim tap only sends a request and logs the answer; the content changes
 * when the step is set again.
 */
#include "store/ui/sections/ui_conversion_path_store_section.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/store_requests.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/window/store_offer_rules.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using store::ConversionPath;

// The look of each step: the header's and footer's colours, the glows' and the featured art's name.
struct StepStyle {
    Color header, footer, featuredGlow, footerGlow;
    const char* featuredImage;
};

// Gives no style for any number outside 1 to 5, including the 0 that callers pass when a step has
// no configured data. RegisterStandInArt reads the result for steps 1 and 4 without a check, so
// those two cases must keep returning a style. Their art names are only a stem, to which a side
// suffix is added.
std::optional<StepStyle> StyleOf(std::uint8_t step) {
    switch (step) {
        case 1:
            return StepStyle{{0.2f, 0.24f, 0.42f, 1},
                             {0.16f, 0.2f, 0.36f, 1},
                             {0.5f, 0.6f, 1, 0.6f},
                             {0.4f, 0.5f, 0.9f, 0.5f},
                             "conversion_commander_1"};
        case 2:
            return StepStyle{{0.36f, 0.22f, 0.12f, 1},
                             {0.3f, 0.18f, 0.1f, 1},
                             {1, 0.8f, 0.4f, 0.6f},
                             {0.9f, 0.7f, 0.3f, 0.5f},
                             "conversion_item_2"};
        case 3:
            return StepStyle{{0.18f, 0.3f, 0.18f, 1},
                             {0.14f, 0.26f, 0.14f, 1},
                             {0.6f, 1, 0.6f, 0.6f},
                             {0.5f, 0.9f, 0.5f, 0.5f},
                             "conversion_item_3"};
        case 4:
            return StepStyle{{0.34f, 0.14f, 0.14f, 1},
                             {0.28f, 0.1f, 0.1f, 1},
                             {1, 0.5f, 0.5f, 0.6f},
                             {0.9f, 0.4f, 0.4f, 0.5f},
                             "conversion_commander_4"};
        case 5:
            return StepStyle{{0.3f, 0.26f, 0.1f, 1},
                             {0.26f, 0.22f, 0.08f, 1},
                             {1, 0.9f, 0.4f, 0.6f},
                             {0.9f, 0.8f, 0.3f, 0.5f},
                             "conversion_item_5"};
        default:
            return std::nullopt;
    }
}

// Falls back to South while no user is loaded, so texts and art can be chosen at any time.
PlayerSide Side() {
    const Game& game = Game::Instance();
    return game.m_User ? game.m_User->GetPlayerSide() : PlayerSide::South;
}

// Without a game manager the metric is dropped silently.
void Metric(JsonObject parameters) {
    if (GameManager* controller = GameManager::Instance())
        controller->LogMetric("conversionPathPack", parameters);
}

// The art images sit inside holder objects, and it is the holder that is switched on or off: for
// an item this takes its glow along. Gives null once the image is gone, so callers test the
// result.
SceneObject* ParentOf(const Weak<Image>& image) {
    const Image* shown = image.Get();
    return shown != nullptr ? shown->Object().Parent() : nullptr;
}

}  // namespace

void UIConversionPathStoreSection::Awake() {
    ServiceLocator::Register<UIConversionPathStoreSection>(this);
}

// Stops the punches still held from the last animation, so none goes on running on a hidden
// section.
void UIConversionPathStoreSection::OnDisable() {
    for (const TweenPtr& tween : sequence_) {
        if (tween) tween->Kill();
    }
    sequence_.clear();
}

// Opening the tab fills it without punches and without the notification, since both belong to
// StartAnimation.
void UIConversionPathStoreSection::OnShown() {
    RefreshEvent(false);
}

// With no current step, or a completed one, nothing is touched and the section keeps what it
// showed before.
void UIConversionPathStoreSection::RefreshEvent(bool animate) {
    const auto& current = ConversionPath::Current();
    if (current && !current->Completed) Set(current, animate);
}

// The step must not be null, as it is read at once. It is taken by value, so the section holds its
// own share of it even if the current step is replaced elsewhere. The configured data may be
// absent, and each setup pass handles that case.
void UIConversionPathStoreSection::Set(std::shared_ptr<const CurrentConversionPathStep> current,
                                       bool animate) {
    _currentStep = std::move(current);
    _stepData = ConversionPath::Configured(_currentStep->Step);
    SetupRewards();
    SetupButtons();
    SetupLabels();
    SetupImages();
    if (animate) StartAnimation();
}

// False until a first step has been set, which lets the tap handler call it at any time.
bool UIConversionPathStoreSection::Claimable() const {
    return _currentStep && ConversionPath::IsClaimable(*_currentStep, _stepData);
}

// Rebuilds the list from nothing on each call. The old rows go before the check for configured
// data, so a step without it ends with no rows instead of those of the previous step.
void UIConversionPathStoreSection::SetupRewards() {
    for (const Weak<SceneObject>& row : _rewardsObjects) {
        if (SceneObject* object = row.Get()) Destroy(object);
    }
    _rewardsObjects.clear();
    RectTransform* holder = _rewardsHolder.Get();
    if (holder == nullptr || !_stepData) return;
    const ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    // The store's contents row, scaled to the section's row pitch.
    constexpr float scale = (kRowStep - 10) / UIComponentStoreProductListing::kHeight;
    // Rows hang from the holder's top centre, the first half a pitch down, so their positions are
    // -0.5, -1.5 and -2.5 pitches and so on.
    float y = -kRowStep * 0.5f;
    for (const auto& [id, count] : _stepData->Rewards) {
        const std::shared_ptr<Item> item = catalogue.GetItem(std::string_view(id));
        // An item the catalogue does not know leaves no gap, because y moves only after a row is
        // built. Of three rewards with the second unknown, two rows stand at -0.5 and -1.5 pitches
        // and the holder becomes two pitches high.
        if (!item) continue;
        auto* row = static_cast<UIComponentStoreProductListing*>(
            UIComponentStoreProductListing::Build(holder->Object()));
        SceneObject& object = row->Object();
        object.SetName("Reward " + std::to_string(_rewardsObjects.size()));
        RectTransform* rect = object.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {0, y};
        // Scaling makes a row kRowStep - 10 high, which leaves 10 units between neighbours.
        rect->localScale = {scale, scale, 1};
        row->SetData(*item, count);
        object.SetActive(true);
        _rewardsObjects.emplace_back(&object);
        y -= kRowStep;
    }
    holder->sizeDelta.y = static_cast<float>(_rewardsObjects.size()) * kRowStep;
}

// Claim and recharge occupy the same place in the footer, so they are shown by opposite conditions
// and never together. The info button depends on the step type alone and can accompany either.
void UIConversionPathStoreSection::SetupButtons() {
    const bool claimable = Claimable();
    views::Show(_infoButton, _stepData && _stepData->StepType == ConversionPathStepType::BuyGold);
    views::Show(_rechargeButton, !claimable);
    views::Show(_claimButton, claimable);
}

void UIConversionPathStoreSection::SetupLabels() {
    const bool claimable = Claimable();
    views::Show(_taskTitle, !claimable);
    if (!claimable) {
        // A default record lets the title be composed even when the step has no configured data.
        const ConversionPathStepRecord none;
        views::SetText(_taskTitle, ConversionPath::TaskTitle(*_currentStep, _stepData ? *_stepData : none));
    }
    const PlayerSide side = Side();
    const std::uint8_t step = _currentStep->Step;
    // The reward title gets a gold value of 0 when there is no configured data.
    views::SetText(_rewardTitle,
                   ConversionPath::RewardTitle(step, side, _stepData ? _stepData->GoldValue : 0));
    views::SetText(_taskDescription, texts::Term(ConversionPath::DescriptionTerm(step, side)));
}

void UIConversionPathStoreSection::SetupImages() {
    // Counted on every call, before any return, so a picture still loading for an earlier step
    // becomes outdated even when the new step shows an item or has no style.
    const std::uint64_t load = ++commanderLoads_;
    const std::uint8_t step = _stepData ? _stepData->Step : 0;
    const std::optional<StepStyle> style = StyleOf(step);
    if (style) {
        for (const auto& [image, color] :
             {std::pair{&_footer, style->footer}, std::pair{&_header, style->header}}) {
            if (Image* shown = image->Get()) {
                shown->color = color;
                // Header and footer are kept opaque whatever alpha the style holds; the glows
                // below keep the alpha of theirs.
                shown->color.a = 1;
            }
        }
        if (Image* glow = _featuredGlow.Get()) glow->color = style->featuredGlow;
        if (Image* glow = _footerGlow.Get()) glow->color = style->footerGlow;
    }
    const bool item = step == 2 || step == 3 || step == 5;
    const bool commander = step == 1 || step == 4;
    // The item holder is settled, and the flag and commander hidden, before the return for a
    // missing style, so such a step shows no featured art. The header and footer then keep their
    // earlier colours.
    if (SceneObject* parent = ParentOf(_featuredItem)) parent->SetActive(item && style);
    views::Show(_featuredFlag, false);
    // The commander stays hidden until its own picture has arrived, so the previous commander is
    // not seen meanwhile.
    if (SceneObject* parent = ParentOf(_featuredCommander)) parent->SetActive(false);
    if (!style) return;
    if (item) {
        if (Image* shown = _featuredItem.Get()) shown->spriteName = style->featuredImage;
    } else if (commander) {
        const bool north = Side() == PlayerSide::North;
        // The commander's picture comes from the catalogue on a later frame; a step shown since
        // then drops it.
        const AssetLoadHandle handle = Addressables::Instance().LoadAssetAsync<Sprite>(
            std::string(style->featuredImage) + "_" + (north ? "North" : "South"));
        // The load can outlast the section, so the callback holds only a weak reference to it.
        const Weak<UIConversionPathStoreSection> self(this);
        handle->AddCompleted([handle, self, load](AssetLoad& done) {
            // Released ahead of the returns below, so an outdated or failed load gives its handle
            // back as well.
            Addressables::Release(handle);
            UIConversionPathStoreSection* section = self.Get();
            const auto sprite = done.Result<Sprite>();
            // If step 1 started load 5 and step 2 was set before it finished, the counter is 6 by
            // now and the late picture is ignored.
            if (section == nullptr || load != section->commanderLoads_) return;
            if (!sprite) {
                log::Warn("[store] the conversion path's commander picture \"{}\" did not load", done.Key());
                return;
            }
            if (Image* shown = section->_featuredCommander.Get()) {
                shown->spriteName = sprite->name;
                if (SceneObject* parent = ParentOf(section->_featuredCommander)) parent->SetActive(true);
            }
        });
        // The flag does not wait for the commander's picture and appears at once.
        if (Image* flag = _featuredFlag.Get()) {
            flag->spriteName = north ? "union_flag_pack" : "confederate_flag_pack";
            flag->Object().SetActive(true);
        }
    }
}

// Registers a sprite for each commander address that the catalogue lacks: steps 1 and 4, each for
// both sides, such as "conversion_commander_1_North". The address must be put together exactly as
// in SetupImages, or the load there would not find it. Existing entries are left alone.
void UIConversionPathStoreSection::RegisterStandInArt() {
    Addressables& catalogue = Addressables::Instance();
    for (const std::uint8_t step : {std::uint8_t{1}, std::uint8_t{4}}) {
        for (const char* side : {"_North", "_South"}) {
            const std::string address = std::string(StyleOf(step)->featuredImage) + side;
            if (catalogue.Has(address)) continue;
            // The address is captured by copy because the factory may run after this loop's string
            // is gone.
            catalogue.Register<Sprite>(address, [address] {
                return std::make_shared<Sprite>(Sprite{address, "ConversionPathCommanders", false});
            });
        }
    }
}

// Ends the punches of an earlier step first, so that old and new ones do not drive the same
// widget's scale together. Expects SetupRewards to have run, since it walks the rows that pass has
// made.
void UIConversionPathStoreSection::StartAnimation() {
    for (const TweenPtr& tween : sequence_) {
        if (tween) tween->Kill();
    }
    sequence_.clear();
    ConversionPath::ShowNotification();
    const std::uint8_t step = _stepData ? _stepData->Step : 0;
    // Must follow the same split as SetupImages: steps 1 and 4 feature a commander, the others an
    // item.
    Image* target = step == 1 || step == 4 ? _featuredCommander.Get() : _featuredItem.Get();
    // Each punch is tied to its widget's life (a row destroyed by the next step ends its punch).
    if (target != nullptr) {
        if (RectTransform* rect = target->Object().GetComponent<RectTransform>()) {
            TweenPtr punch = PunchScale(*rect, {0.1f, 0.1f, 0.1f}, 1, 10, 1);
            punch->SetEase(Ease::InOutSine);
            sequence_.push_back(std::move(punch));
        }
    }
    // The rows start one after another: three rows get delays of 0, 0.2 and 0.4. A row that is
    // gone is skipped and uses up no delay.
    float delay = 0;
    for (const Weak<SceneObject>& row : _rewardsObjects) {
        SceneObject* object = row.Get();
        RectTransform* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        TweenPtr punch = PunchScale(*rect, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
        punch->SetEase(Ease::InOutSine).SetDelay(delay);
        sequence_.push_back(std::move(punch));
        delay += 0.2f;
    }
}

// The claim state is worked out again at the tap, as the button's visibility dates from the last
// time a step was set. The callback captures nothing of the section, so the answer may arrive
// after it is destroyed. The response code is logged whatever it is, and the list is not refreshed
// here.
void UIConversionPathStoreSection::OnClaimButtonTap() {
    if (!Claimable()) return;
    store::StoreRequests::CollectConversionPathRewards([](Response response) {
        JsonObject parameters;
        parameters["action"] = "claim";
        parameters["actionStatus"] = response.Code();
        Metric(std::move(parameters));
    });
}

void UIConversionPathStoreSection::OnInfoButtonTap() {
    NativePopups::Instance().Show(
        texts::Term("Information"),
        texts::Term("ConversionPathInfo1") + "\n\n" + texts::Term("ConversionPathInfo2"),
        {texts::Term("Ok")});
}

// The metric is logged before a destination is looked for, so a tap that finds none is counted
// too.
void UIConversionPathStoreSection::OnRechargeButtonTap() {
    JsonObject parameters;
    parameters["action"] = "recharge";
    Metric(std::move(parameters));
    ScreenManager* screens = ScreenManager::Find();
    if (_currentStep && _currentStep->Step == 1 && screens != nullptr) {
        const auto found = screens->Screens().find(UIWindowVip::kScreenName);
        if (found != screens->Screens().end()) {
            // The level is set before the window is shown. A screen of that name with another
            // type, or one already gone, is passed over.
            if (auto* vip = dynamic_cast<UIWindowVip*>(found->second.Get())) vip->SetSpecificLevel(1);
        }
        screens->HideAndShow(UIWindowVip::kScreenName);
    }
    // The offers are read at the moment of the tap, so the tab chosen matches what the store has
    // now and not what it had when the step was set.
    const store::StoreOfferFacts facts = store::LiveOfferFacts();
    const std::optional<StoreTab> tab = ConversionPath::RechargeTab(
        store::offers::HasFeaturedPack(facts), store::offers::AreSmartPromosActive(facts),
        store::offers::AreDailyDealsAvailable(facts));
    // No tab fits the present offers, so the store stays where it is.
    if (!tab) return;
    if (ServiceLocator::Has<UIWindowStore>()) ServiceLocator::Get<UIWindowStore>()->ShowTab(*tab, true);
}

// Creates the widgets and keeps weak references to those the setup passes fill. Texts, colours and
// pictures that depend on the step are left to Set, which has to follow before the section shows
// anything useful.
UIConversionPathStoreSection* UIConversionPathStoreSection::Build(SceneObject& holder) {
    using namespace views;
    SceneObject* root = Stretched("Conversion Path", &holder);
    auto* section = root->AddComponent<UIConversionPathStoreSection>();
    const Color light{0.96f, 0.93f, 0.86f, 1};
    // The button listeners hold this weak reference, so a tap after the section is destroyed does
    // nothing.
    const Weak<UIConversionPathStoreSection> self(section);

    Image* header = Picture("Header", root, {980, 110}, {});
    AnchorToTop(header->Object(), -75);
    header->color = Color{0.36f, 0.22f, 0.12f, 1};
    section->_header = Weak<Image>(header);
    section->_rewardTitle = Weak<Text>(Label("Reward Title", &header->Object(), {940, 90}, {}, 34, light));

    // The item and commander holders share one place, which works because SetupImages shows at
    // most one of them.
    SceneObject* itemHolder = MakeRect("Featured Item Holder", root, {300, 300}, {});
    AnchorToTop(*itemHolder, -310);
    // AnchorToTop takes only the vertical offset, so the horizontal one is set separately, here
    // and for the widgets below.
    itemHolder->GetComponent<RectTransform>()->anchoredPosition.x = -320;
    Image* glow = Picture("Glow", itemHolder, {300, 300}, {});
    section->_featuredGlow = Weak<Image>(glow);
    section->_featuredItem = Weak<Image>(Picture("Item", itemHolder, {240, 240}, {}));
    SceneObject* commanderHolder = MakeRect("Featured Commander Holder", root, {300, 300}, {});
    AnchorToTop(*commanderHolder, -310);
    commanderHolder->GetComponent<RectTransform>()->anchoredPosition.x = -320;
    section->_featuredCommander = Weak<Image>(Picture("Commander", commanderHolder, {260, 280}, {}));
    Image* flag = Picture("Flag", root, {120, 80}, {});
    AnchorToTop(flag->Object(), -200);
    flag->Object().GetComponent<RectTransform>()->anchoredPosition.x = -440;
    section->_featuredFlag = Weak<Image>(flag);

    Text* description = Label("Task Description", root, {580, 280}, {}, 28, light);
    AnchorToTop(description->Object(), -310);
    description->Object().GetComponent<RectTransform>()->anchoredPosition.x = 180;
    section->_taskDescription = Weak<Text>(description);

    // Four rows is only the starting height; SetupRewards sets it to the number of rows it builds.
    SceneObject* rewards = MakeRect("Rewards", root, {980, 4 * kRowStep}, {});
    AnchorToTop(*rewards, -(480 + 2 * kRowStep));
    section->_rewardsHolder = Weak<RectTransform>(rewards->GetComponent<RectTransform>());

    Image* footer = Picture("Footer", root, {980, 230}, {});
    AnchorToTop(footer->Object(), -1060);
    footer->color = Color{0.3f, 0.18f, 0.1f, 1};
    section->_footer = Weak<Image>(footer);
    Image* footerGlow = Picture("Glow", &footer->Object(), {980, 20}, {0, 105});
    section->_footerGlow = Weak<Image>(footerGlow);
    section->_taskTitle =
        Weak<Text>(Label("Task Title", &footer->Object(), {560, 150}, {-190, 0}, 28, light));
    auto* claim = MakeButton<ScaleButton>("Claim Button", &footer->Object(), {300, 100}, {310, 0},
                                          TermKey{"Claim"}, 30);
    claim->onClick.AddPersistentListener([self] {
        if (auto* s = self.Get()) s->OnClaimButtonTap();
    });
    section->_claimButton = Weak<ScaleButton>(claim);
    auto* recharge = MakeButton<ScaleButton>("Recharge Button", &footer->Object(), {300, 100}, {310, 0},
                                             TermKey{"ConversionPathRechargeButton"}, 30);
    recharge->onClick.AddPersistentListener([self] {
        if (auto* s = self.Get()) s->OnRechargeButtonTap();
    });
    section->_rechargeButton = Weak<ScaleButton>(recharge);
    auto* info = MakeButton<ScaleButton>("Info Button", &footer->Object(), {80, 80}, {440, 80}, "i", 30);
    info->onClick.AddPersistentListener([self] {
        if (auto* s = self.Get()) s->OnInfoButtonTap();
    });
    section->_infoButton = Weak<ScaleButton>(info);
    // The art holders, flag and buttons start hidden, so a section without a step offers nothing
    // to tap. The setup passes switch on those that apply.
    for (SceneObject* hidden : {itemHolder, commanderHolder, &flag->Object(), &claim->Object(),
                                &recharge->Object(), &info->Object()})
        hidden->SetActive(false);
    return section;
}

}  // namespace bluegray
