/// Makes its node follow a joint of the nearest Model above it.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class Model;

/// The position and rotation that content gives the node count from the joint. The scale stays the node's own.
class Socket : public Component {
public:
    static void Describe(Type<Socket>& type);

    void Follow();

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_JointName;
    Ref<Model> m_Model;
    Vec3 m_Position{0};
    Quat m_Rotation;
    ListPlace m_Place;
};

} // namespace Engine
