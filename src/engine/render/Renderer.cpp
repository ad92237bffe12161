/*
 * Keeps a renderer's material slots, lists it with RenderWorld while it is enabled, and queues its
 * textures for sending. A slot starts with a material that others may share; asking for an own one
 * puts a copy into the slot, so that MaterialFor and SharedMaterial then give the copy too. The
 * methods that change slots also count an edit, by which a StaticBatch notices that a merged
 * renderer no longer looks as it did.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace Engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::SetMaterial);
    type.Field("materials", &Renderer::SetMaterials);
    type.Field("tint", &Renderer::m_Tint);
    // These keys change one property of the first material, so they go through FirstMaterial and
    // leave a shared material as it was.
    for (const std::string_view key : {"shader", "texture", "blend", "queue"})
        type.Field(key, [key](Renderer& self, const Reader& value) { self.FirstMaterial().ReadKey(key, value); });
}

Asset<Material> Renderer::SharedMaterial(std::size_t index) const {
    return index < m_Materials.size() ? m_Materials[index].material : nullptr;
}

std::shared_ptr<Material> Renderer::OwnMaterial(std::size_t index) {
    if (index >= m_Materials.size())
        return nullptr;
    Slot& slot = m_Materials[index];
    if (slot.material && !slot.own)
        slot.material = slot.own = std::make_shared<Material>(*slot.material);
    // Counted at every call, not just when the copy is made, since the caller can change the
    // material through the pointer.
    CountEdit();
    return slot.own;
}

std::vector<std::shared_ptr<Material>> Renderer::OwnMaterials() {
    std::vector<std::shared_ptr<Material>> materials;
    for (std::size_t i = 0; i < m_Materials.size(); ++i)
        if (std::shared_ptr<Material> own = OwnMaterial(i))
            materials.push_back(std::move(own));
    return materials;
}

void Renderer::SetMaterial(Asset<Material> material) {
    if (m_Materials.empty())
        m_Materials.emplace_back();
    // Setting the material that is already there keeps the slot as it is, and with it the mark
    // that the copy is this renderer's own.
    if (m_Materials[0].material != material)
        m_Materials[0] = {std::move(material), nullptr};
    CountEdit();
}

void Renderer::SetMaterials(const std::vector<Asset<Material>>& materials) {
    m_Materials.clear();
    for (const Asset<Material>& material : materials)
        m_Materials.push_back({material, nullptr});
    CountEdit();
}

const Material* Renderer::MaterialFor(std::size_t part) const {
    // With two materials, parts 0 and 1 take their own and part 5 takes index 1. The empty case
    // comes first, as size() - 1 would wrap round.
    return m_Materials.empty() ? nullptr : m_Materials[std::min(part, m_Materials.size() - 1)].material.get();
}

Material& Renderer::FirstMaterial() {
    // Fills slot 0 if it holds nothing, so that OwnMaterial cannot return null below.
    if (!MaterialFor(0))
        SetMaterial(std::make_shared<Material>());
    return *OwnMaterial();
}

void Renderer::OnEnable() {
    RenderWorld::Renderers().Add(*this, m_Place);
    const auto send = [](const Material* material) {
        // The claim comes last, so it is made only for a texture that is there to be listed.
        if (material && material->texture && material->texture->ClaimSending())
            RenderWorld::SendBeforeNextPicture(material->texture, material->clamp);
    };
    for (const Slot& slot : m_Materials)
        send(slot.material.get());
    send(m_Behind.get());
}

void RenderWorld::SendBeforeNextPicture(const std::shared_ptr<const Texture>& texture, bool clamp) {
    constexpr std::size_t FewestKept = 64;
    auto& listed = Self().m_TexturesToSend;
    // Expired entries are swept out only when the list reaches a mark, which then moves to twice
    // what is left: 40 left give 80, 10 left give 64. So the cost of sweeping stays small for each
    // entry added.
    if (listed.size() >= Self().m_TidyAt) {
        std::erase_if(listed, [](const auto& entry) { return entry.first.expired(); });
        Self().m_TidyAt = std::max(FewestKept, 2 * listed.size());
    }
    listed.emplace_back(texture, clamp);
}

void Renderer::Rehearse() {
    // A run that draws no picture never takes the list, which would otherwise keep one entry for each rehearsal of
    // every panel that it ever opened.
    std::vector<Ref<Renderer>>& listed = RenderWorld::Rehearsals();
    std::erase_if(listed, [](const Ref<Renderer>& renderer) { return !renderer; });
    if (std::ranges::none_of(listed, [this](const Ref<Renderer>& renderer) { return renderer.Get() == this; }))
        listed.emplace_back(this);
}

void Renderer::OnDisable() { RenderWorld::Renderers().Remove(m_Place); }

} // namespace Engine
