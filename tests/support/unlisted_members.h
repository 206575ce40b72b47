#pragma once

// C++ cannot list a class's members, so the check for members that are public but not listed reads the sources.

#include "platform/data/type.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DeclaredMember {
    std::string name;
    std::string type; ///< As written: "List<Ref<SceneObject>>".
};

/// A class or struct as its header declares it.
struct DeclaredClass {
    std::string name;  ///< Inside the classes around it: "timedGate::Hinge".
    std::string space; ///< The namespaces around it: "game::weapons".
    std::vector<std::string> bases;
    std::vector<DeclaredMember> publicData; ///< Data members that are neither static nor private.
};

/// Every class that the text of a header defines, nested ones included.
std::vector<DeclaredClass> declaredClasses(std::string_view header);

/// The public data members of `declared` that `listing` neither lists nor marks code-only. A member that aliases
/// reach into ("jumping" of "jumping.power") is a record whose own members are checked, and so are bases that have no
/// listing of their own; both are looked for among `known`.
std::vector<std::string> unlistedMembers(const DeclaredClass& declared, const Listing& listing,
                                         const std::vector<DeclaredClass>& known);

} // namespace platform
