/*
 * Draws a flickering ribbon between two characters and follows them as they move. Init gives the
 * effect a mesh of four corners, Enable picks a width, and SetChainInfo names the two ends. After
 * that each update moves the corners through Stretch. The effect ends when its lifetime is over or
 * a short while after either end has died.
 */
#include "combatants/bullets/ChainEff.h"

#include "actors/characters/BaseCharacter.h"
#include "actors/pools/ObjectManager.h"
#include "engine/base/Failure.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

constexpr float RibbonHeight = 0.5f;
// How long the ribbon stays after a death at either end.
constexpr float LingerTime = 0.5f;

/// The ribbon's corners: u is 0 at the source and 1 at the destination, v tells the left edge from the right.
constexpr std::array<Vec2, 4> Corners{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}};

Asset<Engine::Mesh> MakeRibbon() {
    auto mesh = std::make_shared<Engine::Mesh>();
    for (const Vec2& uv : Corners)
        mesh->vertices.emplace_back().uv = uv;
    // Two triangles that share the diagonal between corners 0 and 1.
    mesh->indices = {0, 1, 2, 0, 3, 1};
    mesh->Changed();
    return mesh;
}

} // namespace

void ChainEff::Describe(Engine::Type<ChainEff>& type) {
    type.Field("m_Textures", &ChainEff::m_Textures);
    type.Field("m_AniDelay", &ChainEff::m_AniDelay);
    type.Field("m_MinWidth", &ChainEff::m_MinWidth);
    type.Field("m_MaxWidth", &ChainEff::m_MaxWidth);
}

void ChainEff::OnLoaded() {
    m_Ribbon = m_FBX ? m_FBX->Get<Engine::MeshRenderer>() : nullptr;
    // Checked once here, so that Flicker can pick from the list and Stretch can use the ribbon
    // without a test.
    if (!m_Ribbon || m_Textures.empty())
        throw Engine::Failure("a ChainEff needs m_Textures, and a MeshRenderer on m_FBX");
}

void ChainEff::Init(int uid) {
    BaseEff::Init(uid);
    // MakeRibbon returns a new mesh for each effect, since Stretch writes this chain's shape into
    // the vertices.
    m_Ribbon->SetMesh(MakeRibbon());
}

void ChainEff::Enable(Vec3 pos) {
    BaseEff::Enable(pos);
    // Drops the ends of the last use, so SetChainInfo has to come after Enable.
    m_SrcChar = m_DestChar = nullptr;
    m_CurWidth = Engine::Random::Range(m_MinWidth, m_MaxWidth);
    m_RemoveTimer = 0;
    Flicker();
}

void ChainEff::SetChainInfo(BaseCharacter& src, BaseCharacter& dest) {
    m_SrcChar = &src;
    m_DestChar = &dest;
    // Done at once, or the ribbon would keep its former shape until the next update.
    Stretch();
}

void ChainEff::UpdateObj(float delta) {
    BaseEff::UpdateObj(delta);
    if (TickStateTimer(delta, m_AniDelay))
        Flicker();
    if (!m_SrcChar || !m_DestChar)
        return;
    if (m_SrcChar->IsDead() || m_DestChar->IsDead())
        m_RemoveTimer += delta;
    Stretch();
}

void ChainEff::CheckDisable(float delta) {
    m_LifeTimer += delta;
    // A lifetime of 0 sets no limit. After a death, updates of 0.25 reach the 0.5 of LingerTime on
    // the second one.
    if ((m_LifeTimeMax > 0 && m_LifeTimer >= m_LifeTimeMax) || m_RemoveTimer >= LingerTime)
        ObjectManager::PayBackEff(m_Id, GetNode(), EffT::HeroEffect);
}

void ChainEff::Flicker() {
    // Starts the wait for the next change of texture from zero.
    m_StateTimer = 0;
    m_Ribbon->OwnMaterial()->texture = Engine::Random::Pick(m_Textures);
}

void ChainEff::Stretch() {
    // The corners below are offsets from the source, so the node moves there first.
    PlaceAt(m_SrcChar->Position());
    const Vec3 way = m_DestChar->Position() - Position();
    const Vec3 along = Engine::Normalized(way);
    // At right angles to the way, level with the ground. For a target 4 ahead along z and a width
    // of 0.4, side is (0.4, 0, 0), and the corner with uv (1, 0) lands at (0.2, 0.5, 4).
    const Vec3 side = Vec3(along.z, 0, -along.x) * m_CurWidth;
    Engine::Mesh& mesh = *m_Ribbon->OwnMesh();
    for (Engine::Mesh::Vertex& corner : mesh.vertices)
        corner.position =
            Engine::Flat(way) * corner.uv.x + side * (0.5f - corner.uv.y) + Engine::Axis::Up * RibbonHeight;
    mesh.Changed();
}

} // namespace Quoril
