/*
 * Gives each test its own game world, with a temporary folder for content and saved data. Scenes
 * and objects written as JSON in a test are saved into that folder and then loaded like ordinary
 * content. Frames run only when a test steps, each 1/60 s long. When the world closes, any fault
 * it recorded fails the test unless expectFault() has excused it.
 */
#include "support/game_test.h"

#include "hud/title_card/scene_title_card.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool mentions(const std::vector<std::string>& texts, const std::string& part) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != text.npos; });
}

} // namespace

// mkdtemp replaces the X's in scratchDir itself, so the paths built from it must come afterwards.
// The world is made last, once its settings and folders are ready.
GameTest::GameTest() : scratchDir(fs::temp_directory_path() / "korvane-test-XXXXXX") {
    if (!mkdtemp(scratchDir.data())) throw std::runtime_error("no temporary folder can be made");
    settings.contentDirs.insert(settings.contentDirs.begin(), scratchDir + "/content");
    settings.dataDir = scratchDir + "/data";
    fs::create_directories(settings.dataDir);
    world.emplace(settings);
}

GameTest::~GameTest() {
    // The world goes before the folder it works in.
    quit();
    fs::remove_all(scratchDir);
}

// Does nothing when the world is already gone, so a test may quit and the destructor still call
// this. The faults are read before the reset, as they belong to the world.
void GameTest::quit() {
    if (!world) return;
    for (const std::string& fault : world->troubles().faultTexts) {
        const auto excuses = [&](const std::string& text) { return fault.find(text) != fault.npos; };
        if (std::ranges::none_of(excusedFaults, excuses)) ADD_FAILURE() << fault;
    }
    world.reset();
}

// The data folder is kept, so what was saved before is there for the new world.
void GameTest::relaunch() {
    quit();
    world.emplace(settings);
}

void GameTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        world->runFrame(1.0f / 60);
}

// Rounded and not cut off, so that 0.1 s is 6 frames even if the product falls slightly below 6.
void GameTest::stepSeconds(float length) { step(roundToInt(length * 60)); }

// The condition is checked before the first frame and again after the last: 1 s allows 60 frames
// and 61 checks.
bool GameTest::stepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int framesLeft = roundToInt(maxSeconds * 60); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

void GameTest::openScene(const std::string& name) {
    world->openScene(name);
    if (!keepTitleCards) sendTitleCardsAway();
}

void GameTest::sendTitleCardsAway() {
    for (const Ref<game::sceneTitleCard> card : findAllComponents<game::sceneTitleCard>())
        card->closeCard();
}

void GameTest::openObjects(const std::string& objectsJson) {
    // The counter is shared with make(), so no two generated names are alike in a test.
    const std::string name = fmt::format("test_{}", ++madeCount);
    writeContent("scenes/" + name + ".json", "{\"objects\": " + objectsJson + "}");
    openScene(name);
}

Ref<SceneObject> GameTest::spawn(const std::string& templateName, Vec3 position) {
    const Ref<SceneObject> original = loadTemplate(templateName);
    return clone(original, position, original->rotation());
}

// Unlike spawn(), this makes no clone, so it suits objects of which one is enough.
Ref<SceneObject> GameTest::make(const std::string& objectJson) {
    const std::string name = fmt::format("test_{}", ++madeCount);
    writeContent("templates/" + name + ".json", objectJson);
    // The template itself joins the scene, so it keeps its name.
    const Ref<SceneObject> made = loadTemplate(name);
    const Ref<SceneObject> carrier = createObject("");
    carrier->setActive(false);
    // Going under an inactive carrier and out again puts the object at the top of the scene. The
    // carrier is destroyed only once it is empty.
    made->setParentLocal(carrier);
    made->setParentLocal(nullptr);
    destroyNow(carrier);
    return made;
}

// Throws on a wrong path, so a test stops there and not at a later use of null.
Ref<SceneObject> GameTest::at(const std::string& path) {
    const Ref<SceneObject> object = objectAtPath(path);
    if (!object) throwFault(fmt::format("there is no object \"{}\"", path));
    return object;
}

void GameTest::writeContent(const std::string& file, const std::string& bytes) {
    const fs::path path = fs::path(scratchDir) / "content" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Call it after the fault has happened, since it looks at once. The excuse covers every fault
// containing the text and also lasts through relaunch().
void GameTest::expectFault(const std::string& text) {
    EXPECT_TRUE(mentions(world->troubles().faultTexts, text)) << "no fault mentions: " << text;
    excusedFaults.push_back(text);
}

bool GameTest::warned(const std::string& text) const { return mentions(world->troubles().warningTexts, text); }

// GoogleTest finds these printers by the namespace of their argument, so failures show numbers and
// not raw bytes.
void PrintTo(Vec2 v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }

void PrintTo(Vec3 v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }

void PrintTo(Quat q, std::ostream* out) { PrintTo(q.eulerAngles(), out); }

// A distance equal to the tolerance still passes.
testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    return testing::AssertionResult(distance(actual, expected) <= tolerance)
           << testing::PrintToString(actual) << " is " << distance(actual, expected) << " from "
           << testing::PrintToString(expected);
}

} // namespace platform
