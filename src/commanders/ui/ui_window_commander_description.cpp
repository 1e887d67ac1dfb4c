/*
 * Shows one commander in a popup over the commanders screen, with texts, flag, rarity colours and
 * specializations filled at once and the portrait loaded in the background. Build creates the
 * widgets and keeps weak references to them, and RefreshPage fills them from AttachedCommander
 * each time OnShow runs. The portrait handle and generation_ tie RefreshPage, LoadPortrait and
 * ReleasePortrait together: a release makes any load still waiting out of date. The close button
 * leaves through GoBackToCommandersScren, which makes sure the commanders screen is there
 * afterwards.
 */
#include "commanders/ui/ui_window_commander_description.hpp"

#include <algorithm>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ports/commanders_windows.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commanders_screen_rules.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void OpenCommanderDescription(std::shared_ptr<Commander> cmd) {
    // Without a commander or a screen manager the call does nothing. The callback below captures
    // the shared pointer by value, so the commander stays alive until the callback is gone.
    if (!cmd || ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderDescription>(
        UIWindowCommanderDescription::kScreenName, false, screen_opener::StepText("Setup", cmd),
        [cmd](UIWindowCommanderDescription& description) { description.Setup(cmd); });
}

void UIWindowCommanderDescription::OnShow() {
    BaseScreen::OnShow();
    // Opened without a commander (by name), it shows the one the commanders screen has selected.
    if (!AttachedCommander) AttachedCommander = CommandersHandler::Instance().SelectedCommander;
    // This runs even when no commander was found; RefreshPage then returns at once and leaves the
    // widgets as they were.
    CommandersHandler::Instance().SetCommandersAsSeen();
    RefreshPage();
}

// Dropping the commander matters for the next showing: OnShow falls back to the selected commander
// only while AttachedCommander is empty.
void UIWindowCommanderDescription::OnHide() {
    ReleasePortrait();
    AttachedCommander.reset();
}

void UIWindowCommanderDescription::ReleasePortrait() {
    // Raising the number makes a LoadPortrait that is still waiting stop before it touches the
    // image. A load started at generation 3 finds 4 here after the release and ends. This happens
    // even when no handle is held, so calling it twice does no harm.
    ++generation_;
    if (portrait_) Addressables::Release(portrait_);
    portrait_.reset();
    lastLoadedCommanderFullSprite.clear();
}

void UIWindowCommanderDescription::RefreshPage() {
    if (!AttachedCommander) return;
    const Commander& commander = *AttachedCommander;
    const ItemRarity rarity = commander.staticData.CommanderRarity;
    views::SetText(commanderRarityLabel, commanders_screen::RarityText(rarity));
    // The name goes into a label that reads rich text, so it is escaped; markup characters in it
    // would otherwise be taken as tags.
    views::SetText(commanderNameLabel, Utils::EscapeRichText(commander.Name()));
    views::SetText(commanderCountryLabel, commander.CountryName());
    if (Image* flag = commanderCountryFlag.Get()) {
        const SpritePtr sprite = commander.CountryFlagSprite();
        // A missing flag sprite clears the name, so the flag of the commander shown before does
        // not stay.
        flag->spriteName = sprite ? sprite->name : std::string();
    }

    // One portrait at a time: the last one goes back before the next one loads.
    ReleasePortrait();
    // Must follow ReleasePortrait, which clears this path; set earlier, it would be empty when the
    // load below uses it.
    lastLoadedCommanderFullSprite = commander.LargeImagePath();
    if (Image* image = commanderFullmage.Get()) {
        views::Show(loadingCircle, true);
        // Full transparency hides the previous commander's picture while the new one loads;
        // LoadPortrait sets it back to 1 once the sprite is there.
        image->color.a = 0;
        portrait_ = Addressables::Instance().LoadAssetAsync<Sprite>(lastLoadedCommanderFullSprite);
        // The routine gets the generation as it stands after the release above, so its copy
        // matches until the next refresh or hide.
        StartRoutine(LoadPortrait(portrait_, generation_));
    }

    views::SetText(commanderDescriptionLabel, commander.Description());
    if (Image* band = commanderRarityColorImage.Get())
        band->color = TroopsAndCommandersCommonData::Instance().GetBackgroundColorForRarity(rarity);
    // Each glow is paired with the numeric value of its rarity. Value 2 shows the rare glow and
    // hides the other three; a value outside 1 to 4 hides all four.
    const std::pair<Weak<SceneObject>*, std::int32_t> glows[] = {{&commanderRarityGlowCommon, 1},
                                                                 {&commanderRarityGlowRare, 2},
                                                                 {&commanderRarityGlowEpic, 3},
                                                                 {&commanderRarityGlowLegendary, 4}};
    for (const auto& [glow, of] : glows) views::Show(*glow, static_cast<std::int32_t>(rarity) == of);
    if (CommanderSpecializationHelper* specializations = commanderSpecializationHelper.Get())
        specializations->Setup(commander);
}

Routine UIWindowCommanderDescription::LoadPortrait(AssetLoadHandle load, unsigned generation) {
    while (!load->IsDone()) co_await NextFrame{};
    // Checked before the result is read, because a changed generation means this handle has
    // already been released.
    if (generation != generation_) co_return;
    const SpritePtr sprite =
        load->Status() == AsyncOperationStatus::Succeeded ? load->Result<Sprite>() : nullptr;
    // Looked up again after the wait, since the image may have been destroyed in the meantime.
    Image* image = commanderFullmage.Get();
    if (image == nullptr) co_return;
    if (!sprite) {
        log::Error("[commanders] Failed to load image {}", load->Key());
        co_return;
    }
    views::Show(loadingCircle, false);
    image->spriteName = sprite->name;
    image->atlasName = sprite->texture;
    image->color.a = 1;
}

void UIWindowCommanderDescription::GoBackToCommandersScren() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    // The breadcrumbs are read before Hide changes the screens. This window is left out of the
    // search, so only another screen with the commanders screen's name counts as beneath.
    const auto crumbs = screens->Breadcrumbs();
    const bool beneath = std::any_of(crumbs.begin(), crumbs.end(), [this](const BaseScreen* screen) {
        return screen != this && screen->Object().Name() == commanders_screens::Commanders;
    });
    screens->Hide(this);
    // When the commanders screen was beneath, hiding this window is enough; otherwise, for
    // instance when the window was opened by name from elsewhere, it is opened now.
    if (!beneath) commanders_windows::OpenCommandersWindow(0, false, static_cast<ItemRarity>(99), nullptr);
}

SceneObject* UIWindowCommanderDescription::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.8f};
    auto* screen = root->AddComponent<UIWindowCommanderDescription>();
    screen->hideCurrent = false;  // over the commanders screen, which stays
    screen->layerPriority = LayerPriority::Popup;

    Image* panel = Picture("Body", root, {1000, 1760}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();

    // The rarity band, the name and the side across the top.
    Image* band = Picture("Rarity Color", body, {420, 60}, {0, 800});
    screen->commanderRarityColorImage = Weak<Image>(band);
    Text* rarity = Label("Rarity", body, {400, 56}, {0, 800}, 30, Color{0, 0, 0, 1});
    rarity->alignment = Text::Alignment::Center;
    screen->commanderRarityLabel = Weak<Text>(rarity);
    Text* name = Label("Name", body, {900, 80}, {0, 710}, 48);
    name->alignment = Text::Alignment::Center;
    screen->commanderNameLabel = Weak<Text>(name);
    Image* flag = Picture("Flag", body, {60, 60}, {-230, 630});
    // The atlas is fixed here because RefreshPage changes only the flag's sprite name; the
    // portrait gets both its name and its atlas from the loaded sprite.
    flag->atlasName = "GameAtlas";
    screen->commanderCountryFlag = Weak<Image>(flag);
    Text* country = Label("Country", body, {400, 56}, {20, 630}, 30);
    country->alignment = Text::Alignment::Left;
    screen->commanderCountryLabel = Weak<Text>(country);

    // The portrait with its glows and loading circle.
    SceneObject* portrait = MakeRect("Portrait", body, {640, 760}, {0, 190});
    // Matched by index with glowNames, so both arrays must keep the same order.
    Weak<SceneObject>* glows[] = {&screen->commanderRarityGlowCommon, &screen->commanderRarityGlowRare,
                                  &screen->commanderRarityGlowEpic, &screen->commanderRarityGlowLegendary};
    const char* glowNames[] = {"Glow Common", "Glow Rare", "Glow Epic", "Glow Legendary"};
    for (int i = 0; i < 4; ++i) {
        Image* glow = Picture(glowNames[i], portrait, {640, 760}, {}, "commander_glow");
        // Glows start hidden; RefreshPage turns on the one that fits the rarity.
        glow->Object().SetActive(false);
        *glows[i] = Weak<SceneObject>(&glow->Object());
    }
    screen->commanderFullmage = Weak<Image>(Picture("Picture", portrait, {640, 760}, {}));
    SceneObject* circle = MakeRect("Loading Circle", portrait, {120, 120}, {});
    Picture("Circle", circle, {120, 120}, {}, "loading_circle");
    circle->SetActive(false);
    screen->loadingCircle = Weak<SceneObject>(circle);

    // The description text, then the specializations, one row each.
    Text* description = Label("Description", body, {900, 200}, {0, -320}, 30);
    description->alignment = Text::Alignment::Center;
    screen->commanderDescriptionLabel = Weak<Text>(description);
    SceneObject* specializations = MakeRect("Specializations", body, {400, 240}, {0, -480});
    screen->commanderSpecializationHelper =
        Weak<CommanderSpecializationHelper>(specializations->AddComponent<CommanderSpecializationHelper>());

    Button* back = MakeButton("Close", body, {300, 110}, {0, -780}, TermKey{"Close"});
    screen->backButton = Weak<Button>(back);
    // The listener holds the screen weakly, so a click that arrives after the screen is destroyed
    // does nothing.
    Weak<UIWindowCommanderDescription> self(screen);
    back->onClick.AddListener([self] {
        if (UIWindowCommanderDescription* shown = self.Get()) shown->GoBackToCommandersScren();
    });
    return root;
}

}  // namespace bluegray
