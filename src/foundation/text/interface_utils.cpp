/*
 * Builds the reward toast, plays the press animation, walks and edits the scene tree, and turns
 * colours, building levels and avatar ids into texts, colours, badge numbers and sprite names. The
 * functions keep no state of their own; palette, catalogue, toast and shutdown answers are asked
 * of InterfaceContext at the moment of the call. Both colour parsers read through Channel, Byte
 * and HexDigit, the id comparers through IdOf, and the whole-tree calls of Extensions through
 * Collect. The reward helpers report bad input by throwing, which ShowRewardsInNotification turns
 * into a logged false.
 */
#include "foundation/text/interface_utils.hpp"

#include <cstdio>
#include <stdexcept>

#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "foundation/text/interface_context.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Either digit may lie past the end and then counts as 0, so callers need no length check: "A7"
// gives 10 * 16 + 7 = 167, and a lone "F" gives 240.
int Byte(std::string_view hex, std::size_t at) {
    const int high = at < hex.size() ? HexDigit(hex[at]) : 0;
    const int low = at + 1 < hex.size() ? HexDigit(hex[at + 1]) : 0;
    return high * 16 + low;
}

float Channel(std::string_view hex, std::size_t at) {
    return static_cast<float>(Byte(hex, at)) / 255.0f;
}

int IdOf(const SceneObject& object) {
    // Whole numbers only, as the sorted rows are named by their ids.
    const std::string& name = object.Name();
    std::size_t used = 0;
    const long long value = std::stoll(name, &used);
    // std::stoll stops at the first character it can't use, so "12a" yields 12 with used at 2;
    // comparing with the full length rejects such names.
    if (used != name.size()) throw std::invalid_argument("not a number: " + name);
    if (value < INT32_MIN || value > INT32_MAX) throw std::out_of_range("id out of range: " + name);
    return static_cast<int>(value);
}

// Runs func on an object before reading that object's children, then recurses, so the call depth
// equals the depth of the tree.
void Collect(SceneObject& root, const std::function<void(SceneObject&)>& func) {
    func(root);
    for (SceneObject* child : root.Children()) Collect(*child, func);
}

// Ids may arrive as text or as numbers: 12 and "12" both become "12". A missing node or another
// kind, such as a boolean, gives an empty id, which is then looked up like the rest.
std::string IdText(const JsonNode* node) {
    if (node == nullptr) return {};
    if (node->is_string()) return std::string(node->get_string());
    if (node->is_int64()) return std::to_string(node->get_int64());
    if (node->is_uint64()) return std::to_string(node->get_uint64());
    if (node->is_double()) return boost::json::serialize(*node);
    return {};
}

// Accepts whole numbers and texts made up of one. A fraction type is refused even for 5.0, and so
// are "12abc" and an unsigned value above INT64_MAX, which would turn negative in the cast.
std::int64_t Amount(const JsonNode* node) {
    if (node != nullptr) {
        if (node->is_int64()) return node->get_int64();
        if (node->is_uint64() && node->get_uint64() <= static_cast<std::uint64_t>(INT64_MAX)) {
            return static_cast<std::int64_t>(node->get_uint64());
        }
        if (node->is_string()) {
            const std::string text(node->get_string());
            std::size_t used = 0;
            const long long value = std::stoll(text, &used);  // throws for a text without a number
            if (used == text.size()) return value;
        }
    }
    throw std::invalid_argument("the reward amount is not a whole number");
}

}  // namespace

namespace Utils {

bool ShowRewardsInNotification(const JsonArray& items) {
    // Lines are gathered in full before anything is shown, so one bad entry means no toast at all,
    // not a partial one. An empty array still shows a toast, without lines.
    RewardLines lines;
    try {
        for (const JsonNode& entry : items) {
            const std::string id = IdText(DictionaryExtensions::GetValue(entry, "id"));
            std::optional<RewardItemInfo> item = InterfaceContext::FindItem(id);
            if (!item) throw std::invalid_argument("no item with id \"" + id + "\"");
            const std::int64_t amount = Amount(DictionaryExtensions::GetValue(entry, "amount"));
            // A gold item shows as a new gold item of its own quantity: same title and icon here.
            std::string title = item->title;
            // A resource keeps only the first word of its title, "Wood pack" becoming "Wood";
            // without a blank, find gives npos and the title stays whole.
            if (item->isResource) title = title.substr(0, title.find(' '));
            // A resource shows its amount even when it is 1, while other items show it only from 2
            // up: "1 x Wood", but plain "Sword" for one sword.
            const std::string line =
                amount > 1 || item->isResource ? FormatNumber(amount) + " x " + title : title;
            lines.emplace_back(item->iconName, line);
        }
    } catch (const std::exception& e) {
        log::Error("ShowRewardsInNotification: {}", e.what());
        return false;
    }
    return InterfaceContext::ShowRewardsToast(Localization::Instance().Get("Rewards"), lines, "_empty");
}

void OpenItemsStoreExternal() {
    if (!InterfaceContext::OpenItemsStore())
        log::Warn("OpenItemsStoreExternal: no inventory window is installed");
}

void ScaleTarget(SceneObject& transformTarget) {
    // A part the canvas lays out is drawn at its rect transform's scale, which is the one to press.
    RectTransform* rect = transformTarget.GetComponent<WidgetTransform>() == nullptr
                              ? transformTarget.GetComponent<RectTransform>()
                              : nullptr;
    if (rect != nullptr) {
        // The tween may finish after the object is gone, so the callback holds a weak reference
        // and looks it up again before scaling back.
        Scale(*rect, Vector3{0.95f, 1, 1}, 0.1f)->OnComplete([back = Weak<RectTransform>(rect)] {
            if (RectTransform* r = back.Get()) Scale(*r, Vector3::One(), 0.1f);
        });
        return;
    }
    // Handed to the routine as a parameter, not a capture: a coroutine copies its parameters into
    // its own frame, while captures stay in the lambda object, which is gone by the time the wait
    // ends.
    Weak<SceneObject> target(&transformTarget);
    TweenScale(transformTarget, {0.95f, 1, 1}, 0.1f);
    // The way back starts when the first tween ends: a routine on the object waits it out.
    Engine::Current().StartRoutine(
        [](Weak<SceneObject> object) -> Routine {
            co_await WaitSeconds{0.1};
            if (SceneObject* o = object.Get()) TweenScale(*o, Vector3::One(), 0.1f);
        }(target),
        {.owner = &transformTarget, .stopOnDisable = true});
}

// The loop relies on DestroyImmediate taking the child out of the list before it returns; with a
// deferred destroy ChildCount would not fall and the loop would never end.
void ClearChildren(SceneObject& parentTransform) {
    if (InterfaceContext::IsShuttingDown()) return;
    // Destroyed at once, first child first, so the loop ends when none is left.
    while (parentTransform.ChildCount() > 0) DestroyImmediate(parentTransform.GetChild(0));
}

// Looks at direct children only, and at each child's own flag, whatever the state of the parent.
int CountActiveChild(const SceneObject& t) {
    int count = 0;
    for (const SceneObject* child : t.Children()) count += child->ActiveSelf() ? 1 : 0;
    return count;
}

SceneObject* GetTransform(std::string_view tfName, SceneObject& _parent) {
    if (_parent.Name() == tfName) return &_parent;
    for (SceneObject* child : _parent.Children()) {
        // A whole branch is searched before the next sibling, so among equal names a deep
        // descendant of the first child wins over a later direct child.
        if (SceneObject* found = GetTransform(tfName, *child)) return found;
    }
    return nullptr;
}

// Compares as numbers, so "9" comes before "10". The result is built from comparisons because x -
// y could overflow for ids far apart.
int SortById(const SceneObject& a, const SceneObject& b) {
    const int x = IdOf(a);
    const int y = IdOf(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int SortByIdReversed(const SceneObject& a, const SceneObject& b) {
    return SortById(b, a);
}

int SortByName(const SceneObject& o1, const SceneObject& o2) {
    return Localization::Instance().CurrentCulture().Compare(o1.Name(), o2.Name());
}

std::string ColorToHex(Color32 color) {
    // Six digits and the terminating zero; each channel is at most 255 and so fills exactly two
    // digits, as in 255, 165, 0 giving "FFA500".
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

// Takes digits from fixed offsets and does not drop a leading "#", unlike zolt's ToColor:
// "#FF8000" would be read as "#F", "F8", "00", that is 15, 248, 0.
Color HexToColor(std::string_view hex) {
    return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), 1.0f};
}

Color GetProjectColorByKey(std::string_view colorKey) {
    if (const std::optional<Color> color = InterfaceContext::ProjectColor(colorKey)) return *color;
    log::Error("Color key \"{}\" not found", colorKey);
    return Color::White();
}

// A shared avatar uses the prefix 3 whichever side asks: side 1 with a shared id 15 gets
// "3_avatar_15", side 2 with an unshared id 7 gets "2_avatar_7".
std::string GetAvatarIconName(int playerSide, int avatarId) {
    if (InterfaceContext::IsAvatarSharedBySides(avatarId)) return "3_avatar_" + std::to_string(avatarId);
    return std::to_string(playerSide) + "_avatar_" + std::to_string(avatarId);
}

// The order of the tests matters: the product rule comes after level 20, so levels up to 20 look
// alike in every product, and before the finer steps above it. Elsewhere 21 gives 6, 22 to 24 give
// 7, and 25 gives 8 for type 1 and 7 for other types.
int GetBuildingLevelIcon(int realLevel, int type) {
    if (realLevel < 5) return 1;
    if (realLevel < 10) return 2;
    if (realLevel < 15) return 3;
    if (realLevel < 20) return 4;
    if (realLevel == 20) return 5;
    if (InterfaceContext::IsBrvOrDsk()) return 6;
    if (realLevel == 21) return 6;
    if (realLevel == 25 && type == 1) return 8;
    if (realLevel <= 25) return 7;
    return 1;
}

std::vector<std::string> GetIconsContainingName(const std::vector<std::string>& atlasSprites,
                                                std::string_view name) {
    std::vector<std::string> found;
    for (const std::string& sprite : atlasSprites) {
        // The match is case-sensitive, and an empty name matches every sprite.
        if (sprite.find(name) != std::string::npos) found.push_back(sprite);
    }
    return found;
}

std::vector<SpritePtr> GetIconsContainingName(SpriteAtlasCacher& spriteAtlasCacher, std::string_view name) {
    std::vector<SpritePtr> found;
    const std::shared_ptr<SpriteAtlas>& atlas = spriteAtlasCacher.Atlas();
    if (!atlas) return found;
    spriteAtlasCacher.CacheAll();
    for (const SpritePtr& sprite : atlas->GetSprites()) {
        if (!sprite || sprite->name.find(name) == std::string::npos) continue;
        // The filter reads the atlas sprite's raw name, but the cache is asked with RemoveClone
        // applied; a sprite the cache doesn't return is left out.
        if (SpritePtr cached = spriteAtlasCacher.GetSprite(RemoveClone(sprite->name)))
            found.push_back(std::move(cached));
    }
    return found;
}

// The first argument of Set is the relative position across the parent, 0 for its left edge and 1
// for its right. With 10 and -10 the widget keeps a 10 pixel margin on both sides.
void StretchWidget(Widget& item, SceneObject& parentTransform, int leftAbsolute, int rightAbsolute) {
    item.leftAnchor.target = Weak<SceneObject>(&parentTransform);
    item.leftAnchor.Set(0, leftAbsolute);
    item.rightAnchor.target = Weak<SceneObject>(&parentTransform);
    item.rightAnchor.Set(1, rightAbsolute);
    item.ResetAnchors();
    item.UpdateAnchors();
}

void PrintCallStack(std::string_view caller) {
    // The engine's call stack is not readable headless; the text is dropped as it always was.
    const std::string text = std::string(caller) + " ";
    (void)text;
}

}  // namespace Utils

namespace Extensions {

void SetLayerToHierarchy(SceneObject* _obj, int _layer) {
    if (_obj == nullptr) return;
    Collect(*_obj, [_layer](SceneObject& object) { object.SetLayer(_layer); });
}

std::string GetFullPath(const SceneObject* _obj) {
    return _obj != nullptr ? _obj->Path() : std::string();
}

void ExecuteForAllChildren(SceneObject& root, const std::function<void(SceneObject&)>& func) {
    Collect(root, func);
}

}  // namespace Extensions

namespace zolt::StringExtensions {

Color ToColor(std::string_view color) {
    std::string digits(color);
    if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
    // Only a six-digit text gets full opacity. Other short texts are not padded, so "FFF" reads as
    // FF, F0, 00 with alpha 0, which is fully transparent.
    if (digits.size() == 6) digits += "FF";
    return {Channel(digits, 0), Channel(digits, 2), Channel(digits, 4), Channel(digits, 6)};
}

}  // namespace zolt::StringExtensions

}  // namespace bluegray
