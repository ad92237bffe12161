/// The base of every component that cameras see.
#pragma once

#include "engine/content/Resources.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Appearance.h"

namespace Engine {

class DrawList;
class Material;

/// SetEnabled shows and hides it.
class Renderer : public Component, public Tintable, public Fadeable {
public:
    static void Describe(Type<Renderer>& type);

    std::size_t MaterialCount() const { return m_Materials.size(); }
    /// The material in use, which other renderers may share; null if there is none.
    Asset<Material> SharedMaterial(std::size_t index = 0) const;
    /// The material as a copy of this renderer's own, made at the first call; null if there is none.
    std::shared_ptr<Material> OwnMaterial(std::size_t index = 0);
    std::vector<std::shared_ptr<Material>> OwnMaterials();
    /// Replaces the first material.
    void SetMaterial(Asset<Material> material);
    /// One for each part of the mesh; the last also serves any further parts.
    void SetMaterials(const std::vector<Asset<Material>>& materials);

    /// Multiplies the colour of all materials. An alpha below 1 fades even an opaque one.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    Color GetColor() const override { return m_Tint; }
    void SetColor(Color color) override { m_Tint = color; }
    float Alpha() const override { return m_Tint.a; }
    void SetAlpha(float alpha) override { m_Tint.a = alpha; }

    /// The material that draws a part of the mesh; null if the renderer has none.
    const Material* MaterialFor(std::size_t part) const;
    /// A second material for every part of a mesh, such as one with a hidden shader that shows a silhouette where
    /// something stands before the renderer; null for none.
    const Material* Behind() const { return m_Behind.get(); }
    void SetBehind(Asset<Material> material) { m_Behind = std::move(material); }

    /// Adds what the list's view sees of the renderer.
    virtual void Submit(DrawList& list) = 0;
    /// Has the next picture draw it once, into a pixel that the picture then covers, in the light in which a panel
    /// shows a model. A software rasteriser makes the programs for a new way of drawing at its first draw, which
    /// took 6 to 9 ms; a panel can have them made while its scene loads. The renderer need not be enabled.
    void Rehearse();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void CountEdit() { ++m_Edits; }

private:
    friend class FrameDrawer;
    friend class StaticBatch;

    struct Slot {
        Asset<Material> material;
        /// The same material, once it is this renderer's own.
        std::shared_ptr<Material> own;
    };

    Material& FirstMaterial();

    std::vector<Slot> m_Materials;
    Asset<Material> m_Behind;
    Color m_Tint;
    /// Counts the changes of mesh and materials.
    unsigned m_Edits = 0;
    ListPlace m_Place;
    /// The last picture in which an overlay showed it, and so kept it from the cameras.
    unsigned m_EmbeddedIn = 0;
};

} // namespace Engine
