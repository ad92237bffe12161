/*
 * Builds meshes out of sheets of cells. AddSheet walks a grid of texture coordinates and asks a
 * callable for the vertex at each, so the shapes differ mainly in that callable. Build calls
 * Changed after the filling, so a mesh has its bounds when it is handed out. A named shape is
 * built on first use and then shared by all who ask for it, whereas Make builds a new mesh on each
 * call.
 */
#include "engine/render/assets/Shapes.h"

namespace Engine::Shapes {
namespace {

// A full circle takes 360 / 11.25 = 32 segments.
constexpr float DegreesPerSegment = 11.25f;

/// Adds a sheet of cells; `place` gives the vertex for each texture coordinate. Its front is the side from which u
/// runs to the right and v downward.
template <class Place>
void AddSheet(Mesh& mesh, int columns, int rows, Place place) {
    // Indices count from here because a mesh may hold earlier sheets, as the cube does.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            mesh.vertices.push_back(place(Vec2(column, row) / Vec2(columns, rows)));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With two columns a row has three vertices, so the cell at row 1, column 0 has above
            // = 3 and below = 6, giving the triangles 3 4 7 and 3 7 6.
            const std::uint32_t above = first + row * (columns + 1) + column, below = above + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {above, above + 1, below + 1, above, below + 1, below});
        }
    }
}

void AddFace(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    // The normal and up must be unit vectors at right angles, or the face is not one unit wide.
    // For the quad, -z and +y give +x as right.
    const Vec3 right = glm::cross(normal, up);
    AddSheet(mesh, 1, 1, [&](Vec2 uv) {
        return Mesh::Vertex{center + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, {}, uv};
    });
}

template <class Fill>
Asset<Mesh> Build(Fill fill) {
    const auto mesh = std::make_shared<Mesh>();
    fill(*mesh);
    mesh->Changed();
    return mesh;
}

// Zero degrees points along +z and 90 along +x.
Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

} // namespace

Asset<Mesh> Quad() {
    static const Asset<Mesh> quad = Build([](Mesh& mesh) { AddFace(mesh, Vec3(0), -Axis::Forward, Axis::Up); });
    return quad;
}

Asset<Mesh> Plane() {
    static const Asset<Mesh> plane = Build([](Mesh& mesh) { AddFace(mesh, Vec3(0), Axis::Up, Axis::Forward); });
    return plane;
}

Asset<Mesh> Cube() {
    static const Asset<Mesh> cube = Build([](Mesh& mesh) {
        // Each face has four vertices of its own, 24 in all, so that normals stay flat at the
        // edges. The top and bottom need another up, since the cross product with a parallel one
        // is zero.
        for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward})
            for (const float sign : {-1.0f, 1.0f})
                AddFace(mesh, axis * sign * 0.5f, axis * sign, axis == Axis::Up ? Axis::Forward : Axis::Up);
    });
    return cube;
}

Asset<Mesh> Sphere() {
    static const Asset<Mesh> sphere = Build([](Mesh& mesh) {
        AddSheet(mesh, 18, 10, [](Vec2 uv) {
            // The angle runs backwards so that u goes to the right as seen from outside; v goes
            // from the top pole to the bottom one.
            const Vec3 normal = Heading(-360 * uv.x) * std::sin(Pi * uv.y) + Axis::Up * std::cos(Pi * uv.y);
            return Mesh::Vertex{normal * 0.5f, normal, {}, uv};
        });
    });
    return sphere;
}

Asset<Mesh> Disc() {
    static const Asset<Mesh> disc = Build([](Mesh& mesh) {
        AddSheet(mesh, static_cast<int>(360 / DegreesPerSegment), 1, [](Vec2 along) {
            // The rim is where along.y is 0. Where it is 1 all points meet in the centre, so one
            // triangle of each cell has no area.
            const Vec3 point = Heading(360 * along.x) * (1 - along.y) * 0.5f;
            // The texture is laid flat across the disc: the rim point at +z, (0, 0, 0.5), gets
            // (0.5, 0), the middle of the top edge.
            return Mesh::Vertex{point, Axis::Up, {}, {point.x + 0.5f, 0.5f - point.z}};
        });
    });
    return disc;
}

Band Band::Read(const Reader& reader) {
    reader.AllowOnly({"radius", "height", "arc", "alpha", "taper"});
    const Band usual;
    Band band{reader.Get("radius", usual.radius), reader.Get("height", usual.height), reader.Get("arc", usual.arc),
              reader.Get("alpha", usual.alpha), reader.Get("taper", usual.taper)};
    // An arc of zero would leave AddSheet with no columns to divide by.
    if (band.arc <= 0 || band.arc > 360)
        reader.Fail("the arc must be above 0 and at most 360");
    return band;
}

Asset<Mesh> Make(const Band& band) {
    return Build([&band](Mesh& mesh) {
        // Rounding up keeps segments at or below the usual angle: an arc of 100 degrees takes 9.
        AddSheet(mesh, static_cast<int>(std::ceil(band.arc / DegreesPerSegment)), 1, [&band](Vec2 uv) {
            // This is 1 on the first circle and 0 on the second. With taper the sine is 0 at both
            // ends, which pulls the first circle's points onto the second; alpha still follows v
            // alone.
            const float towardFirst = uv.y * (band.taper ? std::sin(Pi * uv.x) : 1);
            const Vec3 point = Heading(band.arc * (uv.x - 0.5f)) * Lerp(band.radius.y, band.radius.x, towardFirst) +
                               Axis::Up * band.height * (1 - towardFirst);
            return Mesh::Vertex{point, {}, Rgba::From(Color().WithAlpha(Lerp(band.alpha.y, band.alpha.x, uv.y))), uv};
        });
        // The slope depends on radii, height and taper, so normals come from the finished
        // triangles. The ends of a full ring have separate vertices and are not averaged together.
        mesh.RecalculateNormals();
    });
}

Asset<Mesh> Find(std::string_view name) {
    using Entry = std::pair<std::string_view, Asset<Mesh> (*)()>;
    // The table holds functions, so a lookup builds no shape but the one that matches.
    for (const auto& [known, make] :
         {Entry{"Quad", Quad}, {"Plane", Plane}, {"Cube", Cube}, {"Sphere", Sphere}, {"Disc", Disc}})
        if (known == name)
            return make();
    return nullptr;
}

} // namespace Engine::Shapes
