/*
 * Holds the one shared ButtonFeedback, created on the first Instance call.
 */
#include "ui/widgets/button_feedback.hpp"

namespace bluegray {

ButtonFeedback& ButtonFeedback::Instance() {
    static ButtonFeedback feedback;
    return feedback;
}

}  // namespace bluegray
