#include "platform/data/listing.h"
#include "platform/input/input_state.h"
#include "platform/scene/clock.h"

#include <map>

namespace platform {

enum class AxisSource {
    keys,
    mouseX,
    mouseY,
    wheel,
    leftStickX,
    leftStickY,
    rightStickX,
    rightStickY,
    dpadX,
    dpadY,
    leftTrigger,
    rightTrigger
};

/// An entry of content/input/axes.json. Right and up are positive.
struct AxisBinding {
    /// With a "#" there is one axis for each pad, with its number in that place; without, any pad moves it.
    std::string name;
    List<AxisSource> sources = {AxisSource::keys}; ///< The one that is moved furthest counts.
    List<Key> negative;
    List<Key> positive;
    float easing = 0;      ///< Units a second at which the value follows; 0 is at once.
    float deadZone = 0.2f; ///< The share of a stick's or trigger's travel that reads exactly 0.
    float scale = 1;
};

struct AxisFile {
    List<AxisBinding> axes;
};

ENUM(AxisSource, keys, mouseX, mouseY, wheel, leftStickX, leftStickY, rightStickX, rightStickY, dpadX, dpadY,
     leftTrigger, rightTrigger);
RECORD(AxisBinding, FIELDS(name, sources, negative, positive, (easing, "/s", 0), (deadZone, "", 0, 1), scale));
RECORD(AxisFile, FIELDS(axes));

namespace {

float further(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

struct Axis {
    AxisBinding binding;
    int firstPad = 1;
    int lastPad = maxPads;
    float raw = 0;
    float eased = 0;
    float easedBefore = 0; ///< As the frame began.

    void update() {
        easedBefore = eased;
        reread();
    }

    /// Within the frame, from where it began, so that a second reading eases no further.
    void reread() {
        raw = 0;
        for (const AxisSource source : binding.sources)
            for (int pad = firstPad; pad <= lastPad; ++pad)
                raw = further(raw, read(source, pad) * binding.scale);
        // Reversing starts from rest, not from the far side.
        const float from = raw * easedBefore < 0 ? 0 : easedBefore;
        eased = binding.easing > 0 ? moveToward(from, raw, binding.easing * Clock::realFrameTime()) : raw;
    }

    float read(AxisSource source, int pad) const {
        const auto travel = [pad](PadAxis axis) {
            return appWide<InputState>().pads[pad - 1].axes[static_cast<int>(axis)];
        };
        const auto stick = [&](PadAxis x, PadAxis y) { return pastDeadZone({travel(x), -travel(y)}); };
        const auto held = [pad](PadButton button) { return Input::held(padKey(pad, button)); };
        switch (source) {
        case AxisSource::keys: return binding.positive.any(Input::held) - binding.negative.any(Input::held);
        case AxisSource::mouseX: return Input::mouseDelta().x;
        case AxisSource::mouseY: return Input::mouseDelta().y;
        case AxisSource::wheel: return Input::wheel();
        case AxisSource::leftStickX: return stick(PadAxis::leftX, PadAxis::leftY).x;
        case AxisSource::leftStickY: return stick(PadAxis::leftX, PadAxis::leftY).y;
        case AxisSource::rightStickX: return stick(PadAxis::rightX, PadAxis::rightY).x;
        case AxisSource::rightStickY: return stick(PadAxis::rightX, PadAxis::rightY).y;
        case AxisSource::dpadX: return held(PadButton::right) - held(PadButton::left);
        case AxisSource::dpadY: return held(PadButton::up) - held(PadButton::down);
        case AxisSource::leftTrigger: return pastDeadZone({travel(PadAxis::leftTrigger), 0}).x;
        case AxisSource::rightTrigger: return pastDeadZone({travel(PadAxis::rightTrigger), 0}).x;
        }
        return 0;
    }

    /// The zone is round, so that it does not bend a stick's direction; what remains is stretched to 0..1.
    Vec2 pastDeadZone(Vec2 travel) const {
        return travel.normalized() * inverseLerp(binding.deadZone, 1, travel.length());
    }
};

class Axes {
public:
    Axes() {
        for (const AxisBinding& binding : loadRecord<AxisFile>("input/axes.json").axes) {
            const std::size_t mark = binding.name.find('#');
            if (mark == std::string::npos) {
                axes[binding.name] = {binding};
                continue;
            }
            for (int pad = 1; pad <= maxPads; ++pad)
                axes[std::string(binding.name).replace(mark, 1, std::to_string(pad))] = {binding, pad, pad};
        }
    }

    void update() {
        for (auto& [name, axis] : axes)
            axis.update();
    }

    void reread() {
        for (auto& [name, axis] : axes)
            axis.reread();
    }

    const Axis& named(std::string_view name) const {
        const auto found = axes.find(name);
        if (found == axes.end()) throwFault(fmt::format("there is no axis \"{}\" in input/axes.json", name));
        return found->second;
    }

private:
    std::map<std::string, Axis, std::less<>> axes;
};

} // namespace

PHASE_TASK(input, 1, Axes, update);

void rereadAxes() { appWide<Axes>().reread(); }

float Input::axis(std::string_view name) { return appWide<Axes>().named(name).eased; }
float Input::rawAxis(std::string_view name) { return appWide<Axes>().named(name).raw; }

} // namespace platform
