/// Shows a ModelFile: it adds a renderer for each piece to its own node, and keeps their pose.
#pragma once

#include "engine/content/Resources.h"
#include "engine/scene/Component.h"
#include "engine/tween/Appearance.h"

#include <span>

namespace Engine {

struct Clip;
struct ClipMoment;
class Material;
struct ModelFile;
class Pose;
class Renderer;

/// Its colour is the tint of all its renderers.
class Model : public Component, public Tintable, public Fadeable {
public:
    static void Describe(Type<Model>& type);

    /// Replaces the renderers; null leaves none.
    void SetFile(const Asset<ModelFile>& file);
    /// Takes the place of all the file's materials; null brings them back.
    void SetMaterial(Asset<Material> material);
    /// In the order of the file's pieces.
    std::span<const Ref<Renderer>> Renderers() const { return m_Renderers; }

    Color GetColor() const override { return m_Tint; }
    void SetColor(Color tint) override;
    float Alpha() const override { return m_Tint.a; }
    void SetAlpha(float alpha) override { SetColor(m_Tint.WithAlpha(alpha)); }

    Asset<Clip> FindClip(std::string_view name) const;
    /// Costs next to nothing until the model is drawn or a joint is asked for.
    void SetPose(std::span<const ClipMoment> moments);
    bool HasJoint(std::string_view name) const;
    /// The matrix from the joint's space to the world, in the present pose.
    std::optional<Mat4> JointInWorld(std::string_view name) const;

private:
    Renderer& AddRenderer(std::size_t piece);
    void GiveMaterials();

    std::shared_ptr<Pose> m_Pose;
    Asset<Material> m_Material;
    Color m_Tint;
    std::vector<Ref<Renderer>> m_Renderers;
};

} // namespace Engine
