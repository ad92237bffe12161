/*
 * Builds models from recipe text and checks solids, posed skeletons, the exported glTF bytes and a
 * picture drawn of a model. The recipes pass through the fixture's Build or Declare, and small
 * helpers measure what comes out. The expected numbers follow from those in the recipe, so a
 * changed axis, winding or unit fails here.
 */
#include "bake/RecipeFixture.h"
#include "bake/model/GltfWriter.h"
#include "bake/texture/TextureBuilder.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Bake {
namespace {

using Models = RecipeFixture;

/// Negative for a mesh that is inside out.
float VolumeOf(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. In a closed mesh the
    // parts outside it cancel, wherever the origin lies.
    float volume = 0;
    for (const glm::uvec3& triangle : mesh.triangles)
        volume += glm::dot(mesh.vertices[triangle.x].position,
                           glm::cross(mesh.vertices[triangle.y].position, mesh.vertices[triangle.z].position));
    return volume / 6;
}

TEST_F(Models, SolidsAreClosedAndFaceOutward) {
    // The L-shaped prism covers 2 * 2 - 1 * 1 = 3, and 4 sides of radius 1 make a square of area
    // 2. The group's offset matters, since the sum for a mesh with a hole depends on its place.
    for (const auto& [shape, volume] : std::vector<std::pair<std::string, float>>{
             {"box (1, 2, 3)", 6},
             {"box 1 bevel=0.1", 0.945f},
             {"ball 1 sides=64", 4.18f},
             {"rock 1 detail=3", 4.15f},
             {"cone 1 3 sides=64", 3.14f},
             {"lathe [(1, 1), (1, 0)] sides=4", 2},
             {"prism [(0, 0), (0, 2), (1, 2), (1, 1), (2, 1), (2, 0)] 1", 3},
             {"tube [(0, 0, 0), (2, 0, 0)] 1 sides=4", 4},
             {"mirror { box 1 at=(2, 0, 0) }", 2},
         })
        EXPECT_NEAR(VolumeOf(Build("group at=(1, 2, 3) { " + shape + " }").mesh), volume, 0.01f * volume) << shape;
}

const std::string Legs = R"(
joint Root 0
joint Hips (0, 1, 0) Root
mirror {
    joint ThighR (0.2, 1, 0) Hips; joint ShinR (0.2, 0.5, 0) ThighR; joint FootR (0.2, 0, 0) ShinR
    limb FootR bend=(0, 0, 1)
    box 0.01 at=(0.2, 0, 0) on=FootR
    box 0.01 at=(0.2, 0.5, 0) on=ShinR
}
)";

// The tiny boxes in Legs are centred on their joints, so the middle of a joint's vertices is the
// joint's place. A joint without a box cannot be found this way.
glm::vec3 PlaceOf(const Model& model, const std::string& joint, float time) {
    Bounds bounds;
    for (const Vertex& vertex : model.Posed(model.clips.at(0), time).vertices)
        if (vertex.joints.x == model.skeleton.IndexOf(joint))
            bounds.Add(vertex.position);
    return bounds.Center();
}

TEST_F(Models, FeetStayPlantedAndKneesBendForwardAsTheHipsSink) {
    const Model model = Build(Legs + "clip Squat 1 { key 0; key 1 Hips.move=(0, -0.4, 0) }");
    EXPECT_THAT(PlaceOf(model, "FootL", 0.5f), IsAt({-0.2f, 0, 0}));
    // Thigh and shin are 0.5 long each. With the hips at 0.6 the knee is at 0.3, and sqrt(0.25 -
    // 0.09) = 0.4 forward.
    EXPECT_THAT(PlaceOf(model, "ShinR", 1), IsAt({0.2f, 0.3f, 0.4f}));
}

TEST_F(Models, AFlippedPoseMovesTheOtherSideAndALoopCloses) {
    const Model model = Build(Legs + "pose Step FootR.move=(0.1, 0.3, 0.2)\n"
                                     "clip Walk 1 loop=true { key 0 Step; key 0.5 Step flip=true }");
    // The flip negates x, so FootL moves from -0.2 by -0.1.
    EXPECT_THAT(PlaceOf(model, "FootL", 0.5f), IsAt({-0.3f, 0.3f, 0.2f}));
    EXPECT_THAT(PlaceOf(model, "FootR", 0.5f), IsAt({0.2f, 0, 0}));
    EXPECT_THAT(PlaceOf(model, "FootR", 1), IsAt({0.3f, 0.3f, 0.2f}));
}

template <class T>
T ItemOf(const tinygltf::Model& file, int accessor, std::size_t index) {
    T item{};
    // Reads from the start of the accessor's view, so T must match the stored type and the items
    // must be tightly packed.
    const std::size_t start = file.bufferViews[file.accessors[accessor].bufferView].byteOffset;
    std::memcpy(static_cast<void*>(&item), &file.buffers[0].data[start + index * sizeof(T)], sizeof(T));
    return item;
}

TEST_F(Models, TheFileIsRightHandedAndCarriesGlowAndEvents) {
    const std::string glb = ToGlb(Build("joint Root 0; patch [(1, 0), (2, 0), (1, 1)] glow=1 color=0.5\n"
                                        "clip Hit 1 { key 0 Root=(0, 90, 0); event 0.5 Slow 0.25; event 0.2 On 3 }"));
    tinygltf::Model file;
    std::string error;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
        &file, &error, &error, reinterpret_cast<const unsigned char*>(glb.data()), glb.size()))
        << error;

    const tinygltf::Primitive& primitive = file.meshes[0].primitives[0];
    const auto corner = [&](int index) {
        return ItemOf<glm::vec3>(file, primitive.attributes.at("POSITION"),
                                 ItemOf<std::uint16_t>(file, primitive.indices, index));
    };
    // The recipe's x is positive, so the file mirrors x. Mirroring alone would turn the patch
    // over, hence the check that it still faces up.
    EXPECT_LT(corner(0).x, 0);
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
    const auto color = ItemOf<glm::u16vec4>(file, primitive.attributes.at("COLOR_0"), 0);
    EXPECT_NEAR(color.r / 65535.0, 0.214, 0.001);
    EXPECT_EQ(color.a, 0);
    // A quarter turn about y has sin(45 degrees) = 0.707 as its y part, negative because x is
    // mirrored.
    EXPECT_NEAR(ItemOf<glm::i16vec4>(file, file.animations[0].samplers[0].output, 0).y / 32767.0f, -0.707f, 0.001f);

    const tinygltf::Value& events = file.animations[0].extras.Get("events");
    // Events are sorted by time, so On at 0.2 precedes Slow at 0.5.
    EXPECT_TRUE(events.Get(0).Get("argument").IsInt());
    EXPECT_EQ(events.Get(1).Get("argument").GetNumberAsDouble(), 0.25);
}

TEST_F(Models, APortraitShowsTheFrontOverWhatWasPainted) {
    const Image image = BuildTexture(Declare(R"(
model Sign { box 1 color=#00ff00 glow=1; box 0.4 at=(0.3, 0, 0.5) color=#ff0000 glow=1 }
texture Picture size=20 { pixels { paint #0000ff y > 0 }; draw Sign from=(0, 0) span=2 })"),
                                     m_Models);
    // Span 2 over 20 pixels gives 10 pixels a unit. Seen from the front, x = 0.3 lies left of the
    // middle, at 10 - 3 = 7.
    EXPECT_THAT(image.At(7, 10), IsAt({1, 0, 0}));
    EXPECT_THAT(image.At(13, 10), IsAt({0, 1, 0}));
    EXPECT_EQ(image.At(0, 0), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(image.At(0, 19).a, 0);
}

} // namespace
} // namespace Bake
