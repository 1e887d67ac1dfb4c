// Row and header templates that lists copy and fill: the list header of the canvas layer (a title,
// an icon and an optional button that some lists make the claim button of a leaderboard), the
// two-label row with an icon, the selectable rank marker, the detail row and the item row with its
// amount. They keep no state beyond their references.
//
// Points of attention:
// - Every reference is optional: a template without an icon or a button takes each Set form and
//   leaves out what it lacks (the claim form needs a button and does nothing without one).
// - Lists copy the templates, so every reference follows a copy.
// - Removing a button's listeners removes only those added at run time.
// Main thread only.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class Image;
class ScaleButton;
class SceneObject;
class Text;

class UIComponentListHeader final : public Component, public ICopyRetargetable {
  public:
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    Weak<Text> _title;
    Weak<Image> _icon;
    Weak<ScaleButton> _button;  // optional

    void Set(const std::string& text);
    void Set(const std::string& text, const std::string& iconSprite);
    // Without an action the button is left as it was.
    void Set(const std::string& text, std::function<void()> buttonAction);
    // The claim button of a ranking header: shown always, interactive only when `show`; the title
    // is not touched. Only a real bool selects it: a text would otherwise convert to bool before it
    // converts to a string, and Set("Wood", "wood_l") would claim a leaderboard.
    template <typename B>
    requires std::same_as<B, bool>
    void Set(B show, const std::string& kvkScope) { SetClaimButton(show, kvkScope); }

  private:
    void HideButton();
    void SetClaimButton(bool show, const std::string& kvkScope);
};

class UIRowListing final : public Component, public ICopyRetargetable {
  public:
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    Weak<Text> leftLabel;
    Weak<Text> rightLabel;
    Weak<Image> icon;

    void Set(const std::string& leftText, const std::string& rightText, const std::string& spriteName);
    void Set(const std::string& leftText, const std::string& rightText, const std::string& spriteName,
             const std::string& atlas);
};

class UIRankDisplay final : public Component, public ICopyRetargetable {
  public:
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    Weak<SceneObject> check;
    Weak<SceneObject> darkOverlay;

    void SetSelected();
    void SetNormal();
};

// References only; its owners fill it.
class UIDetailRow final : public Component, public ICopyRetargetable {
  public:
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    Weak<Text> leftValue;
    std::vector<Weak<Text>> rightValues;
    Weak<Image> separator;
    Weak<Image> background;
};

class UIDisplayAmountItem final : public Component, public ICopyRetargetable {
  public:
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    Weak<Text> label;
    Weak<Text> amount;
    Weak<Image> icon;
    Weak<Image> iconBackground;
    Weak<Image> iconBorder;

    void SetItem(const std::string& name, const std::string& quantity, const std::string& iconName,
                 const std::string& iconBackgroundName, const std::string& borderName);
};

}  // namespace bluegray
