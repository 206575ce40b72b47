#pragma once

// What the editor shows beside the scene: help on a field, and a marker sphere.

#include "game.h"

namespace game {

/// A help text that the editor shows beside a field.
struct HelpAttribute {
    std::string text;

    HelpAttribute() = default;
    explicit HelpAttribute(std::string helpText) : text(std::move(helpText)) {}
};

/// A solid sphere drawn at its object while its gizmos are shown.
class draw_gizmos : public Component {
public:
    Color color = Color::white;
    float radius = 1; ///< Metres.

    void onFrame() override;
};

} // namespace game
