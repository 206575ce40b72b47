#include "platform/ui/shortcut.h"

#include "platform/input/input.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text/translation.h"

namespace platform {

COMPONENT(Shortcut, BASE(WidgetPart), ORDER(-80), FIELDS(key, otherKey, pad, showHint, hintAnchor, pressesOnKeys, padPresses));

namespace {

// The key cap, in canvas units.
constexpr float capHeight = 24;
constexpr float capPadding = 7;
constexpr float capRadius = 6;
constexpr float capOverhang = 2; // of its centre, past the widget's edge
constexpr float capBorder = 2;   // the dark ring around it
constexpr float letterSize = 15;
constexpr Color capColor{0.95f, 0.96f, 1};
constexpr Color capShade{0.8f, 0.82f, 0.88f};
constexpr Color inkColor{0.07f, 0.09f, 0.16f};

} // namespace

// The word is looked up as "Pad Start", as the bare word may mean something else elsewhere, such as starting a game.
std::string captionOf(Key key) {
    const std::string caption = keyCaption(key);
    if (!isPadKey(key)) return caption;
    const std::string word = "Pad " + caption;
    const std::string translated = Translation::of(word);
    return translated == word ? caption : translated;
}

std::string Shortcut::hint() const {
    const Ref<Graphic> face = object->get<Graphic>();
    if (!showHint || appSettings().touch || (face && !face->isEnabled())) return {};
    const bool usesPad = Input::lastDevice() == InputDevice::pad;
    const Key own = usesPad ? pad : key;
    const Ref<Selectable> control = own == Key::None ? object->get<Selectable>() : nullptr;
    // Confirming presses the focused control, so that is its key while it has none of its own.
    if (control && control->isFocused()) return captionOf(usesPad ? padKey(0, PadButton::a) : Key::Return);
    return captionOf(own);
}

Rect Shortcut::capAround(const TextLayout& caption) const {
    const Vec2 pivot = pivotOf(hintAnchor);
    const Vec2 center = pointIn(widget()->rect(), pivot) + (pivot * 2 - Vec2::one) * capOverhang;
    const float width = std::max(caption.width + 2 * capPadding, capHeight);
    return {center.x - width / 2, center.y - capHeight / 2, width, capHeight};
}

std::optional<Rect> Shortcut::hintRect() const {
    const TextLayout& caption = cache.of({.text = hint(), .font = Font::bold, .size = letterSize});
    if (caption.glyphs.empty()) return std::nullopt;
    const Rect cap = capAround(caption);
    return Rect{cap.x - capBorder, cap.y - capBorder, cap.width + 2 * capBorder, cap.height + 2 * capBorder};
}

void Shortcut::paintOver(Painter& painter) {
    const TextLayout& caption = cache.of({.text = hint(), .font = Font::bold, .size = letterSize});
    if (caption.glyphs.empty()) return;
    const Rect around = capAround(caption);
    const Vec2 center = around.center();
    const RoundRect cap{around, Input::lastDevice() == InputDevice::pad ? capHeight : capRadius};
    painter.fill(cap.inset(-capBorder), {inkColor});
    painter.fill(cap, {capColor, capShade});
    painter.text(caption, center + Vec2{-caption.width, caption.height} / 2, inkColor);
}

} // namespace platform
