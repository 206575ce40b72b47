#pragma once

#include "core/recipe.h"
#include "scenery/shape.h"

#include <random>

namespace bake::scenery {

/// Builds the parts of a "model" recipe, and holds what they share: its named tables and its random numbers.
class Workshop {
public:
    explicit Workshop(Recipe& recipe) : recipe(recipe), random(recipe.root().get("seed", 1)) {}

    /// A part, or a list of them.
    Shape build(const Value& part);

    /// The entry that `name` names in one of the recipe's tables, such as "library".
    Value lookUp(std::string_view table, const Value& name) const;
    /// "#rrggbb", a name in the "palette", or a list of either to pick from.
    vec4 colour(const Value& value);

    float between(float low, float high) { return glm::mix(low, high, float(random()) / float(random.max())); }
    int below(int limit) { return random() % limit; }
    /// Whether a part or a layer of paint is there this time, by its "chance".
    bool happens(const Value& part) { return !part.has("chance") || between(0, 1) < part.get<float>("chance"); }
    Value pick(const Value& list);

    Recipe& recipe;

private:
    Shape buildOnce(const Value& part);
    void finish(Shape& shape, const Value& part);

    std::mt19937 random;
    int depth = 0;
};

/// Registers a kind of part, known by the key `name`. `options` are its keys beside those that all parts have.
struct PartKind {
    using Build = Shape (*)(Workshop&, const Value& part);
    PartKind(std::string_view name, std::vector<std::string_view> options, Build build);
};

} // namespace bake::scenery
