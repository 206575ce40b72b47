/*
 * Pins down what components may do to one another while a callback round, an event or a list loop
 * is under way. A test builds objects from JSON, gives probes a reaction that runs inside a
 * callback, steps the world and compares the diary. All objects write to the one diary and taking
 * it empties it, so it is often taken just before the part to be measured.
 */
#include "platform/data/listing.h"
#include "platform/scene/probe.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Pings each of its members, who may leave, and call it again, meanwhile.
class Hub : public Component {
public:
    List<Ref<SceneObject>> members;

    // Loops over the live list, not a copy, so a member that leaves during its ping shifts those
    // behind it while the loop goes on.
    void pingAll() {
        for (Ref<SceneObject> member : members)
            member->send("ping");
    }
    void leave(Ref<SceneObject> member) { members.remove(member); }
};
COMPONENT(Hub, FIELDS(members), METHODS(pingAll, leave));

using ComponentsTest = GameTest;

/// The diary's lines about one object: how steps meet frames is no concern here.
std::vector<std::string> takeLinesOf(const std::string& name) {
    // Empties the whole diary, so lines about other objects are dropped, not kept for a later
    // take.
    std::vector<std::string> lines = Diary::take();
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(name + " "); });
    return lines;
}

TEST_F(ComponentsTest, OneAddedInPlayStartsAfterItsAdderHasSetItsFields) {
    const auto object = make(R"({"name": "A", "components": {"BusyProbe": {}}})");
    const auto other = make(R"({"name": "B"})");
    step();
    Ref<Probe> added;
    Ref<SceneObject> seenAtStart;
    // B's probe is added in the middle of A's frame callback. It is created and enabled there,
    // gets no frame call in that round, and starts later in the same step, when the lines after
    // the add have already set its target.
    object->get<BusyProbe>()->reactions["frame"] = [&] {
        added = other->add<BusyProbe>();
        added->target = object;
        added->reactions["start"] = [&] { seenAtStart = added->target; };
    };
    Diary::take();
    step();
    EXPECT_EQ(seenAtStart, object);
    EXPECT_THAT(takeLinesOf("B"), ElementsAre("B create", "B enable", "B start", "B late"));

    const auto hidden = make(R"({"name": "C", "active": false})");
    hidden->add<Probe>();
    step();
    hidden->setActive(true);
    EXPECT_THAT(Diary::take(), testing::Contains("C create"));
    step();
    EXPECT_THAT(Diary::take(), testing::Contains("C start"));
}

TEST_F(ComponentsTest, OneCanBeRemovedFromALivingObject) {
    const auto object = make(R"({"name": "A", "components": {"Probe": {}, "BusyProbe": {}},
                                 "children": [{"name": "Child", "components": {"BusyProbe": {}}}]})");
    step();
    const Ref<BusyProbe> busy = object->get<BusyProbe>();
    // The component lives on until the end of the next step, so it still gets its frame and late
    // calls there. Asking twice must not destroy it twice.
    destroy(busy);
    destroy(busy);
    EXPECT_TRUE(busy);
    Diary::take();
    step();
    EXPECT_FALSE(busy);
    EXPECT_THAT(takeLinesOf("A"), testing::IsSupersetOf({"A frame", "A late", "A disable", "A destroy"}));
    EXPECT_TRUE(object->isActive());
    EXPECT_EQ(object->components().size(), 1);
    EXPECT_FALSE(object->get<BusyProbe>());

    step();
    EXPECT_THAT(Diary::take(),
                testing::AllOf(testing::Contains("Child frame"), testing::Not(testing::Contains("A frame"))));
    object->get<Probe>()->ping();
    EXPECT_THAT(Diary::take(), ElementsAre("A ping"));
}

TEST_F(ComponentsTest, OneDisabledOrDestroyedByAnEarlierCallbackLosesItsTurnInThatRound) {
    for (const std::string name : {"A", "B", "C", "D"})
        make(R"({"name": ")" + name + R"(", "components": {"BusyProbe": {}}})");
    const auto probe = [](const std::string& name) { return at(name)->get<BusyProbe>(); };
    step();
    bool done = false;
    probe("A")->reactions["frame"] = [&] {
        if (std::exchange(done, true)) return;
        probe("B")->setEnabled(false);
        destroyNow(probe("C"));
        // Switched off and on again before its turn, D still gets its frame call in this round,
        // unlike B and C.
        probe("D")->setEnabled(false);
        probe("D")->setEnabled(true);
    };
    const auto framesOfOneStep = [&] {
        Diary::take();
        step();
        std::vector<std::string> lines = Diary::take();
        std::erase_if(lines, [](const std::string& line) { return !line.ends_with(" frame"); });
        return lines;
    };
    EXPECT_THAT(framesOfOneStep(), ElementsAre("A frame", "D frame"));
    probe("B")->setEnabled(true);
    EXPECT_THAT(framesOfOneStep(), ElementsAre("A frame", "B frame", "D frame"));
}

// A manager pings the hub's members; one raises an event that removes a marker, whose removal makes the map take it
// off the hub and ping the hub again, all inside the hub's own loop.
TEST_F(ComponentsTest, RemovalReentersThroughEventsAndLists) {
    openObjects(R"([
        {"name": "Hub", "components": {"Hub": {"members": ["/Mission", "/Marker", "/Other"]}}},
        {"name": "Mission", "components": {"Probe": {"onUsed": [["/Marker", "ping"]]}}},
        {"name": "Marker", "components": {"Probe": {}}},
        {"name": "Map", "components": {"Probe": {}}},
        {"name": "Other", "components": {"Probe": {}}}])");
    const Ref<Hub> hub = at("Hub")->get<Hub>();
    const Ref<Probe> mission = at("Mission")->get<Probe>();
    const Ref<Probe> marker = at("Marker")->get<Probe>();
    mission->reactions["ping"] = [&] { mission->onUsed(); };
    // This destroys the probe, not its object, so the map can still look up "Marker" to take it
    // off the hub.
    marker->reactions["ping"] = [&] { destroyNow(marker); };
    marker->reactions["destroy"] = [&] { at("Map")->send("ping"); };
    at("Map")->get<Probe>()->reactions["ping"] = [&] {
        hub->leave(at("Marker"));
        hub->pingAll();
    };
    Diary::take();

    hub->pingAll();
    // The outer loop reaches only the mission before the marker leaves. The inner loop then pings
    // the mission, whose marker has no probe left to answer, and the other. Back outside, the next
    // member is the other, hence its second line: nobody is skipped or pinged after leaving.
    EXPECT_THAT(Diary::take(), ElementsAre("Mission ping", "Marker ping", "Marker disable", "Marker destroy",
                                           "Map ping", "Mission ping", "Other ping", "Other ping"));
    EXPECT_FALSE(marker);
    EXPECT_EQ(hub->members, (List<Ref<SceneObject>>{at("Mission"), at("Other")}));
    step();
}

} // namespace
} // namespace platform
