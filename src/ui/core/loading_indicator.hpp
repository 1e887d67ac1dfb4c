// The small spinner drawn in the immediate-mode pass (LoadingIndicator), the screen controller
// that scales that pass for the device (ScreenCtrl), and a holder of one GUI style. The headless
// engine's immediate-mode pass is the late update: each pass records what it would draw.
// Main thread only.
//
// Points of attention:
// - The spinner draws only while it is on, and nothing without a texture (one that cannot be loaded
//   from the resources folder leaves it without).
// - ScreenCtrl's arrays are indexed by its current level; a level outside them reads as the
//   neutral values (no resource path, scale 1) and is logged.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/texture.hpp"

namespace bluegray {

// The transform of the immediate-mode pass: translation, then rotation, then scale.
struct GuiMatrix {
    Vector3 translation{};
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
};

class ScreenCtrl : public Component {
  public:
    static constexpr const char* kMissingWarning =
        "Could not locate an ScreenCtrl object. You have to have exactly one ScreenCtrl in the scene.";

    std::vector<float> dpi;
    std::vector<int> screenWidth;
    std::vector<std::string> resourcePath;
    std::vector<float> scaleFactor;
    int currentLevel = 0;
    bool centerMatrixOnScreen = false;
    GuiMatrix matrix;
    float matrixAngle = 0;
    float prevMatrixAngle = 0;
    Vector3 matrixCenter{};
    Vector3 prevMatrixCenter{};
    Vector3 matrixCenterOffset{};
    Vector3 prevMatrixCenterOffset{};
    Vector3 matrixScale = Vector3::One();
    Vector3 prevMatrixScale = Vector3::One();
    Vector3 matpos{};
    Quaternion quat = Quaternion::Identity();
    int savedScreenWidth = 0;
    int savedScreenHeight = 0;
    bool showDebugInfo = false;

    // The screen controller of the loaded scenes, or none (with a warning).
    static ScreenCtrl* instance();
    std::string ResourcePath() const;
    float ScaleFactor() const;
    // The rectangle `baseRect` takes in the scaled pass, centred on the screen.
    Rect ScaledRectCenter(Rect baseRect) const;

  protected:
    void OnDestroy() override;

  private:
    static inline Weak<ScreenCtrl> s_Instance;
};

class LoadingIndicator : public Component {
  public:
    bool on = false;
    Quaternion quat = Quaternion::Identity();
    GuiMatrix matrix;
    float speedFactor = 200;  // degrees per second
    std::optional<Texture> loadingIndicatorTex;
    Rect texRect{0, 0, 32, 32};
    Vector2 offset{};

    void Show();
    void Show(Vector2 pos);
    void Hide();

    // What the last pass drew: the texture into that rectangle under `matrix`; none when it drew nothing.
    const std::optional<Rect>& LastDrawn() const { return lastDrawn_; }
    int Draws() const { return draws_; }

  protected:
    void Start() override;
    void LateUpdate() override { OnGUI(); }

  private:
    void OnGUI();

    std::optional<Rect> lastDrawn_;
    int draws_ = 0;
};

// A holder of one immediate-mode style; nothing reads it but the pass that draws with it.
class SingleGUIStyle : public Component {
  public:
    std::string style;
};

}  // namespace bluegray
