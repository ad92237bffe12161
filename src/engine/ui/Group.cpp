/*
 * Registers both fields with the type and finds a node's Group, adding one when the node has none.
 */
#include "engine/ui/Group.h"

#include "engine/scene/Type.h"

namespace Engine {

void Group::Describe(Type<Group>& type) {
    type.Field("alpha", &Group::m_Alpha);
    type.Field("touchable", &Group::m_Touchable);
}

Group& Group::Of(Node& node) {
    Group* group = node.Get<Group>();
    return group ? *group : node.Add<Group>();
}

} // namespace Engine
