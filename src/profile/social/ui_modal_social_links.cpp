/*
 * Shows the configured social links as rows and keeps them in step with claims. Enabling the
 * dialog subscribes to GameManager::UpdateSocialLinks and builds the rows from ConfiguredLinks; a
 * tap on a row goes to the claim or the page opening in social_links, and a successful claim
 * raises the event that rebuilds the rows. Each row shares its SocialLink object with the
 * controller's list, so the dialog keeps no collected state of its own.
 */
#include "profile/social/ui_modal_social_links.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/social/social_links.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::social_links {
namespace {

// The step from one row to the next. The row itself is 10 less, 160 high, which leaves the gap
// between rows.
constexpr float kRowHeight = 170;

// Anchor and pivot sit at the top centre, so y is the distance from the content's top edge,
// negative going down.
void PlaceFromTop(SceneObject& object, float y) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, y};
    }
}

// "discord" -> "socialLinksDiscord": the layout's term of the network's name.
std::string NetworkNameTerm(const std::string& key) {
    if (key.empty()) return {};
    std::string term = "socialLinks" + key;
    // The first letter of the key, at index 11 just after the prefix; the empty check above
    // guarantees that it exists. Only a to z are raised, so a key starting with a digit stays as
    // it is.
    char& first = term[std::string_view("socialLinks").size()];
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    return term;
}

}  // namespace

// ---- a row

void UISocialLinkListing::Set(std::shared_ptr<SocialLink> social) {
    _social = std::move(social);
    // Without a link the row keeps its built look, and its taps do nothing because both actions
    // check _social.
    if (!_social) return;
    const std::string icon = _social->SocialKey + "_social_icon";
    const bool collected = _social->IsCollected;
    if (Image* network = _networkIcon.Get()) {
        network->spriteName = icon;
        network->Object().SetActive(!collected);
    }
    if (ScaleButton* claim = _claimButton.Get()) claim->SetState(!collected, true);
    views::Show(_goldLabel, !collected);
    // On a collected row the network's own icon is hidden and its picture takes the gold icon's
    // place, for example "discord_social_icon" instead of "gold_icon".
    if (Image* gold = _goldIcon.Get()) gold->spriteName = collected ? icon : "gold_icon";
    // Above 4 is the same limit as kBadgeCastleLevel (5) in the tab's badge rule; change the two
    // together, or the marker and the dots will disagree.
    views::Show(_redDot, !collected && CastleLevel() > 4);
    views::SetText(_claimButtonLabel, texts::Term(collected ? "Visit" : "EventClaimButton"));
    views::SetText(_goldLabel, GoldText(_social->Gold));
    const std::string nameTerm = NetworkNameTerm(_social->SocialKey);
    // The term is looked up before use, so a network without a translated name hides its label.
    const bool named = !nameTerm.empty() && Localization::Instance().Has(nameTerm);
    views::SetText(_networkName, named ? texts::Term(nameTerm) : std::string());
    views::Show(_networkName, named);
}

void UISocialLinkListing::ClaimReward() {
    if (!_social) return;
    ClaimSocialLinkReward(_social->SocialKey, _social->Gold);
    // The page opens at once, whatever the claim's reply.
    OpenPage(*_social);
}

void UISocialLinkListing::GoToLink() {
    if (!_social) return;
    OpenPage(*_social);
    // Logged even when OpenPage refuses the address, since it reports no result; it counts taps,
    // not opened pages.
    Ports::Get<GameControllerPort>().LogMetric("tapGoToLink", {{"socialLinkModal", _social->SocialKey}});
}

UISocialLinkListing* UISocialLinkListing::Build(SceneObject& content, const std::string& key) {
    using namespace views;
    SceneObject* root = MakeRect(key, &content, {940, kRowHeight - 10});
    root->AddComponent<Image>()->spriteName = "list_row_background";
    auto* row = root->AddComponent<UISocialLinkListing>();
    row->_networkIcon = Weak<Image>(Picture("Network Icon", root, {120, 120}, {-380, 0}));
    row->_goldIcon = Weak<Image>(Picture("Gold Icon", root, {80, 80}, {-250, 0}, "gold_icon"));
    Text* name = Label("Network", root, {330, 50}, {-25, 28}, 32);
    name->alignment = Text::Alignment::Left;
    row->_networkName = Weak<Text>(name);
    Text* gold = Label("Gold", root, {300, 50}, {-40, -25}, 34);
    gold->alignment = Text::Alignment::Left;
    row->_goldLabel = Weak<Text>(gold);
    auto* claim = MakeButton<ScaleButton>("Claim", root, {280, 110}, {300, 0}, std::string());
    row->_claimButton = Weak<ScaleButton>(claim);
    row->_claimButtonLabel = Weak<Text>(views::Caption(claim));
    SceneObject* dot = &Picture("Red Dot", root, {40, 40}, {430, 50}, "red_dot")->Object();
    row->_redDot = Weak<SceneObject>(dot);
    // Rows are destroyed at every rebuild, so the button actions hold the row weakly.
    const Weak<UISocialLinkListing> self(row);
    claim->SetButtonActions(
        [self] {
            if (UISocialLinkListing* listing = self.Get()) listing->ClaimReward();
        },
        [self] {
            if (UISocialLinkListing* listing = self.Get()) listing->GoToLink();
        });
    return row;
}

// ---- the dialog

void UIModalSocialLinks::OnEnable() {
    const Weak<UIModalSocialLinks> self(this);
    _updates.emplace(GameManager::UpdateSocialLinks.Subscribe([self] {
        if (UIModalSocialLinks* modal = self.Get()) modal->SetSocialLinks();
    }));
    // Claims that ended while the dialog was disabled raised an event it did not hear, so the rows
    // are built afresh here.
    SetSocialLinks();
}

void UIModalSocialLinks::OnDisable() {
    // Dropping the subscription keeps a hidden dialog from rebuilding its rows.
    _updates.reset();
}

void UIModalSocialLinks::Start() {
    const Weak<UIModalSocialLinks> self(this);
    // The weak reference is passed as a parameter, not captured: parameters are copied into the
    // coroutine, while captures would die with the temporary lambda at the first wait.
    StartRoutine([](Weak<UIModalSocialLinks> modal) -> Routine {
        co_await EndOfFrame{};
        if (UIModalSocialLinks* shown = modal.Get()) shown->SetCloseAction();
    }(self));
}

void UIModalSocialLinks::SetCloseAction() {
    Button* close = _closeButton.Get();
    if (close == nullptr) return;
    const Weak<UIModalSocialLinks> self(this);
    // Clears earlier listeners, so a tap only hides this dialog, and calling the method again does
    // not add a second handler.
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener([self] {
        if (UIModalSocialLinks* modal = self.Get()) modal->Object().SetActive(false);
    });
}

void UIModalSocialLinks::SetSocialLinks() {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    // Works on a copy of the child list, because destroying a child changes the real one during
    // the walk.
    const std::vector<SceneObject*> old = content->Object().Children();
    for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);
    float y = 0;
    for (const auto& link : ConfiguredLinks()) {
        if (!link) continue;
        UISocialLinkListing* row = UISocialLinkListing::Build(content->Object(), link->SocialKey);
        PlaceFromTop(row->Object(), y);
        row->Set(link);
        y -= kRowHeight;
    }
    // y has gone down one step per row: three links sit at 0, -170 and -340 and end at -510,
    // giving a height of 510. Null links take no slot, and no links give height 0.
    content->sizeDelta.y = -y;
    ResetScrollRectContentPosition();
}

void UIModalSocialLinks::ResetScrollRectContentPosition() {
    ScrollRect* scroll = _scrollView.Get();
    // Scrolling is off while the content jumps back to the top and comes on again after 0.3
    // seconds. The routine holds the view weakly, as it may be destroyed during the wait.
    if (scroll != nullptr) scroll->SetEnabled(false);
    if (RectTransform* content = _content.Get()) content->anchoredPosition.y = 0;
    if (scroll == nullptr) return;
    StartRoutine([](Weak<ScrollRect> view) -> Routine {
        co_await WaitSeconds{0.3};
        if (ScrollRect* s = view.Get()) s->SetEnabled(true);
    }(Weak<ScrollRect>(scroll)));
}

SceneObject* UIModalSocialLinks::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("SocialLinks", &parent);
    // Made inactive before the dialog component is added, so that it is not enabled until the
    // references below are set; SetSocialLinks builds no rows without _content.
    root->SetActive(false);
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1000, 1300}, {0, 0});
    body->AddComponent<Image>()->spriteName = "popup_background";
    auto* modal = root->AddComponent<UIModalSocialLinks>();
    Text* title = Label("Title", body, {700, 80}, {0, 580}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "SocialLinks");
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 580}, "X"));
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {960, 1080}, {0, -60}, 940);
    modal->_scrollView = Weak<ScrollRect>(scroll);
    modal->_content = scroll->content;
    return root;
}

}  // namespace bluegray::social_links
