/*
 * Maps names to nodes and recycles the map entries that are taken out.
 */
#include "actors/pools/NameRegistry.h"

namespace Quoril {

void NameRegistry::Add(std::string_view name, Node& node) {
    if (const auto found = m_Nodes.find(name); found != m_Nodes.end()) {
        found->second = &node;
    } else if (m_Spare.empty()) {
        m_Nodes.emplace(name, &node);
    } else {
        // An extracted entry keeps its allocation, and its key can be changed only while it is
        // outside the map.
        Map::node_type entry = std::move(m_Spare.back());
        m_Spare.pop_back();
        entry.key() = name;
        entry.mapped() = &node;
        m_Nodes.insert(std::move(entry));
    }
}

void NameRegistry::Remove(std::string_view name, const Node& node) {
    if (const auto found = m_Nodes.find(name); found != m_Nodes.end() && found->second == &node)
        m_Spare.push_back(m_Nodes.extract(found));
}

Node* NameRegistry::Find(std::string_view name) const {
    const auto found = m_Nodes.find(name);
    // An entry whose node has been destroyed yields null too.
    return found == m_Nodes.end() ? nullptr : found->second.Get();
}

} // namespace Quoril
