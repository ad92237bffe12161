/// Nodes by name. Bullets come and go all through a fight, so entries are reused and a lookup never allocates.
#pragma once

#include "core/Common.h"

#include <unordered_map>
#include <vector>

namespace Quoril {

class NameRegistry {
public:
    /// Replaces an older entry of that name.
    void Add(std::string_view name, Node& node);
    /// Leaves an entry alone that has passed to another node.
    void Remove(std::string_view name, const Node& node);
    Node* Find(std::string_view name) const;
    void Clear() { m_Nodes.clear(); }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Map = std::unordered_map<std::string, Ref<Node>, Hash, std::equal_to<>>;

    Map m_Nodes;
    std::vector<Map::node_type> m_Spare;
};

} // namespace Quoril
