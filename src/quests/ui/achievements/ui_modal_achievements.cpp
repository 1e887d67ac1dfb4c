/*
 * Builds the achievements modal and switches it between its screens: default, category details and
 * wall. Open starts a routine that loads the screen, waits for the modal to register itself, and
 * then calls Set with the guest flag, screen and profile. Set first has EnableSections record the
 * screen and activate the matching parts, and then fills them with data. That order matters,
 * because filling and the parts' own enabling depend on the current screen. Build wires all parts
 * together and holds the table saying which part belongs to which screen.
 */
#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_modal_shared.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIModalAchievements::Awake() {
    BaseScreen::Awake();
    // The first modal to register stays the one that Find returns; a second instance does not
    // replace it.
    if (!ServiceLocator::Has<UIModalAchievements>()) ServiceLocator::Register<UIModalAchievements>(this);
    Weak<UIModalAchievements> self(this);
    if (ScaleButton* back = _backButton.Get())
        back->onClick.AddListener([self] {
            if (auto* modal = self.Get()) {
                // The sections are switched before they are filled, because SetBackground picks
                // the header picture from the screen that EnableSections records.
                modal->EnableSections(AchievementsScreen::Default);
                modal->SetDefaultScreen();
            }
        });
}

void UIModalAchievements::OnDestroy() {
    // Checks for identity as well as presence, so that destroying an instance which never got
    // registered does not remove the one that did.
    if (ServiceLocator::Has<UIModalAchievements>() && ServiceLocator::Get<UIModalAchievements>() == this)
        ServiceLocator::Unregister<UIModalAchievements>();
    BaseScreen::OnDestroy();
}

UIModalAchievements* UIModalAchievements::Find() {
    return ServiceLocator::Has<UIModalAchievements>() ? ServiceLocator::Get<UIModalAchievements>() : nullptr;
}

// A guest gets the default screen whatever screen was asked for, and without a profile the parts
// are shown but not filled. For the player, the details screen is only switched on here, since its
// content needs a category and comes from SetDefaultDetailsScreen.
void UIModalAchievements::Set(bool isGuest, ScreenTypeSection screen,
                              std::shared_ptr<PlayerProfile> playerProfile) {
    // Must be stored first, because EnableSections uses it to refuse the wall and to decide which
    // parts show.
    IsGuest = isGuest;
    if (isGuest) {
        EnableSections(AchievementsScreen::Default);
        if (playerProfile) SetDefaultScreenForGuest(*playerProfile);
        return;
    }
    EnableSections(screen);
    if (screen == AchievementsScreen::Wall) {
        SetAchievementWallScreen();
    } else if (screen == AchievementsScreen::Default) {
        SetDefaultScreen();
    }
}

void UIModalAchievements::EnableSections(ScreenTypeSection section) {
    // A guest asking for the wall changes nothing: the current screen, the title and the active
    // parts stay as they were.
    if (section == AchievementsScreen::Wall && IsGuest) return;
    // Recorded before any object is activated, because parts such as the list choose their
    // behaviour by the current screen as they are enabled.
    CurrentActiveScreenTypeSection = section;
    views::SetText(_screenTitle,
                   texts::Term(section == AchievementsScreen::Wall ? "AchievementsWall" : "Achievements"));
    // Everything goes off first, even parts that the new screen also uses. The list, for one,
    // appears on both the wall and the details screen, and needs to be disabled and enabled again
    // to swap its event subscription.
    for (const auto& [key, entry] : _achievementsScreenSection)
        for (const auto& object : entry.ScreenContent)
            if (SceneObject* o = object.Get()) o->SetActive(false);
    for (const auto& [key, entry] : _achievementsScreenSection) {
        const bool active = achievements::SectionActive(entry.content, section, IsGuest);
        for (const auto& object : entry.ScreenContent)
            if (SceneObject* o = object.Get()) o->SetActive(active);
    }
    ShowBackButton();
}

void UIModalAchievements::SetDefaultScreen() {
    if (UIAchievementsMilestonesSection* strip = MilestonesSection.Get())
        strip->Set(AchievementCategory::None);
    if (UIAchievementsBigCategorySection* tiles = BigCategorySection.Get()) tiles->Set();
    SetBackground();
}

// Fills only the favourite slots and the tiles from the profile; the milestone strip is not
// touched for a guest.
void UIModalAchievements::SetDefaultScreenForGuest(const PlayerProfile& playerProfile) {
    if (UIAchievementsSelectorSection* slots = SelectorSection.Get()) slots->SetForGuest(playerProfile);
    if (UIAchievementsBigCategorySection* tiles = BigCategorySection.Get()) tiles->SetForGuest(playerProfile);
    SetBackground();
}

// Does not switch the sections itself, so the caller has to move to the details screen beforehand;
// the list would otherwise pick its row type for the wrong screen. For a category missing from the
// data, the header and list are not set.
void UIModalAchievements::SetDefaultDetailsScreen(AchievementCategory category) {
    CurrentActiveCategory = category;
    if (UIAchievementsMilestonesSection* strip = MilestonesSection.Get()) strip->Set(category);
    const auto& data = achievements::ModalAchievements();
    if (AchievementCategoryData* categoryData = data ? data->FindCategory(category) : nullptr) {
        if (auto* header = CategoryDescriptionSection.Get()) header->Set(*categoryData);
        if (auto* list = AchievementsListSection.Get()) list->Set(*categoryData);
    }
    SetBackground();
}

// The list is not filled here. The tab section does that when it is enabled, by selecting its
// default tab.
void UIModalAchievements::SetAchievementWallScreen() {
    if (UIAchievementsSelectorSection* slots = SelectorSection.Get()) slots->Set();
    SetBackground();
}

void UIModalAchievements::ShowBackButton() {
    views::Show(_backButton,
                !IsGuest && CurrentActiveScreenTypeSection == AchievementsScreen::DefaultDetails);
}

void UIModalAchievements::SetBackground() {
    if (Image* header = _headerBackground.Get())
        header->spriteName = CurrentActiveScreenTypeSection == AchievementsScreen::Wall
                                 ? "achievement_background_wall"
                                 : "achievement_background_default";
}

// Creates the whole object tree and returns its root switched off. Parts are linked by weak
// handles, so the tree owns the objects and the sections merely refer to them.
SceneObject* UIModalAchievements::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    // Switched off before the modal is added. Awake of the modal hooks up _backButton, and Awake
    // of the tab section goes through _tabCategories, so both fields must be filled by the time
    // those methods run.
    root->SetActive(false);
    auto* modal = root->AddComponent<UIModalAchievements>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    Stretched("Background", root)->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* body = MakeRect("Body", root, {1020, 1760});
    body->AddComponent<Image>()->spriteName = "popup_background";
    body->GetComponent<Image>()->color = Color{0.16f, 0.18f, 0.26f, 1};

    SceneObject* header = MakeRect("Header", body, {1000, 140}, {0, 800});
    modal->_headerBackground =
        Weak<Image>(Picture("Art", header, {1000, 140}, {}, "achievement_background_default"));
    Text* title = Label("Title", header, {640, 70}, {0, 0}, 42);
    title->alignment = Text::Alignment::Center;
    modal->_screenTitle = Weak<Text>(title);
    modal->_backButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Back", header, {100, 100}, {-430, 0}, "<"));
    Button* close = MakeButton<ScaleButton>("Close", header, {100, 100}, {430, 0}, "X");
    Weak<UIModalAchievements> self(modal);
    close->onClick.AddListener([self] {
        auto* live = self.Get();
        // The screen manager is read at the time of the click, not while building, so it may be
        // assigned after Build returns.
        if (ScreenManager* screens = live ? live->screenManager.Get() : nullptr) screens->Hide();
    });
    // One tooltip style serves the whole modal: the milestone section receives it and passes it on
    // to each chest it builds.
    SceneObject* style =
        BuildRewardsTooltipStyle(*root, TooltipTriggerItemsListingHelper::TooltipTypes::Achievements);

    // The favourite slots.
    SceneObject* slots = MakeRect("Favourites", body, {1000, 200}, {0, 600});
    auto* selector = slots->AddComponent<UIAchievementsSelectorSection>();
    for (int i = 0; i < achievements::kFavouriteSlots; ++i) {
        // Slots stand 260 apart starting at -260, so the first three lie at -260, 0 and 260. More
        // than three would need a new starting offset to stay centred.
        UIAchievementItem* item = UIAchievementItem::Build(
            *slots, "Slot " + std::to_string(i + 1), {-260.0f + 260.0f * static_cast<float>(i), 0}, 160);
        // Counts from 1 to match the slot numbers in the stored favourites. The order of the
        // vector has to agree with it, because the selector section derives the slot from the
        // index.
        item->SlotNumber = i + 1;
        selector->_achievementsSelected.emplace_back(item);
    }
    modal->SelectorSection = Weak<UIAchievementsSelectorSection>(selector);

    // The milestone strip.
    SceneObject* strip = MakeRect("Milestones", body, {1000, 300}, {0, 560});
    auto* milestones = strip->AddComponent<UIAchievementsMilestonesSection>();
    Text* points = Label("Points", strip, {960, 50}, {0, 120}, 30);
    points->richText = true;
    milestones->_milestonePointsText = Weak<Text>(points);
    // The helper makes a vertical scroll, so the two axis flags are swapped afterwards to let the
    // strip move sideways. The content width given below is just a start, since laying out the
    // chests replaces it.
    ScrollRect* chests = MakeVerticalScroll("Chests", strip, {960, 230}, {0, -25}, 960);
    chests->vertical = false;
    chests->horizontal = true;
    if (RectTransform* content = chests->content.Get()) content->sizeDelta = {960, 220};
    milestones->_milestonesScrollRect = Weak<ScrollRect>(chests);
    milestones->_milestonesEnsureVisible =
        Weak<ScrollRectEnsureVisible>(chests->Object().AddComponent<ScrollRectEnsureVisible>());
    // The chests become direct children of the scroll's content, which is why LayOutRow can later
    // place them by walking that content. Without content the holder is empty and AddChests builds
    // nothing.
    milestones->_milestonesHolder =
        Weak<SceneObject>(chests->content.Get() ? &chests->content.Get()->Object() : nullptr);
    milestones->_tooltipStyle = Weak<SceneObject>(style);
    modal->MilestonesSection = Weak<UIAchievementsMilestonesSection>(milestones);

    // The category tiles.
    SceneObject* tiles = MakeRect("Categories", body, {1000, 1000}, {0, -80});
    auto* big = tiles->AddComponent<UIAchievementsBigCategorySection>();
    big->_categoriesHolder = Weak<SceneObject>(tiles);
    modal->BigCategorySection = Weak<UIAchievementsBigCategorySection>(big);

    // The wall's tabs, in a horizontal strip.
    SceneObject* tabs = MakeRect("Tabs", body, {achievements::kTabStripWidth, 200}, {0, 370});
    // The group belongs to the strip's root and each tab's toggle joins it below, which makes the
    // tabs exclusive: turning one on turns the other off.
    tabs->AddComponent<ToggleGroup>();
    auto* tabSection = tabs->AddComponent<UIAchievementsTabCategorySection>();
    tabSection->_toggleGroup = Weak<ToggleGroup>(tabs->GetComponent<ToggleGroup>());
    ScrollRect* tabStrip = MakeVerticalScroll("Strip", tabs, {achievements::kTabStripWidth, 200}, {},
                                              achievements::kTabStripWidth);
    tabStrip->vertical = false;
    tabStrip->horizontal = true;
    RectTransform* tabContent = tabStrip->content.Get();
    tabContent->sizeDelta = {achievements::kTabStripWidth, 200};
    tabSection->_tabCategoryScrollRect = Weak<ScrollRect>(tabStrip);
    // Tabs are paired with the categories by their order here. They all start at the same spot,
    // and LayOutRow spreads out the active ones a frame after the strip is enabled.
    for (int i = 0; i < 4; ++i) {
        UIAchievementTabCategory* tab = UIAchievementTabCategory::Build(tabContent->Object(), 0);
        if (auto* rect = tab->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
        if (auto* rect = tab->Object().GetComponent<RectTransform>())
            rect->sizeDelta = {achievements::kTabWidth, 190};
        if (Toggle* toggle = tab->Toogle()) toggle->SetGroup(tabs->GetComponent<ToggleGroup>());
        views::NameUniquely(tab->Object(), "Tab " + std::to_string(i + 1));
        tabSection->_tabCategories.emplace_back(tab);
    }
    modal->AchievementsTabCategorySection = Weak<UIAchievementsTabCategorySection>(tabSection);

    // The details header.
    SceneObject* description = MakeRect("Description", body, {1000, 240}, {0, 280});
    auto* descriptionSection = description->AddComponent<UIAchievementsCategoryDescriptionSection>();
    descriptionSection->_bigVerticalCategory =
        Weak<UIAchievementBigCategory>(UIAchievementBigCategory::Build(*description, "Category", 0));
    modal->CategoryDescriptionSection = Weak<UIAchievementsCategoryDescriptionSection>(descriptionSection);

    // The list: below the header on the details screen, below the tabs on the wall.
    SceneObject* listArea = MakeRect("List", body, {1000, 1000}, {0, -360});
    auto* listSection = listArea->AddComponent<UIAchievementsListSection>();
    ScrollRect* scroll = MakeVerticalScroll("Scroll", listArea, {960, 1000}, {}, 940);
    auto* recycling = scroll->Object().AddComponent<RecyclingList>();
    // The recycling list works on the scroll's own content, and its viewport height repeats the
    // 1000 given to the scroll above, so the two need to change together.
    recycling->content = scroll->content;
    recycling->viewportHeight = 1000;
    listSection->_list = Weak<RecyclingList>(recycling);
    modal->AchievementsListSection = Weak<UIAchievementsListSection>(listSection);

    using achievements::AchievementsScreenContent;
    // Turns a short list of screen and guest-only pairs into the entries that SectionActive tests,
    // so that each row of the table below stays readable.
    const auto on = [](std::initializer_list<std::pair<AchievementsScreen, bool>> screens) {
        std::vector<achievements::ScreenTypeSectionContent> contents;
        for (const auto& [screen, guestOnly] : screens) contents.push_back({screen, guestOnly});
        return contents;
    };
    // EnableSections goes by this table alone, so a part without a row here would never be
    // switched on or off by it. The favourite slots are listed for the default screen as
    // guest-only, while on the wall they are not. A part used on several screens, like the list,
    // has one row naming them all.
    modal->_achievementsScreenSection = {
        {UIModalAchievements::Section::ChosenAchievementsSection,
         {AchievementsScreenContent{
              true, on({{AchievementsScreen::Wall, false}, {AchievementsScreen::Default, true}})},
          {Weak<SceneObject>(slots)}}},
        {UIModalAchievements::Section::MilestonesSection,
         {AchievementsScreenContent{
              false, on({{AchievementsScreen::Default, false}, {AchievementsScreen::DefaultDetails, false}})},
          {Weak<SceneObject>(strip)}}},
        {UIModalAchievements::Section::BigCategorySection,
         {AchievementsScreenContent{true, on({{AchievementsScreen::Default, false}})},
          {Weak<SceneObject>(tiles)}}},
        {UIModalAchievements::Section::SmallCategorySection,
         {AchievementsScreenContent{false, on({{AchievementsScreen::Wall, false}})},
          {Weak<SceneObject>(tabs)}}},
        {UIModalAchievements::Section::CategoryDescriptionSection,
         {AchievementsScreenContent{false, on({{AchievementsScreen::DefaultDetails, false}})},
          {Weak<SceneObject>(description)}}},
        {UIModalAchievements::Section::AchievementsListSection,
         {AchievementsScreenContent{
              false, on({{AchievementsScreen::DefaultDetails, false}, {AchievementsScreen::Wall, false}})},
          {Weak<SceneObject>(listArea)}}},
    };
    // All parts start switched off, so that they are first enabled through EnableSections, after
    // the screen is known. A new part belongs in this list as well as in the table.
    for (SceneObject* part : {slots, strip, tiles, tabs, description, listArea}) part->SetActive(false);
    return root;
}

// ---- the opener

namespace achievements {

// Spaces the active children evenly and resizes the content to hold them, changing x values only.
// With a pitch of 200 and a minimum of 900, four children need 800, so the width stays 900 and
// they stand at -350, -150, 50 and 250. Inactive children are skipped, so hidden tabs leave no
// gap.
void LayOutRow(RectTransform& content, float pitch, float minWidth) {
    std::vector<RectTransform*> row;
    for (SceneObject* child : content.Object().Children())
        if (child != nullptr && child->ActiveSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) row.push_back(rect);
    const float width = std::max(minWidth, pitch * static_cast<float>(row.size()));
    content.sizeDelta.x = width;
    float x = -width / 2 + pitch / 2;
    for (RectTransform* rect : row) {
        rect->anchoredPosition.x = x;
        x += pitch;
    }
}

namespace {

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references to the caller's arguments could be dangling.
Routine IOpenAchievements(bool guest, AchievementsScreen screen, std::shared_ptr<PlayerProfile> profile,
                          std::string metric, JsonObject metricParameters) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) {
        log::Warn("[quests] no screen manager to open the achievements on");
        co_return;
    }
    // The modal is made during this wait, so looking for it earlier could find nothing.
    co_await screens->LoadAndShowScreen<BaseScreen>(UIModalAchievements::kScreenName, false);
    UIModalAchievements* modal = nullptr;
    // The modal registers as it is made, so this ends at once; the bound only ends the wait (logged)
    // when the screen could not be made, instead of waiting on the controller for ever.
    for (int frame = 0;
         frame < achievements::kModalWaitFrames && (modal = UIModalAchievements::Find()) == nullptr; ++frame)
        co_await NextFrame{};
    if (modal == nullptr) {
        log::Error("[quests] the achievements modal did not register itself");
        co_return;
    }
    // Sent only once the modal has been found, so a failed opening is not counted. An empty name
    // means that no metric is wanted.
    if (!metric.empty()) Metric(metric, std::move(metricParameters));
    // Comes last because filling the sections needs the loaded modal, and because the profile is
    // moved away here.
    modal->Set(guest, screen, std::move(profile));
}

}  // namespace

// Returns without waiting for the screen, so callers cannot assume that the modal exists
// afterwards. The metric name is copied into the routine, and the reference need only hold during
// this call.
void Open(bool guest, AchievementsScreen screen, std::shared_ptr<PlayerProfile> profile,
          const std::string& metric, JsonObject metricParameters) {
    Start(IOpenAchievements(guest, screen, std::move(profile), metric, std::move(metricParameters)),
          "opening the achievements");
}

}  // namespace achievements

}  // namespace bluegray
