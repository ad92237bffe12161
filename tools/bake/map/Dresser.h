/// The recipe commands that put props on a map, without ever letting one hide the hero.
#pragma once

#include "bake/language/Interpreter.h"
#include "bake/map/BattleView.h"
#include "bake/map/Map.h"
#include "bake/model/ModelBuilder.h"

namespace Bake {

class Dresser {
public:
    /// The map's walls must be traced.
    Dresser(Interpreter& interpreter, Map& map, ModelStore& models)
        : m_Interpreter(interpreter), m_Map(map), m_Models(models), m_View(map.walls) {}

    void Place(Call& call);
    void Scatter(Call& call);
    void Tile(Call& call);
    void Line(Call& call);

    const BattleView& View() const { return m_View; }

private:
    using Choice = std::vector<const Model*>;

    /// The options that the commands share.
    struct Props {
        Choice usual;
        Choice low; ///< Stand in where the usual ones would hide the floor.
        glm::vec2 scale;
        glm::vec2 height;
        float yaw, spin, chance, clearance;
        glm::vec2 solid;
    };

    struct Claim {
        glm::vec2 center;
        float radius;
    };

    Props ReadProps(Call& call, float usualSpin);
    Choice ReadChoice(Call& call, std::string_view option);
    Placement Draw(const Props& props, const Choice& choice, glm::vec2 point, float yaw);
    void Offer(const Props& props, glm::vec2 point, float yaw);
    void Add(const Props& props, const Placement& placement);
    bool IsInView(glm::vec2 point) const { return m_Map.plan.WallDistance(point) < 0 || m_View.CanSee(point); }
    bool HidesFloor(const Placement& placement) const;
    void ForEachCell(float size, const std::function<void(glm::vec2)>& visit) const;

    Interpreter& m_Interpreter;
    Map& m_Map;
    ModelStore& m_Models;
    BattleView m_View;
    std::vector<Claim> m_Claims;
};

} // namespace Bake
