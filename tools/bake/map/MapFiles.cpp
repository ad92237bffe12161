/*
 * Turns a finished map into three products: a JSON tree, the ground as a binary model and the
 * light map as a picture. MapFiles bakes the light map first, because the tree records its area
 * and name. MapRoot gathers colliders, markers and prop placements, and Lights adds the
 * surroundings.
 */
#include "bake/map/MapFiles.h"

#include "bake/map/LightMap.h"
#include "bake/map/TemplateJson.h"
#include "bake/model/GltfWriter.h"

#include <fmt/format.h>

#include <filesystem>

namespace Bake {
namespace {
using nlohmann::json;

constexpr float WallHeight = 4;

// Each model gets one flat list with five numbers per placement: x, y, z, yaw and scale. The
// ground is entered first as a single placement at the origin. The map sorts by name, so the order
// of the models doesn't depend on the order of placing.
json Props(const Map& map) {
    std::map<std::string, json> placements{{map.ground.name, {0, 0, 0, 0, 1}}};
    for (const auto& [model, position, yaw, scale] : map.props)
        for (const json& number :
             {Rounded(position.x), Rounded(position.y), Rounded(position.z), Rounded(yaw, 1), Rounded(scale)})
            placements[model->name].push_back(number);
    json props = json::array();
    for (const auto& [model, numbers] : placements)
        props.push_back({{"model", model}, {"placements", numbers}});
    return props;
}

json Colliders(const Map& map) {
    json boxes = json::array();
    for (const Barrier& barrier : map.barriers) {
        // At a height of 4 the centre lies at 1, so a box reaches from 1 below the ground to 3
        // above. The count so far numbers the names.
        json box = Node(fmt::format("Wall{}", boxes.size()), OnGround(barrier.center, WallHeight / 2 - 1), barrier.yaw);
        box["components"]["BoxCollider"]["size"] = Triple(OnGround(barrier.size, WallHeight));
        boxes.push_back(std::move(box));
    }
    return {{"name", "Colliders"}, {"layer", "MapCol"}, {"children", boxes}};
}

json MapRoot(const Map& map, const Rectangle& lit, const std::string& lightMap) {
    // A copy, since attachments join the list. Their numbers go on from the named markers: after
    // two of these, the first is Attached2.
    std::vector<Marker> markers = map.markers;
    for (const Placement& prop : map.props)
        for (const auto& [source, position] : prop.model->attachments)
            markers.push_back(
                {fmt::format("Attached{}", markers.size()), TransformPoint(prop.Matrix(), position), prop.yaw, source});

    // The explicit array makes a list of one; the markers are appended to it.
    json root{{"name", "MapRoot"}, {"children", json::array({Colliders(map)})}};
    for (const Marker& marker : markers) {
        json& node = root["children"].emplace_back(Node(marker.name, marker.position, marker.yaw));
        if (!marker.source.empty())
            node["template"] = marker.source;
    }
    root["components"]["StaticBatch"]["props"] = Props(map);
    // The z values are swapped because the picture's top row is the far side: min is the corner of
    // its first texel.
    root["components"]["LightMapArea"] = {
        {"min", {lit.min.x, lit.max.y}}, {"max", {lit.max.x, lit.min.y}}, {"texture", lightMap}};
    return root;
}

json Lights(const Lighting& lighting) {
    json lights{{"name", "Lights_CH"}};
    json fog{
        {"color", Hex(lighting.fog)}, {"start", Rounded(lighting.fogRange.x)}, {"end", Rounded(lighting.fogRange.y)}};
    if (lighting.fogAbove)
        fog["above"] = Hex(*lighting.fogAbove);
    // The key direction is the way the light travels, hence the minus.
    lights["components"]["Environment"] = {{"ambient", Hex(lighting.ambient)},
                                           {"sky", Hex(lighting.sky)},
                                           {"key", Hex(lighting.sun)},
                                           {"keyIntensity", Rounded(lighting.sunIntensity)},
                                           {"keyDirection", Triple(-lighting.towardSun)},
                                           {"fog", fog}};
    return lights;
}

} // namespace

std::vector<Product> MapFiles(const Map& map) {
    const LightMap lightMap(map);
    // Only the last part of the name is used, so A/Town gives LightMaps/Town. Maps in different
    // folders need different last parts to keep their pictures apart.
    const std::string lightMapName = "LightMaps/" + std::filesystem::path(map.name).filename().string();
    const json tree{{"children", {MapRoot(map, lightMap.Area(), lightMapName), Lights(map.lighting)}}};
    return {{map.name + ".json", tree.dump()},
            {map.ground.name + ".glb", ToGlb(map.ground)},
            {lightMapName + ".png", lightMap.Picture().ToPng()}};
}

} // namespace Bake
