/*
 * Turns a pose into joint transforms and bends a mesh with them. Joints sit in one list, root
 * first, and are referred to by index, so a pose must hold an entry for each. Solve starts from
 * Rest, adds the pose and lets Reach bend the limbs; Deform then carries the vertices along.
 * Joints must be added before the limbs that use them.
 */
#include "bake/model/Skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace Bake {
namespace {

constexpr std::size_t MostJoints = 64;

/// The turn that takes +z to a bone's direction and +x to the hinge that it bends about.
glm::quat BoneFrame(glm::vec3 bone, glm::vec3 hinge) {
    const glm::vec3 z = Direction(bone);
    const glm::vec3 y = Direction(glm::cross(z, hinge));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

} // namespace

std::string OppositeName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

void Skeleton::AddJoint(Joint joint) {
    if (Find(joint.name) != None)
        throw std::invalid_argument("there is a joint " + joint.name + " already");
    if (m_Joints.size() == MostJoints)
        throw std::invalid_argument("the skeleton has too many joints");
    // Makes joint 0 the one root, which AddLimb relies on.
    if ((joint.parent == None) != m_Joints.empty())
        throw std::invalid_argument("every joint but the first needs a parent");
    m_Joints.push_back(std::move(joint));
}

void Skeleton::AddLimb(const Limb& limb) {
    const int middle = m_Joints[limb.end].parent;
    // Reach needs a joint above the upper one to work in, so the shortest chain is root 0, upper
    // 1, middle 2, end 3.
    if (middle == None || m_Joints[middle].parent <= 0)
        throw std::invalid_argument("a limb's end needs two joints between it and the root");
    m_Limbs.push_back(limb);
}

int Skeleton::Find(const std::string& name) const {
    const auto found = std::ranges::find(m_Joints, name, &Joint::name);
    return found == m_Joints.end() ? None : static_cast<int>(found - m_Joints.begin());
}

int Skeleton::IndexOf(const std::string& name) const {
    if (Find(name) == None)
        throw std::invalid_argument("there is no joint " + name);
    return Find(name);
}

int Skeleton::Opposite(int joint) const {
    const int other = Find(OppositeName(m_Joints[joint].name));
    return other == None ? joint : other;
}

// Swaps the sides and reflects through the plane x = 0: turn (10, 20, 30) and move (1, 2, 3) on
// HandL become (10, -20, -30) and (-1, 2, 3) on HandR. Growth and hold change sides unaltered.
Pose Skeleton::Mirrored(const Pose& pose) const {
    Pose mirrored(pose.size());
    for (int joint = 0; joint < std::ssize(pose); ++joint) {
        mirrored[joint] = pose[Opposite(joint)];
        mirrored[joint].turn *= glm::vec3(1, -1, -1);
        mirrored[joint].move.x *= -1;
    }
    return mirrored;
}

std::vector<JointTransform> Skeleton::Rest() const {
    std::vector<JointTransform> joints;
    for (const Joint& joint : m_Joints)
        joints.push_back({joint.position - (joint.parent == None ? glm::vec3(0) : m_Joints[joint.parent].position)});
    return joints;
}

std::vector<JointTransform> Skeleton::Solve(const Pose& pose) const {
    std::vector<JointTransform> joints = Rest();
    for (int joint = 0; joint < std::ssize(joints); ++joint) {
        // For a limb's end the move shifts the goal in Reach. Added here too, it would change the
        // length of the second bone, which Reach measures from this position.
        if (std::ranges::count(m_Limbs, joint, &Limb::end) == 0)
            joints[joint].position += pose[joint].move;
        joints[joint].rotation = FromEuler(pose[joint].turn);
        joints[joint].scale += pose[joint].growth;
    }
    // Limbs bend in the order they were added, and each sees the joints as the earlier ones left
    // them. A limb that grips something carried by another must come after it.
    for (const Limb& limb : m_Limbs)
        Reach(limb, pose[limb.end], joints);
    return joints;
}

glm::mat4 Skeleton::MatrixOf(int joint, const std::vector<JointTransform>& joints) const {
    if (joint == None)
        return glm::mat4(1);
    const auto& [position, rotation, scale] = joints[joint];
    return MatrixOf(m_Joints[joint].parent, joints) * Compose(position, rotation, scale);
}

glm::quat Skeleton::RotationOf(int joint, const std::vector<JointTransform>& joints) const {
    return joint == None ? glm::quat(1, 0, 0, 0) : RotationOf(m_Joints[joint].parent, joints) * joints[joint].rotation;
}

void Skeleton::Reach(const Limb& limb, const JointPose& pose, std::vector<JointTransform>& joints) const {
    const int middle = m_Joints[limb.end].parent, upper = m_Joints[middle].parent, base = m_Joints[upper].parent;
    // With an all-zero pose and no grip, the goal is the end's own rest position, carried along by
    // the space joint.
    glm::vec3 goal = TransformPoint(MatrixOf(limb.space, joints),
                                    m_Joints[limb.end].position - m_Joints[limb.space].position + pose.move);
    glm::quat facing = RotationOf(limb.space, joints) * FromEuler(pose.turn);
    if (limb.grip != None) {
        const float hold = glm::clamp(pose.hold.x, 0.0f, 1.0f);
        goal = glm::mix(goal, glm::vec3(MatrixOf(limb.grip, joints)[3]), hold);
        facing = glm::slerp(facing, RotationOf(limb.grip, joints), hold);
    }
    const glm::mat4 baseMatrix = MatrixOf(base, joints);
    // A growth of -1 above the limb scales it to nothing and leaves no inverse to take. The limb
    // then keeps the plain turns that Solve gave it.
    if (std::abs(glm::determinant(baseMatrix)) < 1e-9f)
        return;

    // From here on everything is in the space of the joint that the limb hangs from.
    const glm::vec3 first = joints[middle].position, second = joints[limb.end].position;
    const float a = glm::length(first), b = glm::length(second);
    const glm::vec3 toGoal = TransformPoint(glm::inverse(baseMatrix), goal) - joints[upper].position;
    const glm::vec3 along = Direction(toGoal);
    // Keeps the triangle closable: bones of 3 and 2 reach from 1.001 to 5, and a goal 7 away just
    // straightens the limb towards it. The small margin also keeps the divisor below from being
    // zero when the bones are equal.
    const float distance = glm::clamp(glm::length(toGoal), std::abs(a - b) + 1e-3f, a + b);

    // The hinge follows the limb by the shortest turn, so that an elbow never flips as the hand passes by.
    const glm::vec3 restAlong = Direction(first + second);
    const glm::vec3 restHinge = Direction(glm::cross(limb.bend, restAlong));
    const glm::vec3 hinge = glm::quat(restAlong, along) * restHinge;
    // The law of cosines gives how far along the line the knee lies: bones of 5 and 5 over a
    // distance of 8 put it 4 ahead and 3 to the side. The max below absorbs rounding when the limb
    // is straight.
    const float ahead = (a * a - b * b + distance * distance) / (2 * distance);
    const glm::vec3 knee = along * ahead + glm::cross(along, hinge) * std::sqrt(std::max(a * a - ahead * ahead, 0.0f));

    const glm::quat upperTurn = BoneFrame(knee, hinge) * glm::inverse(BoneFrame(first, restHinge));
    const glm::quat lowerTurn = BoneFrame(along * distance - knee, hinge) * glm::inverse(BoneFrame(second, restHinge));
    joints[upper].rotation = upperTurn;
    // Both turns are in the base's space, so the upper one is taken off to make this one local.
    // The end likewise sheds all the turns above it, and keeps its facing however the limb bends.
    joints[middle].rotation = glm::inverse(upperTurn) * lowerTurn;
    joints[limb.end].rotation = glm::inverse(RotationOf(base, joints) * lowerTurn) * facing;
}

Mesh Skeleton::Deform(Mesh mesh, const std::vector<JointTransform>& joints) const {
    std::vector<glm::mat4> skin;
    skin.reserve(joints.size());
    // Taking off the rest position first makes the matrix the identity at rest, so an unposed mesh
    // stays as it is.
    for (int joint = 0; joint < std::ssize(joints); ++joint)
        skin.push_back(glm::translate(MatrixOf(joint, joints), -m_Joints[joint].position));
    if (skin.empty())
        return mesh;
    for (Vertex& vertex : mesh.vertices) {
        const glm::mat4 matrix =
            skin[vertex.joints.x] * (1 - vertex.secondWeight) + skin[vertex.joints.y] * vertex.secondWeight;
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Direction(glm::mat3(matrix) * vertex.normal);
    }
    return mesh;
}

void Skeleton::Scale(float factor) {
    // Limbs need no scaling, since Reach measures the bones from the joints and uses only the
    // direction of bend.
    for (Joint& joint : m_Joints)
        joint.position *= factor;
}

} // namespace Bake
