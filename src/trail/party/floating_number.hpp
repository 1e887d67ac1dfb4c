// A number that floats up from a figure of the trail scene and fades out: a stat change of the
// party or an attribute change of one member. Each is made from a template (an inactive object
// carrying this component) under the object it travels with. While it is permanent it stays where
// it is, fully shown; once not permanent it rises for its lifetime, fading over the second half,
// and is then destroyed.
//
// Points of attention:
// - The number shows rounded down to a whole number ("-1" for -0.5).
// - Numbers of one spam group alive at once stack upwards, one step each, so they never cover
//   each other.
// - With colour-by-number the number is green above 0 and red below; otherwise it takes
//   `textColor`.
// - Every number made is recorded in `Shown()` (the program's readers and the tests read it).
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::ZOLT::Veldtrek {

class FloatingNumber : public Component {
  public:
    static constexpr float kLifetimeSeconds = 1.2f;
    static constexpr float kRiseSpeed = 1.0f;  // world units a second
    static constexpr float kSpamStep = 0.6f;   // between stacked numbers of one group

    // How a number shows; a template carries the look its numbers start from.
    struct Look {
        std::string leftText;
        std::string rightText;
        bool colorByNumber = false;
        std::string spamGroup;
        bool permanent = false;
        Color color = Color::White();
        Color textColor = Color::White();
        float lifetime = kLifetimeSeconds;
    };
    Look look;
    float number = 0;
    float age = 0;
    float alpha = 1;

    // The number's own text: the number rounded down.
    std::string NumberText() const;
    // Everything it shows: left text, number, right text.
    std::string FullText() const;
    // The colour of the number's digits.
    Color NumberColor() const;

    // A random wait of 0 to 0.2 s before a number shows, so several changes at once do not rise
    // in step.
    static double StaggeredStart();
    // The inline sprite tag of the icon "icon_" + `name` in lower case.
    static std::string IconTag(std::string_view name);

    // A number of `look` under `parent`, `offset` from it, showing `value`.
    static FloatingNumber* Spawn(const Look& look, SceneObject& parent, Vector3 offset, float value);

    // What each number showed when made, in order; cleared by the tests.
    struct Record {
        std::string text;
        std::string spamGroup;
        Color numberColor;
        Color color;
        bool permanent;
    };
    static std::vector<Record>& Shown();

  protected:
    void Update() override;

  private:
    float baseY_ = 0;
};

}  // namespace bluegray::ZOLT::Veldtrek
