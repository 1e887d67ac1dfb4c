/*
 * Creates numbers under a parent object, then moves and fades them frame by frame. Spawn copies a
 * look, picks a height from the siblings alive in the same spam group and records the result.
 * Update works out height and alpha from age, which stands still while look.permanent is set, so
 * clearing that flag from outside is what starts the rise.
 */
#include "trail/party/floating_number.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// How many numbers of `group` are alive under `parent`, `self` left out.
int AliveInGroup(const SceneObject& parent, const std::string& group, const FloatingNumber* self) {
    int alive = 0;
    for (SceneObject* child : parent.Children()) {
        const FloatingNumber* other = child->GetComponent<FloatingNumber>();
        // A new number is already a child when Spawn counts, so it has to be left out or it would
        // stack on itself.
        if (other != nullptr && other != self && child->ActiveSelf() && other->look.spamGroup == group)
            ++alive;
    }
    return alive;
}

}  // namespace

std::string FloatingNumber::NumberText() const {
    return fmt::format("{}", static_cast<long long>(std::floor(number)));
}

std::string FloatingNumber::FullText() const {
    return look.leftText + NumberText() + look.rightText;
}

Color FloatingNumber::NumberColor() const {
    if (!look.colorByNumber) return look.textColor;
    // Zero counts as green; only values below it turn red.
    return number < 0 ? kRed : kGreen;
}

FloatingNumber* FloatingNumber::Spawn(const Look& look, SceneObject& parent, Vector3 offset, float value) {
    SceneObject* object = SceneObject::Create("Floating Number", &parent);
    auto* shown = object->AddComponent<FloatingNumber>();
    shown->look = look;
    shown->number = value;
    // With two numbers of the group alive, the third starts 2 * 0.6 = 1.2 units higher.
    if (!look.spamGroup.empty())
        offset.y += kSpamStep * static_cast<float>(AliveInGroup(parent, look.spamGroup, shown));
    WidgetTransform::Of(*object).localPosition = offset;
    WidgetTransform::Of(*object).localScale = Vector3::One();
    shown->baseY_ = offset.y;
    Shown().push_back({shown->FullText(), look.spamGroup, shown->NumberColor(), look.color, look.permanent});
    return shown;
}

double FloatingNumber::StaggeredStart() {
    // The fixed seed gives the same sequence of waits in each run.
    static std::minstd_rand generator(20112);
    return std::uniform_real_distribution<double>(0.0, 0.2)(generator);
}

std::string FloatingNumber::IconTag(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "<sprite name=\"icon_" + lower + "\">";
}

std::vector<FloatingNumber::Record>& FloatingNumber::Shown() {
    static std::vector<Record> shown;
    return shown;
}

void FloatingNumber::Update() {
    if (look.permanent) {
        alpha = 1;
        return;
    }
    age += static_cast<float>(Engine::Current().DeltaTime());
    WidgetTransform::Of(Object()).localPosition.y = baseY_ + kRiseSpeed * age;
    const float half = look.lifetime / 2;
    // With a lifetime of 1.2, alpha at age 0.9 is 1 - 0.3 / 0.6 = 0.5.
    alpha = age <= half ? 1.0f : std::max(0.0f, 1.0f - (age - half) / half);
    if (age >= look.lifetime) Destroy(&Object());
}

}  // namespace bluegray::ZOLT::Veldtrek
