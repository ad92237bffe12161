/// A tree of nodes written in JSON, from which any number of copies can be made. docs/content.md has the format.
#pragma once

#include "engine/content/Document.h"
#include "engine/scene/Node.h"

namespace Engine {

class Template {
public:
    static constexpr std::array Extensions{".json"};
    static Asset<Template> Load(const ResourceFile& file);

    /// `name` is the root's name unless the document gives one.
    Template(const Document& source, std::string_view name);

    /// The name of the root node.
    const std::string& Name() const { return m_Tree.Root()["name"].Text(); }

    /// A copy with the local transform that the template gives it. The handle is null only if the copy destroyed
    /// itself on being created.
    Ref<Node> Instantiate(Node* parent = nullptr) const;
    /// A copy at a place in the world.
    Ref<Node> Instantiate(Vec3 position, Quat rotation = {}, Node* parent = nullptr) const;
    /// A switched-off copy, whose components have their fields but have not been created yet.
    Node& InstantiateInactive(Node* parent = nullptr) const;

private:
    Ref<Node> Activate(Node& root) const;

    /// With every inclusion, parameter and repetition worked out.
    Document m_Tree;
};

} // namespace Engine
