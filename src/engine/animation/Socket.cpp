/*
 * Holds its node at a fixed offset from a joint. OnLoaded finds the model and takes the offset,
 * and Follow applies it to the joint's current matrix, once on enabling and whenever it is called
 * after that. The socket is listed in Animations::Sockets while it is enabled.
 */
#include "engine/animation/Socket.h"

#include "engine/animation/Animations.h"
#include "engine/base/Failure.h"
#include "engine/model/Model.h"
#include "engine/scene/Type.h"

namespace Engine {

void Socket::Describe(Type<Socket>& type) { type.Field("joint", &Socket::m_JointName); }

void Socket::OnLoaded() {
    Node& node = GetNode();
    m_Model = node.Parent() ? node.Parent()->GetAbove<Model>() : nullptr;
    if (!m_Model || !m_Model->HasJoint(m_JointName))
        throw Failure(fmt::format("no model above this node has a joint \"{}\"", m_JointName));
    // Taken before Follow first overwrites the transform; read any later, it would already include
    // the joint.
    m_Position = node.LocalPosition();
    m_Rotation = node.LocalRotation();
}

void Socket::OnEnable() {
    Animations::Sockets().Add(*this, m_Place);
    Follow();
}

void Socket::OnDisable() { Animations::Sockets().Remove(m_Place); }

void Socket::Follow() {
    const std::optional<Mat4> joint = m_Model ? m_Model->JointInWorld(m_JointName) : std::nullopt;
    if (!joint)
        return;
    // The offset passes through the whole matrix, so a joint scaled by 2 doubles its distance.
    GetNode().SetPosition(*joint * Vec4(m_Position, 1));
    GetNode().SetRotation(LookRotation((*joint)[2], (*joint)[1]) * m_Rotation);
}

} // namespace Engine
