/// Joints, the limbs among them, and how a pose places them.
#pragma once

#include "bake/geometry/Mesh.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace Bake {

/// What a pose says about one joint. All zero is the rest pose.
struct JointPose {
    glm::vec3 turn; ///< Degrees.
    glm::vec3 move;
    glm::vec3 growth; ///< The scale, less one.
    glm::vec3 hold;   ///< In x: how firmly the end of a limb holds its grip, from 0 to 1.
};

using Pose = std::vector<JointPose>;

/// A joint's place within its parent.
struct JointTransform {
    glm::vec3 position;
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

class Skeleton {
public:
    static constexpr int None = -1;

    struct Joint {
        std::string name;
        int parent = None;
        glm::vec3 position; ///< At rest, in the model's space. No joint is turned at rest.
    };

    /// Two bones that bend so that their end is where the pose puts it.
    struct Limb {
        int end = None;
        int space = None; ///< The end is moved and turned relative to this joint, and not to its parent.
        glm::vec3 bend;   ///< Where the knee or elbow points.
        int grip = None;
    };

    void AddJoint(Joint joint);
    void AddLimb(const Limb& limb);

    const std::vector<Joint>& Joints() const { return m_Joints; }
    /// Throws for an unknown name.
    int IndexOf(const std::string& name) const;
    /// The joint on the other side (HandL for HandR), or the same one.
    int Opposite(int joint) const;
    Pose Mirrored(const Pose& pose) const;

    std::vector<JointTransform> Solve(const Pose& pose) const;
    std::vector<JointTransform> Rest() const;
    /// The mesh as the joints carry it.
    Mesh Deform(Mesh mesh, const std::vector<JointTransform>& joints) const;

    void Scale(float factor);

private:
    int Find(const std::string& name) const;
    glm::mat4 MatrixOf(int joint, const std::vector<JointTransform>& joints) const;
    glm::quat RotationOf(int joint, const std::vector<JointTransform>& joints) const;
    void Reach(const Limb& limb, const JointPose& pose, std::vector<JointTransform>& joints) const;

    std::vector<Joint> m_Joints;
    std::vector<Limb> m_Limbs;
};

/// "HandL" for "HandR" and the reverse; any other name as it is.
std::string OppositeName(std::string name);

} // namespace Bake
