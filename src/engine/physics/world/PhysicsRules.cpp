/*
 * Builds a table with one row of partner layers per layer from the "Physics" document, and uses it
 * to decide whether two shapes count for each other. The constructor fills the table
 * symmetrically, so Meet need look only at the first shape's row.
 */
#include "engine/physics/world/PhysicsRules.h"

#include "engine/content/Document.h"
#include "engine/physics/world/Shape.h"

namespace Engine {

PhysicsRules::PhysicsRules() {
    const Asset<Document> document = Resources::Require<Document>("Physics");
    const Reader root = document->Root();
    root.AllowOnly({"gravity", "meets"});
    m_Gravity = root["gravity"].As<float>();
    for (const auto& [name, list] : root["meets"].Members()) {
        const std::optional<int> layer = Layers::Find(name);
        if (!layer)
            list.Fail(fmt::format("Layers.data.json has no layer \"{}\"", name));
        const LayerMask partners = LayerMask::Read(list);
        // Adds to the row instead of replacing it, since an earlier entry may have written here
        // through the loop below. If layer 1 lists layer 2, row 1 gains 2 and row 2 gains 1.
        m_Partners[*layer] = m_Partners[*layer] | partners;
        for (int other = 0; other < Layers::Count; ++other)
            if (partners.Has(other))
                m_Partners[other] = m_Partners[other] | LayerMask::Of(*layer);
    }
}

bool PhysicsRules::Meet(const Shape& first, const Shape& second) const {
    if (&first == &second || !m_Partners[first.Layer() & (Layers::Count - 1)].Has(second.Layer()))
        return false;
    const bool sameBody = first.GetMover() && first.GetMover() == second.GetMover();
    return !sameBody && (first.IsMobile() || second.IsMobile()) && !first.Ignores(second);
}

} // namespace Engine
