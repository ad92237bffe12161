/*
 * Builds a tiny skinned glTF model in memory, writes it as a content file and checks how
 * ModelFile, Model, Animator and Socket treat it. Most tests change the model through a JSON
 * patch, restart the engine and then either spawn the puppet and step it or expect the load to
 * fail. Positions in the file are mirrored on x by the loader, so an arm at x = 1 appears at x =
 * -1 in the expected values.
 */
#include "engine/model/Model.h"

#include "../animation/EventLog.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/model/ModelFile.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "playtest/allocations/Allocations.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr float Close = 1e-3f;

/// A triangle whose second corner hangs on the joint "Arm" at x = 1. "Wave" turns the arm a quarter about z in a
/// second, and "Reach" moves it out by 2.
class Puppet {
public:
    // The order of these calls fixes the accessor numbers 0 to 9 that the JSON below and the
    // tests' patches refer to, so a new accessor belongs at the end.
    Puppet() {
        const float half = std::sqrt(0.5f);
        Add<float>("VEC3", 3, {0, 0, 0, 2, 0, 0, 0, 1, 0});
        Add<std::uint8_t>("VEC4", 3, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
        // Being normalized, 255 stands for a weight of 1, so each corner hangs on one joint alone.
        Add<std::uint8_t>("VEC4", 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0})["normalized"] = true;
        Add<std::uint8_t>("VEC3", 3, {55, 0, 255, 55, 0, 255, 55, 0, 255})["normalized"] = true;
        Add<std::uint8_t>("SCALAR", 3, {0, 1, 2});
        // The matrices are stored column by column. The second moves x by -1, which undoes the
        // arm's rest position of x = 1.
        Add<float>("MAT4", 2,
                   {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1});
        Add<float>("SCALAR", 2, {0, 1});
        // Rotations are quaternions with w last; (0, 0, half, half) is a quarter turn about z.
        Add<float>("VEC4", 2, {0, 0, 0, 1, 0, 0, half, half});
        Add<float>("VEC3", 2, {1, 0, 0, 3, 0, 0});
        // For a cubic spline each key holds an incoming tangent, a value and an outgoing tangent,
        // so two keys need six vectors. Only the first key's outgoing tangent, 4 on y, bends the
        // path. The animation uses this accessor only when a patch asks for it.
        Add<float>("VEC3", 6, {0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0});
    }

    std::string Glb(std::string_view patch = "[]") const {
        Json patched = m_Json;
        patched["buffers"] = {{{"byteLength", m_Bytes.size()}}};
        std::string text = patched.patch(Json::parse(patch)).dump();
        // Chunks must end on a multiple of four bytes. This adds one to four spaces, four even
        // when the length already fits, and JSON ignores them.
        text.append(4 - text.size() % 4, ' ');
        const std::string chunks = Word(text.size()) + "JSON" + text + Word(m_Bytes.size()) + "BIN" + '\0' + m_Bytes;
        // The total length counts the 12 bytes of the file header as well as both chunks.
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

    /// Adds an accessor of its own numbers, which comes after the ten above.
    template <class T>
    Json& Add(std::string_view type, int count, std::vector<T> numbers) {
        const std::size_t size = numbers.size() * sizeof(T);
        // The accessor is added before its buffer view, so the current number of views is the
        // index that the new view will get.
        m_Json["accessors"].push_back({{"bufferView", m_Json["bufferViews"].size()},
                                       {"type", type},
                                       {"count", count},
                                       {"componentType", std::is_same_v<T, float> ? 5126 : 5121}});
        m_Json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", m_Bytes.size()}, {"byteLength", size}});
        // Zeros pad the data so that the next view starts on a multiple of four, while byteLength
        // leaves them out.
        m_Bytes.append(reinterpret_cast<const char*>(numbers.data()), size).append(4 - size % 4, 0);
        // The reference holds only until the next Add, which may move the array's elements.
        return m_Json["accessors"].back();
    }

private:
    static std::string Word(std::size_t number) {
        // glTF's binary numbers are four bytes with the lowest first: 300 becomes 44, 1, 0, 0.
        return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
    }

    std::string m_Bytes;
    Json m_Json = Json::parse(R"({
        "asset": {"version": "2.0"}, "accessors": [], "bufferViews": [], "scenes": [{"nodes": [1, 2]}],
        "nodes": [{"name": "Arm", "translation": [1, 0, 0]}, {"name": "Root", "children": [0]}, {"mesh": 0, "skin": 0}],
        "skins": [{"joints": [1, 0], "inverseBindMatrices": 5}],
        "materials": [{"extras": {"glowInAlpha": true}}],
        "meshes": [{"primitives": [{"indices": 4, "material": 0,
                                    "attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2, "COLOR_0": 3}}]}],
        "animations": [
            {"name": "Wave", "samplers": [{"input": 6, "output": 7}],
             "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}],
             "extras": {"events": [{"time": 0.5, "call": "Note", "argument": 3}]}},
            {"name": "Reach", "samplers": [{"input": 6, "output": 8}], "extras": {"loop": true},
             "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})");
};

class Models : public EngineTest {
protected:
    /// Changes to the puppet are written as a JSON patch.
    void UsePuppet(std::string_view patch = "[]") {
        WriteContent("Test/Puppet.glb", Puppet().Glb(patch));
        Restart();
    }

    Node& SpawnPuppet(std::string_view patch = "[]") {
        // The file has no clip called "Fly", so that state can be asked for but not entered. The
        // hand starts at the mirrored place of the arm.
        UsePuppet(patch);
        return Spawn(R"({"position": [0, 0, 5],
            "components": {"Model": {"model": "Test/Puppet"},
                           "Animator": {"controller": {"fade": 1, "states": {"Wave": {}, "Reach": {}, "Fly": {}}}}},
            "children": [{"name": "Hand", "position": [-1, 0, 0], "components": {"Socket": {"joint": "Arm"}}}]})");
    }

    // The loader swaps the last two corners, so the file's second corner, the one on the arm, is
    // vertex 2. The result is relative to the node, so the puppet's z = 5 does not show in it.
    static Vec3 Tip(const Node& node) { return node.Get<SkinnedMeshRenderer>()->BakeMesh()->vertices[2].position; }
};

TEST_F(Models, AFileIsMirroredWithItsFrontKept) {
    UsePuppet();
    const ModelFile::Piece& piece = Resources::Require<ModelFile>("Test/Puppet")->pieces.at(0);
    const auto corner = [&](int i) { return piece.mesh->vertices[piece.mesh->indices[i]]; };
    // Mirroring x alone would turn the triangle's back to the front, so the order of its corners
    // is reversed too.
    EXPECT_EQ(corner(1).position, Vec3(0, 1, 0));
    EXPECT_EQ(corner(2).position, Vec3(-2, 0, 0));
    // The file has no normals, so this one has to be worked out from the corners.
    EXPECT_THAT(corner(0).normal, IsNear(Axis::Forward, Close));
    // Vertex colours in glTF are linear: 55 / 255 = 0.216 becomes 0.502 in sRGB, which is 128.
    // With only three components given, alpha is full.
    EXPECT_EQ(corner(0).color, (Rgba{128, 0, 255, 255}));
    EXPECT_TRUE(piece.materials.at(0)->glowInAlpha);
}

TEST_F(Models, AClipBendsTheMeshCarriesSocketsAndRaisesEventsUndrawn) {
    Node& node = SpawnPuppet();
    const EventLog& log = node.Add<EventLog>();
    EXPECT_THAT(Tip(node), IsNear(Vec3(-2, 0, 0), Close));
    RunFor(2);
    // Wave lasts one second and does not loop, so after two seconds its event has been heard once
    // and its last pose still holds.
    EXPECT_THAT(log.heard, ElementsAre(3));
    // The tip lies 1 beyond the arm; a quarter turn takes it from (2, 0) to (1, 1), mirrored to
    // (-1, 1).
    EXPECT_THAT(Tip(node), IsNear(Vec3(-1, 1, 0), Close));
    EXPECT_THAT(node.FindChild("Hand")->Position(), IsNear(Vec3(-1, 1, 5), Close));

    node.Get<Animator>()->SetTrigger("Reach");
    Step(30);
    // Half a second into a fade of one second, both clips count alike. Wave holds the arm at x = 1
    // turned by 90 degrees, and Reach has it at x = 2 unturned, so the blend is x = 1.5 and 45
    // degrees.
    EXPECT_THAT(Tip(node), IsNear(Vec3(-1.5f - std::sqrt(0.5f), std::sqrt(0.5f), 0), Close));
    // Once things are running, neither the rest of the fade nor the looping clip may allocate
    // memory.
    EXPECT_EQ(AllocationsOf([this] { Step(100); }), 0);

    const Log::Capture capture;
    node.Get<Animator>()->SetTrigger("Fly");
    // A state without a clip leaves the current one playing and is reported once by name.
    EXPECT_EQ(node.Get<Animator>()->StateName(), "Reach");
    EXPECT_EQ(capture.Count("\"Fly\""), 1);
}

TEST_F(Models, EachKindOfInterpolationAndAMeshOnAMovingNodeFollowTheFile) {
    // Each case is read 1.5 seconds into Reach, which loops, so halfway between its keys: linearly
    // the arm is at x = 2 and the tip at 3. STEP keeps the first key, and the spline adds 4 / 8 =
    // 0.5 on y. A mesh on the arm's own node has no skin, so its corner at 2 lands at 4. The
    // matrix on Root turns by a quarter, doubles and shifts by 1, which takes (3, 0) to (1, 6).
    for (const auto& [patch, tip] : {
             std::pair{"[]", Vec3(-3, 0, 0)},
             {R"([{"op": "add", "path": "/animations/1/samplers/0/interpolation", "value": "STEP"}])", {-2, 0, 0}},
             {R"([{"op": "add", "path": "/animations/1/samplers/0/interpolation", "value": "CUBICSPLINE"},
                  {"op": "add", "path": "/animations/1/samplers/0/output", "value": 9}])",
              {-3, 0.5f, 0}},
             {R"([{"op": "move", "from": "/nodes/2/mesh", "path": "/nodes/0/mesh"}])", {-4, 0, 0}},
             {R"([{"op": "add", "path": "/nodes/1/matrix", "value": [0,2,0,0, -2,0,0,0, 0,0,2,0, 1,0,0,1]}])",
              {-1, 6, 0}},
         }) {
        Node& node = SpawnPuppet(patch);
        node.Get<Animator>()->Play("Reach");
        Step(90);
        EXPECT_THAT(Tip(node), IsNear(tip, Close)) << patch;
    }
}

TEST_F(Models, ADamagedFileIsAFailureThatSaysWhy) {
    // The file really exists, so the last case shows that a path leading out of the content folder
    // is refused and not merely missing.
    WriteContent("../Outside.bin", std::string(1000, 0));
    for (const auto& [path, value, message] : {
             std::tuple{"/accessors/0/count", "4", "beyond buffer view"},
             {"/accessors/0/byteOffset", "4000000000", "beyond buffer view"},
             {"/accessors/3/count", "2", "COLOR_0"},
             {"/accessors/4/bufferView", "3", "vertex that its mesh lacks"},
             {"/bufferViews/0/byteLength", "9999", "beyond its buffer"},
             {"/nodes/0/children", "[1]", "ring"},
             {"/nodes/2/children", "[0]", "two parents"},
             {"/skins/0/joints", "[1]", "joint that its skin lacks"},
             {"/skins/0/joints", "[1, 9]", "no node 9"},
             {"/animations/0/samplers/0/output", "9", "do not match"},
             {"/buffers/0", R"({"uri": "../../Outside.bin", "byteLength": 1000})", "not found"},
         }) {
        // In a JSON patch, "add" also replaces a member that is already there, so one operation
        // serves every case.
        UsePuppet(fmt::format(R"([{{"op": "add", "path": "{}", "value": {}}}])", path, value));
        EXPECT_THAT(FailureOf([] { Resources::Load<ModelFile>("Test/Puppet"); }),
                    testing::AllOf(HasSubstr("Puppet"), HasSubstr(message)));
    }
}

TEST_F(Models, AVertexBoundToAJointBeyondWhatAMeshCanNameIsAFailure) {
    Puppet puppet;
    puppet.Add<float>("VEC4", 3, {0, 0, 0, 0, 65536, 0, 0, 0, 0, 0, 0, 0});
    // The skin has 65537 joints, so index 65536 does exist in it, and the failure can only come
    // from the mesh's own limit.
    std::vector<int> joints(65537, 0);
    joints[0] = 1;
    // The bind matrices are removed because there are only two of them, and 10 is the accessor
    // that was just added.
    WriteContent(
        "Test/Puppet.glb",
        puppet.Glb(
            Json::array({{{"op", "replace"}, {"path", "/skins/0/joints"}, {"value", joints}},
                         {{"op", "remove"}, {"path", "/skins/0/inverseBindMatrices"}},
                         {{"op", "replace"}, {"path", "/meshes/0/primitives/0/attributes/JOINTS_0"}, {"value", 10}}})
                .dump()));
    Restart();
    EXPECT_THAT(FailureOf([] { Resources::Load<ModelFile>("Test/Puppet"); }),
                testing::AllOf(HasSubstr("Puppet"), HasSubstr("joint 65536")));
}

TEST_F(Models, RandomDamageNeverCrashesTheLoader) {
    UsePuppet();
    // The file is located once, and the same path is then loaded again after each overwrite.
    const ResourceFile file = *Resources::Locate("Test/Puppet", ModelFile::Extensions);
    const std::string sound = Puppet().Glb();
    RandomStream random;
    int refused = 0;
    for (std::size_t place = 0; place < sound.size(); ++place) {
        std::string bytes = sound;
        // A digit for a digit keeps the JSON readable, and so reaches the checks behind the parser.
        const bool digit = bytes[place] >= '0' && bytes[place] <= '9';
        // The upper end of Range is left out, hence '9' + 1 and 256.
        bytes[place] = static_cast<char>(digit ? random.Range('0', '9' + 1) : random.Range(0, 256));
        // Every fiftieth file is cut short instead, beginning with an empty one at place 0.
        WriteContent("Test/Puppet.glb", place % 50 == 0 ? sound.substr(0, place) : bytes);
        // Some changes do no harm, so a load may succeed; only those that end in a failure message
        // are counted.
        refused += !FailureOf([&] { ModelFile::Load(file); }).empty();
    }
    EXPECT_GT(refused, 0);
}

} // namespace
