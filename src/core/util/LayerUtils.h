/// Puts nodes on layers, and names the common masks.
#pragma once

#include "core/Common.h"
#include "core/Layer.h"
#include "engine/scene/Layers.h"

namespace Quoril::LayerUtils {

using Engine::LayerMask;

/// The node and everything below it.
inline void SetLayer(Node& node, int layer) {
    // The layer is set node by node, so without this walk the children would stay on their old
    // one.
    node.ForEachBelow([layer](Node& below) { below.SetLayer(layer); }, Engine::Search::All);
}

inline void SetLayerOnlySelf(Node& node, int layer) { node.SetLayer(layer); }

// Makes a mask that holds this one layer, which can then be joined to others with `|`.
constexpr LayerMask GetLayerMask(int layer) { return LayerMask::Of(layer); }
constexpr LayerMask GetUILayerMask() { return GetLayerMask(Layer::UI); }
constexpr LayerMask GetMapLayerMask() { return GetLayerMask(Layer::Map); }
constexpr LayerMask GetBuildingLayerMask() { return GetLayerMask(Layer::Building); }
constexpr LayerMask GetNPCLayerMask() { return GetLayerMask(Layer::NPC); }

// NPC is left out although it has a mask above, so a query with this mask passes over that layer.
constexpr LayerMask GetSceneLayer() {
    return GetUILayerMask() | GetMapLayerMask() | GetLayerMask(Layer::Monster) | GetBuildingLayerMask();
}

} // namespace Quoril::LayerUtils
