// A store tab's button: its toggle, caption, red dot and, for a main tab, the arrow under it. The
// caption takes the palette's selected colour while the toggle is on and the default colour
// otherwise; a sub-tab shows its sub-section while on. A sub-tab's own red dot is set again when
// its toggle changes and, while the button shows, whenever the store's packs are refreshed or
// updated (the store's notifications decide it). Main thread only.
//
// Points of attention:
// - The toggle's state is checked every frame as well as on its change, so that a state set
//   without notification (or a sub-section hidden by its parent right after the sub-tab switched
//   on) is caught on the next frame.
#pragma once

#include <functional>
#include <string>

#include "model/config/config_tables.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class Text;
class Toggle;
class UIComponentRedDot;

class UIComponentStoreTabButton : public Component {
  public:
    static constexpr const char* kTextColorKey = "Store - Tab Text";
    static constexpr const char* kSelectedTextColorKey = "Store - Tab Text Selected";

    Weak<UIComponentRedDot> _redDot;
    Weak<Toggle> _toggle;
    Weak<Text> _label;
    // The mark under a selected main tab; may be absent.
    Weak<SceneObject> _arrow;
    Color _activeLabelColor = Color::White();
    Color _defaultLabelColor = Color::White();
    bool _isSubTab = false;
    StoreTab _storeSection = StoreTab::Featured;
    // The sub-section a sub-tab shows; may be absent.
    Weak<SceneObject> _subSection;
    // The toggle state last acted on.
    bool _toggleState = false;
    // What sets a sub-tab's dot (the store window gives it the store's notifications); none: the
    // dot stays as it is.
    std::function<void(UIComponentStoreTabButton&)> subsectionRedDot;

    UIComponentRedDot* Notification() const;
    Toggle* GetToggle() const;
    Text* Label() const;
    StoreTab StoreSection() const { return _storeSection; }

    // The tab; a non-empty label replaces the caption.
    void Set(StoreTab section, const std::string& label);
    // A sub-tab's caption and the sub-section it shows.
    void Set(const std::string& label, SceneObject* subSection);
    // An empty label leaves the caption unchanged.
    void SetLabel(const std::string& label);
    void OnValueChanged(bool active);
    // A sub-tab with a sub-section sets its red dot; nothing for a main tab.
    void SetSubsectionRedDot();

    // Makes `toggle` a tab button: its caption is the toggle's text, its arrow (a main tab's)
    // `arrow`, which may be absent.
    static UIComponentStoreTabButton* Attach(Toggle& toggle, bool isSubTab, SceneObject* arrow);

  protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // While shown: the store packs' update and refresh.
    Subscription packsUpdated_, packsRefreshed_;
};

}  // namespace bluegray
