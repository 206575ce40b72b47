#include "platform/data/listing.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

/// The scene's one list of kinds, which others copy while the scene is authored.
class Registry : public Component {
public:
    List<std::string> kinds;
};
COMPONENT(Registry, FIELDS(kinds));

/// A piece below a machine, told of it by the machine's authoring call.
class Piece : public Component {
public:
    Ref<SceneObject> machine;
    bool knewMachineWhenCreated = false;

    void setMachine(Ref<SceneObject> owner) { machine = owner; }
    void onCreate() override { knewMachineWhenCreated = bool(machine); }
};
COMPONENT(Piece, FIELDS(machine), METHODS(setMachine));

/// Holds what an editor's buttons fill in: copies of the scene's registry, its own pieces and objects that it makes.
class Machine : public Component {
public:
    List<std::string> kinds;
    List<Ref<Piece>> pieces;
    List<Ref<SceneObject>> floors;
    bool locked = false;
    int piecesFoundWhenCreated = -1;

    void copyKinds() {
        kinds.clear();
        kinds.addAll(findComponent<Registry>()->kinds);
    }
    void gatherPieces() {
        pieces = object->getAllInChildren<Piece>(Search::includeHidden);
        for (Ref<Piece> piece : pieces)
            piece->setMachine(object);
    }
    void addFloor(std::string name) {
        floors.add(clone(loadTemplate("floor"), object));
        floors.last()->setName(name);
    }
    void removeFloor(int index) {
        destroy(floors[index]);
        floors.removeAt(index);
    }
    void setLocked(bool state) { locked = state; }
    void onCreate() override { piecesFoundWhenCreated = findAllComponents<Piece>().size(); }
};
COMPONENT(Machine, FIELDS(kinds, pieces, floors, locked),
          METHODS(copyKinds, gatherPieces, addFloor, removeFloor, setLocked));

using AuthoringTest = GameTest;

// Any listed method of any class serves, with any argument that data can write: each searches the scene or the tree
// that is being read, makes or destroys objects at once, and comes before every creation step.
TEST_F(AuthoringTest, CallsSearchMakeAndDestroyBeforeAnythingIsCreated) {
    writeContent("templates/floor.json", R"({"components": {"Piece": {}}})");
    openObjects(R"([
        {"name": "Machine", "components": {"Machine": {}}, "children": [
            {"name": "Wheel", "components": {"Piece": {}}},
            {"name": "Spare", "active": false, "components": {"Piece": {}}}],
         "author": [[".", "copyKinds"], [".", "addFloor", "Ground"], [".", "addFloor", "Upper"],
                    [".", "addFloor", "Roof"], [".", "removeFloor", 1], [".", "gatherPieces"],
                    ["Roof", "Piece.setMachine", "/Registry"], [".", "setLocked", true]]},
        {"name": "Registry", "components": {"Registry": {"kinds": ["ammo", "health"]}}}])");

    const Ref<Machine> machine = at("Machine")->get<Machine>();
    EXPECT_THAT(machine->kinds.items, ElementsAre("ammo", "health"));
    EXPECT_EQ(machine->floors, (List<Ref<SceneObject>>{at("Machine/Ground"), at("Machine/Roof")}));
    EXPECT_FALSE(findObject("Upper"));
    EXPECT_EQ(machine->piecesFoundWhenCreated, 3); // the wheel and two floors: the spare is hidden
    EXPECT_TRUE(machine->locked);

    EXPECT_EQ(machine->pieces.size(), 4);
    for (Ref<Piece> piece : machine->pieces)
        EXPECT_TRUE(piece->knewMachineWhenCreated || !piece->object->isActive()) << piece->object->path();
    EXPECT_EQ(at("Machine/Roof")->get<Piece>()->machine, at("Registry"));
    EXPECT_EQ(at("Machine/Wheel")->get<Piece>()->machine, at("Machine"));
    EXPECT_EQ(machine->pieces.size(), machine->object->getAllInChildren<Piece>(Search::includeHidden).size());
}

TEST_F(AuthoringTest, AFailingCallIsALoadErrorThatNamesItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"components": {"Machine": {}}, "author": [[".", "copyKinds"]]}])", "author"},
        {R"([{"components": {"Machine": {}}, "author": [[".", "removeFloor", 0]]}])", "author"},
        {R"([{"components": {"Machine": {}}, "author": [[".", "removeFloor"]]}])", "needs an argument"},
        {R"([{"components": {"Machine": {}}, "author": [[".", "polish"]]}])", "lists a method \"polish\""},
    };
    for (const auto& [objects, reason] : cases) {
        using namespace testing;
        EXPECT_THAT([&] { openObjects(objects); }, ThrowsMessage<ContentError>(HasSubstr(reason))) << objects;
    }
}

} // namespace
} // namespace platform
