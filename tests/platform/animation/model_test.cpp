/*
 * Builds small binary glTF files in memory, loads them as models and checks the objects, meshes
 * and error messages that result; a last test loads a baked, skinned person and lets it run.
 * writeTriangle starts from one valid triangle and merges in a patch, so each case states only
 * what differs. The file has to be written before make or Asset<Mesh>::load asks for it, and each
 * call overwrites the one before.
 */
#include "animation_test.h"
#include "platform/render/renderer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using testing::HasSubstr;

class Models : public AnimationTest {
protected:
    /// Writes models/test.glb: a triangle that faces +z, with `patch` merged into its description.
    void writeTriangle(const char* patch) {
        // The buffer holds ten floats, 40 bytes, of which the accessor reads three vectors, 36
        // bytes.
        nlohmann::json description = nlohmann::json::parse(R"({
          "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
          "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
          "materials": [{"extras": {"shader": "toon"}}],
          "buffers": [{"byteLength": 40}], "bufferViews": [{"buffer": 0, "byteLength": 40}],
          "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}]})");
        // A merge patch replaces arrays whole, so a patch that names "nodes" has to give all of
        // the nodes.
        description.merge_patch(nlohmann::json::parse(patch));
        std::string json = description.dump();
        // Chunks of a binary glTF must be a multiple of four bytes long, and JSON is padded with
        // spaces: 401 bytes become 404.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        // The tenth number lies past the triangle and is read only when a patch moves the accessor
        // on by four bytes.
        const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, NAN};

        // Copies the bytes in the machine's own order, which has to be little-endian to match the
        // format.
        const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        // The length is given for "BIN\0" because the string would otherwise end before its zero
        // byte.
        const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                                   std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
        // The total length counts the 12 bytes of the header itself as well.
        writeContent("models/test.glb", "glTF" + word(2) + word(12 + chunks.size()) + chunks);
    }

    std::string loadError() {
        return contentErrorOf([&] { make(R"({"model": "test"})"); });
    }
};

TEST_F(Models, OnePlainMeshGoesOnTheObjectMirroredAndStillFacingOut) {
    writeTriangle("{}");
    const Ref<MeshRenderer> renderer = make(R"({"model": "test"})")->get<MeshRenderer>();
    // The file has this corner at x = 1, so x is mirrored on loading. The file gives no normals,
    // and mirroring alone would turn the triangle's winding round and its normal to the back.
    EXPECT_EQ(renderer->mesh->positions[1], Vec3::left);
    EXPECT_EQ(renderer->mesh->normals[0], Vec3::forward);
    EXPECT_EQ(renderer->materials[0]->shader, Shader::toon);
}

TEST_F(Models, NodesBecomeChildrenAndOneMeshForColliders) {
    writeTriangle(R"({"nodes": [{"name": "Arm", "translation": [2, 0, 0], "rotation": [0, 0.7071068, 0, 0.7071068],
                                 "children": [1]},
                                {"name": "Flag", "mesh": 0, "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 1,0,0,1]}]})");
    const Ref<SceneObject> flag = make(R"({"model": "test", "layer": "UI"})")->find("Arm/Flag");
    // Flag's origin (1, 0, 0) is turned by Arm to (0, 0, -1), moved to (2, 0, -1), then mirrored
    // to x = -2.
    EXPECT_TRUE(isNear(flag->position(), {-2, 0, -1}));
    EXPECT_EQ(flag->layer(), flag->root()->layer());
    // The mesh for colliders has the nodes' transforms worked in: corner (1, 0, 0) is doubled and
    // moved to (3, 0, 0), turned to (0, 0, -3), moved to (2, 0, -3) and mirrored.
    EXPECT_TRUE(isNear(Asset<Mesh>::load("test")->positions[1], {-2, 0, -3}));
}

TEST_F(Models, ABadFileIsRefusedWithAReason) {
    // Six vectors need 72 of the 40 bytes. An offset of 4 still fits, 4 + 36 = 40, but takes in
    // the NAN. Node 0 as its own child is reached twice, and 1e60 is too large for a float.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"accessors": [{"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3"}]})", "outside"},
        {R"({"accessors": [{"bufferView": 0, "byteOffset": 4, "componentType": 5126, "count": 3, "type": "VEC3"}]})",
         "not finite"},
        {R"({"nodes": [{"children": [0]}]})", "twice"},
        {R"({"nodes": [{"mesh": 4}]})", "no mesh 4"},
        {R"({"nodes": [{"mesh": 0, "scale": [1e60, 1, 1]}]})", "not finite"},
        {R"({"materials": [{"extras": {"shader": "velvet"}}]})", "unknown shader"}};
    for (const auto& [patch, reason] : cases) {
        writeTriangle(patch);
        EXPECT_THAT(loadError(), testing::AllOf(HasSubstr("models/test.glb"), HasSubstr(reason)));
    }
    // The first four letters are right, so the refusal has to come from what follows them.
    writeContent("models/test.glb", "glTF and then some nonsense");
    EXPECT_THAT(loadError(), HasSubstr("not a valid glTF file"));
}

TEST_F(Models, ABakedPersonIsSkinnedToItsOwnBonesAndRunsForward) {
    makePerson(R"("states": {"Run": "runner/run"})");
    const Ref<SkinnedRenderer> skin = person->getInChildren<SkinnedRenderer>();
    // The bones still stand as they were bound, so each matrix has to leave a point where it is.
    for (const Mat4& matrix : skin->boneMatrices())
        EXPECT_TRUE(isNear(matrix.transformPoint(Vec3::one), Vec3::one));
    EXPECT_TRUE(skin->bones.contains(bone(HumanBone::Hips)));
    EXPECT_GT(bone(HumanBone::RightHand)->position().x, 0.5f);

    animator->applyRootMotion = true;
    // Root motion moves the person itself, so the run must carry it forward along z with next to
    // no drift in x.
    step(120);
    EXPECT_GT(person->position().z, 4);
    EXPECT_NEAR(person->position().x, 0, 0.05f);
    EXPECT_LT(bone(HumanBone::RightHand)->position().y, bone(HumanBone::Head)->position().y);
}

} // namespace
} // namespace platform
