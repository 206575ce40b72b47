// Reads content/animation/NAME.json. The format is described in docs/animation.md.

#include "platform/animation/clip_set.h"
#include "platform/animation/machine/controller.h"
#include "platform/data/listing.h"
#include "platform/data/trimmed.h"

namespace platform {
namespace {

using Test = Condition::Test;

constexpr float usualFadeSeconds = 0.1f;
constexpr int maxExtensionDepth = 16;

std::string fileOf(const std::string& controller) { return "animation/" + controller + ".json"; }

/// Lays a controller, or one of its layers, over the one that it extends.
void extend(Json& base, const Json& own) {
    if (base.is_null()) base = Json::object();
    for (const auto& [key, value] : own.items()) {
        if (key == "transitions" || key == "clipSets") {
            // Own entries go ahead of inherited ones. Earlier transitions have precedence in a
            // state's exits, so an extending controller overrules its base without having to
            // remove anything.
            Json joined = value.is_array() ? value : Json::array({value});
            for (const Json& inherited : memberOf(base, key.c_str()))
                joined.push_back(inherited);
            base[key] = joined;
        } else if (key == "layers") {
            // Layers are matched by position: the first one here is laid over the base's first,
            // and surplus ones are appended.
            for (std::size_t i = 0; i < value.size(); ++i)
                extend(base[key][i], value.at(i));
        } else if (key == "states" || key == "actions" || key == "parameters") {
            // An entry replaces the inherited one as a whole; fields are not merged. Null for a
            // state or action removes it, since `listStates` skips nulls.
            for (const auto& [name, entry] : value.items())
                base[key][name] = entry;
        } else {
            base[key] = value;
        }
    }
}

Json readWithBases(const std::string& name, int depth = 0) {
    // Seventeen files may be chained, depths 0 to 16; a longer chain is taken for a circle.
    if (depth > maxExtensionDepth) throw ContentError("\"extends\" goes round in a circle");
    const Json& own = contentJson(fileOf(name));
    if (!own.contains("extends")) return own;
    Json whole = readWithBases(own["extends"], depth + 1);
    extend(whole, own);
    return whole;
}

Condition opposite(Condition condition) {
    // Indexed by the value of `Test`, so its order must follow the enum: `less`, the third, finds
    // `atLeast`.
    constexpr Test opposites[] = {Test::different, Test::equal, Test::atLeast, Test::atMost, Test::greater, Test::less};
    condition.test = opposites[static_cast<int>(condition.test)];
    return condition;
}

BoneMask readMask(const std::vector<std::string>& names) {
    BoneMask mask;
    for (const std::string& name : names) {
        const std::optional<HumanBone> bone = humanBoneNamed(name);
        if (!bone) throw ContentError("unknown bone \"" + name + "\"");
        mask.set(static_cast<int>(*bone));
    }
    // A bone joins the mask when its parent is in it. One pass reaches a whole limb only as far as
    // parents are numbered before their children.
    for (int i = 0; i < humanBoneCount; ++i)
        if (const auto parent = parentOf(static_cast<HumanBone>(i)); parent && mask[static_cast<int>(*parent)])
            mask.set(i);
    return mask;
}

/// Reads what the layers of a controller have in common: parameters, conditions, clips and blends.
class Vocabulary {
public:
    Vocabulary(const Json& source, AnimationController& controller) : controller(controller) {
        for (const std::string& name : namesAt(source, "clipSets"))
            clipSets.add(Asset<ClipSet>::load(name));
        for (const auto& [name, value] : memberOf(source, "parameters").items())
            readingAt(name, [&] { declare(name, value); });
    }

    /// Declares it, unless that has been done.
    Condition trigger(const std::string& name) {
        // Actions of the same name in several layers share one trigger. A parameter that the file
        // declared under this name keeps its declared kind.
        if (controller.findParameter(name) < 0) declare(name, "trigger");
        // The defaults of `Condition` make this "differs from 0".
        return {parameter(name)};
    }

    /// "OnGround && !Crouch && Punch ID == 2"
    std::vector<Condition> conditions(std::string_view text) const {
        // The example yields OnGround != 0, Crouch == 0 and Punch ID == 2. Empty text yields no
        // conditions, which counts as holding.
        std::vector<Condition> all;
        while (!text.empty()) {
            const std::size_t end = text.find("&&");
            all.push_back(condition(trimmed(text.substr(0, end))));
            text = end == text.npos ? "" : text.substr(end + 2);
        }
        return all;
    }

    Motion motion(const Json& source) const {
        if (source.is_string()) return {.clip = clip(source)};
        Motion motion{.speed = source.value("speed", 1.f)};
        // `passSeconds` divides by the speed.
        if (motion.speed == 0) throw ContentError("a speed cannot be 0");
        if (source.contains("clip")) motion.clip = clip(source["clip"]);
        if (source.contains("blend")) readBlend(source, motion);
        return motion;
    }

private:
    void declare(const std::string& name, const Json& value) {
        const bool isTrigger = value == "trigger";
        const float initial = isTrigger ? 0 : value.is_boolean() ? value.get<bool>() : value.get<float>();
        controller.parameters.push_back({name, initial, isTrigger});
    }

    int parameter(const std::string& name) const {
        const int index = controller.findParameter(name);
        if (index < 0) throw ContentError("unknown parameter \"" + name + "\"");
        return index;
    }

    Condition condition(const std::string& text) const {
        // Two-character signs must come first: with "<" ahead of "<=", "Speed <= 2" would be cut
        // at "<" and leave "= 2", which does not parse as a number.
        constexpr std::pair<std::string_view, Test> signs[] = {{"==", Test::equal},  {"!=", Test::different},
                                                               {"<=", Test::atMost}, {">=", Test::atLeast},
                                                               {"<", Test::less},    {">", Test::greater}};
        for (const auto& [sign, test] : signs)
            if (const std::size_t at = text.find(sign); at != text.npos)
                return {parameter(trimmed(text.substr(0, at))), test,
                        Json::parse(text.substr(at + sign.size())).get<float>()};
        if (text.starts_with('!')) return {parameter(trimmed(text.substr(1))), Test::equal};
        return {parameter(text)};
    }

    Asset<AnimationClip> clip(const std::string& name) const {
        if (name.find('/') != name.npos) return Asset<AnimationClip>::load(name);
        for (const Asset<ClipSet>& set : clipSets)
            if (const Asset<AnimationClip> found = set->find(name)) return found;
        throw ContentError("none of the \"clipSets\" has a clip \"" + name + "\"");
    }

    void readBlend(const Json& source, Motion& blend) const {
        for (const std::string& name : namesAt(source, "blend"))
            blend.parameters.push_back(parameter(name));
        const std::size_t axes = blend.parameters.size();
        if (axes != 1 && axes != 2) throw ContentError("a blend has one or two parameters");

        for (const Json& point : source.at("points")) {
            if (!point.is_array() || point.size() != axes + 1)
                throw ContentError("a point is a clip and a number for each parameter, not " + point.dump());
            if (!point[0].is_string()) allowKeys(point[0], {"clip", "speed", "blend", "points"});
            Motion child = motion(point[0]);
            child.place = {point[1].get<float>(), axes == 2 ? point[2].get<float>() : 0};
            // Coinciding points would make the weighing divide by zero. With one axis y is 0 for
            // all, so equal x is enough to collide.
            if (std::ranges::count(blend.children, child.place, &Motion::place) > 0)
                throw ContentError("two points are in the place of " + point.dump());
            blend.children.push_back(std::move(child));
        }
        // `Motion::weigh` keeps its shares in an array of this fixed size.
        if (blend.children.size() > Motion::maxChildren) throw ContentError("the blend has too many points");
        // `weighAlongLine` walks the points in ascending x and would stop at the wrong neighbour
        // otherwise.
        std::ranges::stable_sort(blend.children, {}, [](const Motion& child) { return child.place.x; });
    }

    AnimationController& controller;
    List<Asset<ClipSet>> clipSets;
};

class LayerReader {
public:
    // A fade is taken from the nearest that gives one: the transition, its target state, the
    // layer, the controller, then `usualFadeSeconds`.
    LayerReader(const Json& source, Vocabulary& vocabulary, float inheritedFade)
        : source(source), vocabulary(vocabulary), fadeSeconds(source.value("fade", inheritedFade)) {}

    // Moves the layer out, so a reader serves for one call. States are all listed before anything
    // refers to them, hence a transition may lead to a state written further down.
    AnimationLayer read() {
        listStates("states", false);
        listStates("actions", true);
        // A layer that only holds a place still needs a state to be in.
        if (layer.states.empty()) layer.states.emplace_back();
        if (source.contains("start")) layer.start = state(source["start"]);
        layer.weight = clamp01(source.value("weight", 1.f));
        layer.mask = readMask(namesAt(source, "mask"));

        // The order of these is the precedence of the transitions.
        forEachEntry(&LayerReader::readState);
        for (const Json& transition : memberOf(source, "transitions"))
            readingAt(transition.dump(), [&] { readTransition(transition); });
        // These come behind the written transitions, and own exits come last: an action triggered
        // in the very frame in which the current one ends can be entered, rather than the state
        // that would follow.
        forEachEntry(&LayerReader::addTriggerEntry);
        forEachEntry(&LayerReader::addWhileEntry);
        forEachEntry(&LayerReader::addOwnExit);
        return std::move(layer);
    }

private:
    /// A state as it is written.
    struct Entry {
        int index;
        Json source;
        bool isAction;
    };

    void listStates(const char* key, bool areActions) {
        for (const auto& [name, value] : memberOf(source, key).items()) {
            if (value.is_null()) continue;
            if (layer.findState(name) >= 0) throw ContentError("\"" + name + "\" is both a state and an action");
            const int index = layer.states.size();
            // Entry and state are added as a pair, so that one index serves both lists; `into`
            // relies on it. A lone string is wrapped as an object with a "clip", which spares
            // later steps the distinction.
            entries.push_back({index, value.is_string() ? Json{{"clip", value}} : value, areActions});
            layer.states.push_back({name});
        }
    }

    void forEachEntry(void (LayerReader::*read)(const Entry&)) {
        for (const Entry& entry : entries)
            readingAt(layer.states[entry.index].name, [&] { (this->*read)(entry); });
    }

    int state(const std::string& name) const {
        const int index = layer.findState(name);
        if (index < 0) throw ContentError("unknown state \"" + name + "\"");
        return index;
    }

    void readState(const Entry& entry) {
        const Json& written = entry.source;
        allowKeys(written, {"clip", "speed", "blend", "points", "loop", "fade", "while", "from", "except", "next",
                            "exit", "locked", "onLeave"});
        AnimationState& state = layer.states[entry.index];
        state.motion = vocabulary.motion(written);
        // A state that hands over to a next one after its time plays once unless "loop" says
        // otherwise, even when its clip is marked as looping. With "while" the conditions end it,
        // so the clip decides.
        const bool endsByTime = written.value("next", Json()).is_string() && !written.contains("while");
        state.loop = written.value("loop", !endsByTime && state.motion.hasLoopingClip());
        // Iterating a lone string gives that string.
        for (const auto& message : written.value("onLeave", Json::array()))
            checkClipEvent(state.onLeave.emplace_back(ClipEvent{.call = message.get<std::string>()}));
        // Declared before any transition is read, since a "when" may name an action's trigger.
        if (entry.isAction) vocabulary.trigger(state.name);
    }

    void readTransition(const Json& written) {
        allowKeys(written, {"from", "except", "to", "when", "exit", "fade"});
        Transition transition = into(state(written.at("to")), vocabulary.conditions(written.value("when", "")));
        transition.fadeSeconds = written.value("fade", transition.fadeSeconds);
        // Without conditions or an exit time the transition would be due at once, so it waits for
        // the end of a pass. With conditions alone it may happen at any moment.
        if (written.contains("exit") || transition.conditions.empty()) transition.exitTime = written.value("exit", 1.f);
        add(transition, sources(written));
    }

    void addTriggerEntry(const Entry& entry) {
        if (!entry.isAction) return;
        const AnimationState& action = layer.states[entry.index];
        // Without "from", an action that is not locked is among its own sources, which lets one
        // that plays once start over when triggered again.
        std::vector<int> from = sources(entry.source);
        // A looping action uses its own trigger up, so that one set in every frame is not left waiting.
        if (action.loop) from.push_back(entry.index);
        add(into(entry.index, {vocabulary.trigger(action.name)}), from);
    }

    void addWhileEntry(const Entry& entry) {
        if (entry.source.contains("while")) add(into(entry.index, whileConditions(entry)), sources(entry.source));
    }

    void addOwnExit(const Entry& entry) {
        const bool saysNext = entry.source.contains("next");
        // An explicit null means that the state has no exit of its own, while a missing key falls
        // back on the layer's start.
        if (saysNext && entry.source["next"].is_null()) return;
        const int next = saysNext ? state(entry.source["next"]) : layer.start;

        if (entry.source.contains("while")) {
            // One exit for each condition, since the first to fail ends the state, whereas the
            // conditions within one transition must all hold. "OnGround && Speed > 1" gives an
            // exit on OnGround == 0 and another on Speed <= 1.
            for (const Condition& condition : whileConditions(entry))
                add(into(next, {opposite(condition)}), {entry.index});
        } else if (saysNext || (entry.isAction && !layer.states[entry.index].loop)) {
            // Comes after one pass unless "exit" says otherwise. A plain state or a looping action
            // without "next" gets no exit here and stays until another transition takes it.
            Transition atEnd = into(next, {});
            atEnd.exitTime = entry.source.value("exit", 1.f);
            add(atEnd, {entry.index});
        }
    }

    std::vector<Condition> whileConditions(const Entry& entry) const {
        return vocabulary.conditions(entry.source["while"].get<std::string>());
    }

    Transition into(int target, std::vector<Condition> conditions) const {
        return {target, std::move(conditions), std::nullopt, entries[target].source.value("fade", fadeSeconds)};
    }

    /// Those in "from", else all that are not locked; less those in "except".
    std::vector<int> sources(const Json& written) const {
        std::vector<int> found;
        for (const std::string& name : namesAt(written, "from"))
            found.push_back(state(name));
        // Among the written transitions, a locked state is thus left only by those that name it in
        // "from".
        if (!written.contains("from"))
            for (const Entry& entry : entries)
                if (!entry.source.value("locked", false)) found.push_back(entry.index);
        for (const std::string& name : namesAt(written, "except"))
            std::erase(found, state(name));
        return found;
    }

    void add(Transition transition, const std::vector<int>& from) {
        // The transition is stored just below, so the present size is its index. A state's exits
        // are tried in this order, which makes the order of calls the precedence.
        for (int index : from)
            layer.states[index].exits.push_back(layer.transitions.size());
        layer.transitions.push_back(std::move(transition));
    }

    const Json& source;
    Vocabulary& vocabulary;
    const float fadeSeconds;
    std::vector<Entry> entries;
    AnimationLayer layer;
};

void readController(const Json& source, AnimationController& controller) {
    allowKeys(source,
              {"extends", "clipSets", "parameters", "fade", "start", "states", "actions", "transitions", "layers"});
    Vocabulary vocabulary(source, controller);
    const float fadeSeconds = source.value("fade", usualFadeSeconds);
    // The top level is itself layer 0. It takes no "mask" or "weight", hence its weight is 1.
    controller.layers.push_back(LayerReader(source, vocabulary, fadeSeconds).read());

    for (const Json& layer : memberOf(source, "layers")) {
        // The layer is added only after it has been read, so the size is its index: the first of
        // "layers" is layer 1.
        readingAt(fmt::format("layer {}", controller.layers.size()), [&] {
            allowKeys(layer, {"mask", "weight", "fade", "start", "states", "actions", "transitions"});
            controller.layers.push_back(LayerReader(layer, vocabulary, fadeSeconds).read());
        });
    }
}

std::shared_ptr<AnimationController> loadController(const std::string& name) {
    auto controller = std::make_shared<AnimationController>();
    readingAt(fileOf(name), [&] { readController(readWithBases(name), *controller); });
    return controller;
}

} // namespace

ASSET(AnimationController, LOADER(loadController), CODE_ONLY(parameters, layers));

} // namespace platform
