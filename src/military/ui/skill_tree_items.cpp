/*
 * Builds the nodes of two research trees in code and forwards later changes to them. Both builders
 * work alike: a root object is made and switched off, gets a UITreeItemListing, then its child
 * pictures and labels are made and hung on the listing's weak fields, and the root is switched on
 * last. The caller gets the listing back as a plain Component and hands it to the setters, which
 * cast it down again. Building alone gives a node its identity and its layout; the setters pass
 * the display mode or the report's values on to the listing.
 */
#include "military/ui/skill_tree_items.hpp"

#include <string>

#include <fmt/format.h>

#include "foundation/text/rich_text.hpp"
#include "military/ui/ui_tree_item_listing.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

// The alliance research's title term, or its type's name when the term has no text.
std::string AllianceResearchTitle(std::int32_t type) {
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(type);
    // The entry can be missing, be present with a null pointer, or give an empty title; the three
    // cases all end in the type's name.
    std::string title = found != definitions.end() && found->second ? found->second->GetResearchTitle() : "";
    return title.empty() ? std::string(AllianceResearchTypeName(type)) : title;
}

}  // namespace

Component* SkillTreeItems::BuildCommanderSkillItem(SceneObject& parent, std::int32_t skill, Vector2 at,
                                                   Vector2 size, float connector) {
    using namespace views;
    SceneObject* object = MakeRect(fmt::format("Skill {}", skill), &parent, size, at);
    object->SetActive(false);  // wired before it is shown
    auto* node = object->AddComponent<UITreeItemListing>();
    node->HeroSkillType = skill;
    // A connector of 0 or less makes no line, and _connectorsRoot then stays unset. Positions
    // count from centres, so the holder sits on the node's top edge and the line is raised by half
    // its length to grow upwards from there: with a height of 300 and a connector of 80, the
    // holder is at 150 and the line runs from 150 to 230.
    if (connector > 0) {
        SceneObject* connectors = MakeRect("Connectors", object, {0, 0}, {0, size.y / 2});
        SceneObject* line = MakeRect("Connector", connectors, {12, connector}, {0, connector / 2});
        line->AddComponent<Image>()->spriteName = "research_connector";
        // The lit line is a child of the plain one with the same size, so it covers it exactly. It
        // is added after it and reached through the connectors' root, as the node keeps no pointer
        // of its own to it.
        SceneObject* lit = MakeRect("Highlighted", line, {12, connector});
        lit->AddComponent<Image>()->spriteName = "research_connector_active";
        node->_connectorsRoot = Weak<SceneObject>(connectors);
    }
    Image* background = object->AddComponent<Image>();
    background->spriteName = "research_node_background";
    auto* button = object->AddComponent<Button>();
    // The button needs a graphic to act on, so the background is made first and shared with it.
    button->targetGraphic = Weak<Graphic>(background);
    node->_button = Weak<Button>(button);
    const float width = size.x - 20;
    node->_icon = Weak<Image>(Picture("Icon", object, {140, 140}, {0, 50}));
    SceneObject* titleHolder = MakeRect("Title Holder", object, {width, 50}, {});
    node->_title = Weak<Text>(Label("Title", titleHolder, {width, 50}, {0, -60}, 24));
    node->_progressText = Weak<Text>(Label("Progress", object, {width, 36}, {0, -100}, 24));
    SceneObject* track = MakeRect("Progress Bar", object, {width - 30, 16}, {0, -128});
    track->AddComponent<Image>()->spriteName = "research_progress_track";
    Image* fill = Picture("Fill", track, {width - 30, 16}, {}, "research_progress_fill");
    // The filled type lets the listing show progress by how much of the picture is drawn, with the
    // rect keeping its full width over the track.
    fill->type = Image::Type::Filled;
    node->_slider = Weak<Image>(fill);
    SceneObject* locked = &Picture("Locked", object, {56, 56}, {-100, 110}, "research_locked")->Object();
    // The lock starts hidden, so a node that has been built but not yet given a state does not
    // look locked.
    locked->SetActive(false);
    node->_statusLocked = Weak<SceneObject>(locked);
    object->SetActive(true);
    return node;
}

Component* SkillTreeItems::BuildAllianceResearchItem(SceneObject& parent, std::int32_t type, Vector2 at,
                                                     Vector2 size) {
    using namespace views;
    SceneObject* object = MakeRect(fmt::format("Alliance Research {}", type), &parent, size, at);
    object->SetActive(false);  // wired before it is shown
    auto* node = object->AddComponent<UITreeItemListing>();
    node->AllianceResearchType = type;
    Image* background = object->AddComponent<Image>();
    background->spriteName = "research_node_background";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    node->_button = Weak<Button>(button);
    // From the top: the marks in the corners beside the icon, the title (two lines), the level and
    // its bar.
    const float width = size.x - 20;
    // Rows are placed down from the top edge, so a taller node keeps them where they are and gains
    // room at the bottom. Measured from the top, the icon covers 10 to 90, the title 92 to 148,
    // the level 150 to 178 and the bar 182 to 194; a node lower than that lets the bar stick out.
    const float top = size.y / 2;
    node->_icon = Weak<Image>(Picture("Icon", object, {80, 80}, {0, top - 50}));
    SceneObject* titleHolder = MakeRect("Title Holder", object, {width, 56}, {});
    Text* title = Label("Title", titleHolder, {width, 56}, {0, top - 120}, 20);
    // Escaped because the label reads rich text: markup characters in a title must show as
    // characters and not change the style.
    title->text = Utils::EscapeRichText(AllianceResearchTitle(type));
    node->_title = Weak<Text>(title);
    node->_progressText = Weak<Text>(Label("Progress", object, {width, 28}, {0, top - 164}, 20));
    SceneObject* track = MakeRect("Progress Bar", object, {width - 30, 12}, {0, top - 188});
    track->AddComponent<Image>()->spriteName = "research_progress_track";
    Image* fill = Picture("Fill", track, {width - 30, 12}, {}, "research_progress_fill");
    fill->type = Image::Type::Filled;
    node->_slider = Weak<Image>(fill);
    // Makes a corner mark that starts hidden and returns the weak reference for the listing, which
    // decides later what to show.
    const auto mark = [object](const char* name, Vector2 where, const char* sprite) {
        SceneObject* made = &Picture(name, object, {44, 44}, where, sprite)->Object();
        made->SetActive(false);
        return Weak<SceneObject>(made);
    };
    // A mark is 44 wide, so its centre lies 22 plus a margin of 5 in from the edge. With a width
    // of 300, side is 123 and the right mark covers 101 to 145 of a half width of 150.
    const float side = size.x / 2 - 27;
    node->_statusLocked = mark("Locked", {-side, top - 30}, "research_locked");
    node->_recommendedItem = mark("Recommended", {-side + 50, top - 30}, "research_recommended");
    // This mark and the next share one place in the right corner, so they are meant to be shown
    // one at a time.
    node->_statusInProgress = mark("In Progress", {side, top - 30}, "research_in_progress");
    node->_statusNew = mark("New", {side, top - 30}, "research_new");
    SceneObject* dotObject = MakeRect("Chances", object, {40, 40}, {side - 50, top - 30});
    dotObject->AddComponent<Canvas>();
    dotObject->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = dotObject->AddComponent<UIComponentRedDot>();
    // The red dot works on its own object's rect and canvas, so the canvas has to be added before
    // these lookups.
    dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
    Text* count = Label("Count", dotObject, {40, 40}, {}, 20);
    count->alignment = Text::Alignment::Center;
    dot->_label = Weak<Text>(count);
    node->_notificationCount = Weak<UIComponentRedDot>(dot);
    object->SetActive(true);
    return node;
}

void SkillTreeItems::SetAsAllianceResearchItem(Component& item) {
    // The port hands over a plain Component. One that is not a UITreeItemListing is ignored
    // without a message, here and in the setters below.
    if (auto* node = dynamic_cast<UITreeItemListing*>(&item)) node->SetAsAllianceResearchItem();
}

void SkillTreeItems::SetAsAllianceExpertiseItem(Component& item) {
    if (auto* node = dynamic_cast<UITreeItemListing*>(&item)) node->SetAsAllianceExpertiseItem();
}

void SkillTreeItems::SetReportDisplay(Component& item, const std::string& name, const std::string& sprite,
                                      std::int32_t level, std::int32_t maxLevel) {
    if (auto* node = dynamic_cast<UITreeItemListing*>(&item))
        node->SetReportDisplay(name, sprite, level, maxLevel);
}

void SkillTreeItems::SetAsCommanderSkillPointItem(Component& item, bool isPreset, std::int32_t presetSlot) {
    if (auto* node = dynamic_cast<UITreeItemListing*>(&item))
        node->SetAsCommanderSkillPointItem(isPreset, presetSlot);
}

}  // namespace bluegray::military
