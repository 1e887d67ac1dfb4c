/*
 * Offers the player an alliance to join and sends the request if they accept. Open has the screen
 * loaded by name and passes its values to Setup, which fills in the avatar and text and keeps the
 * acronym. Awake connects the buttons: one only hides the modal, the other hides it and joins by
 * the stored acronym. Setup must therefore run before the join button is of use. Build creates the
 * widgets and stores the handles that the other methods resolve.
 */
#include "alliance/ui/ui_modal_join_alliance.hpp"

#include <fmt/core.h>

#include "alliance/membership/alliance_membership.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Replaces the first `placeholder` of `text` by `value`.
std::string JoinModalReplace(std::string text, const std::string& placeholder, const std::string& value) {
    // A text without the placeholder comes back unchanged; the check is needed because
    // std::string::replace throws when given npos as a position.
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

void UIModalJoinAlliance::Awake() {
    // This override replaces the base class's Awake, so the base set-up has to be called
    // explicitly.
    SimpleTweenScreen::Awake();
    Weak<UIModalJoinAlliance> self(this);
    if (Button* join = joinAllianceButton.Get())
        join->onClick.AddListener([self] {
            if (UIModalJoinAlliance* modal = self.Get()) modal->OnJoinAllianceButton();
        });
    if (Button* close = closeButton.Get())
        close->onClick.AddListener([self] {
            // The screen manager is looked up at the click through the modal, so if either is gone
            // the click does nothing.
            if (UIModalJoinAlliance* modal = self.Get())
                if (ScreenManager* manager = modal->screenManager.Get()) manager->Hide();
        });
}

void UIModalJoinAlliance::Setup(std::uint32_t leaderAvatarId, std::uint32_t leaderSide,
                                const std::string& leaderName, const std::string& allianceAcronym,
                                const std::string& allianceName) {
    // Kept for the later click on the join button. It is stored unescaped because it goes to the
    // membership operation and not into rich text.
    allianceAcronym_ = allianceAcronym;
    // With side 0 the avatar id is ignored and a fixed sprite is used.
    if (Image* avatar = avatarImage.Get())
        avatar->spriteName = leaderSide == 0 ? std::string("0_avatar_1")
                                             : Utils::GetAvatarIconName(static_cast<int>(leaderSide),
                                                                        static_cast<int>(leaderAvatarId));
    std::string text = texts::Term("JoinAllianceModalDescription");
    // The token has to match the localized text letter for letter, this spelling included, or the
    // name is not inserted. The name is escaped before the bold tags are put around it, so the
    // tags still work as markup while any in the name do not.
    text = JoinModalReplace(std::move(text), "{ALLANCE_LEADER_NAME}",
                            fmt::format("<b>{}</b>", Utils::EscapeRichText(leaderName)));
    text = JoinModalReplace(std::move(text), "{ALLIANCE_NAME}",
                            fmt::format("<b>{}</b>", Utils::EscapeRichText(allianceName)));
    views::SetText(joinText, text);
}

void UIModalJoinAlliance::OnJoinAllianceButton() {
    // The modal goes away at once, without waiting for the outcome of the join request.
    if (ScreenManager* manager = screenManager.Get()) manager->Hide();
    alliance_membership::JointAlliance(allianceAcronym_);
}

void UIModalJoinAlliance::Open(std::uint32_t leaderAvatarId, std::uint32_t leaderSide, std::string leaderName,
                               std::string allianceAcronym, std::string allianceName) {
    // The callback captures copies of all the values, so they remain valid if the screen finishes
    // loading after this call has returned.
    screen_opener::Open<UIModalJoinAlliance>(
        kScreenName, false,
        screen_opener::StepText("Setup", leaderAvatarId, leaderSide, leaderName, allianceAcronym,
                                allianceName),
        [=](UIModalJoinAlliance& modal) {
            modal.Setup(leaderAvatarId, leaderSide, leaderName, allianceAcronym, allianceName);
        });
}

SceneObject* UIModalJoinAlliance::Build(SceneObject& parent) {
    // The root carries the same name that Open asks for. The modal component sits on this root,
    // while the visible window is the child frame.
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    // The invitation shows over the city: a dim backdrop takes the touches meant for what lies under it.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* frame = views::MakeRect("Frame", root, {900, 900}, {0, 0});
    frame->AddComponent<Image>()->spriteName = "window_background";
    auto* modal = root->AddComponent<UIModalJoinAlliance>();
    Text* title = views::Label("Title", frame, {680, 80}, {0, 380}, 40);
    title->text = texts::Term("JoinAlliance");
    modal->closeButton = Weak<Button>(views::MakeButton("Close", frame, {100, 100}, {390, 380}, "X"));
    modal->avatarImage = Weak<Image>(views::Picture("Avatar", frame, {220, 220}, {0, 180}));
    modal->joinText = Weak<Text>(views::Label("Text", frame, {800, 260}, {0, -100}, 30));
    modal->joinAllianceButton = Weak<Button>(
        views::MakeButton("Join", frame, {400, 110}, {0, -340}, views::TermKey{"JoinAlliance"}, 30));
    return root;
}

}  // namespace bluegray
