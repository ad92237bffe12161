/*
 * Turns a template into live nodes. The document is expanded once, on construction, and each copy
 * is then built from the finished tree: Builder makes nodes and components below a switched-off
 * root, reads the fields, and calls OnLoaded. Activate comes last and applies the root's own
 * switch, which wakes the copy if its parent is active.
 */
#include "engine/scene/Template.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateExpansion.h"
#include "engine/scene/Type.h"

namespace Engine {
namespace {

/// Makes the whole tree before it reads any field, so that a field can point anywhere in it.
class Builder {
public:
    explicit Builder(Node& root) : m_Root(root) {}

    void Build(const Reader& tree) {
        Fill(m_Root, tree);
        for (const auto& [component, fields] : m_Components)
            component->GetType().ReadFields(component, fields);
        // A second loop, so that OnLoaded finds the fields of the other components in the copy
        // already read. A Failure from it is raised again through the component's entry in the
        // document.
        for (const auto& [component, fields] : m_Components) {
            try {
                component->OnLoaded();
            } catch (const Failure& failure) {
                fields.Fail(failure.what());
            }
        }
    }

private:
    void Fill(Node& node, const Reader& source) {
        node.SetTag(source.Get("tag", std::string()));
        if (const std::optional<Reader> layer = source.Find("layer"))
            node.SetLayer(Layers::Read(*layer));
        node.SetLocalPosition(source.Get("position", Vec3(0)));
        node.SetLocalRotation(source.Get("rotation", Quat()));
        node.SetLocalScale(source.Get("scale", Vec3(1)));
        if (const std::optional<Reader> components = source.Find("components"))
            for (const auto& [name, fields] : components->Members())
                AddComponent(node, name, fields);
        if (const std::optional<Reader> children = source.Find("children")) {
            for (const Reader& entry : children->Items()) {
                Node& child = Node::Create(entry["name"].Text(), &node);
                child.SetActive(entry.Get("active", true));
                Fill(child, entry);
            }
        }
    }

    void AddComponent(Node& node, std::string_view name, const Reader& fields) {
        // Null stands for no component. A template that includes another can thus remove an
        // inherited component by setting it to null, since expansion keeps the null in the tree.
        if (fields.IsNull())
            return;
        // "BoxCollider#2" is a second component of one type.
        const TypeInfo* type = TypeInfo::Find(TakeUntil(name, '#'));
        if (!type || type->IsAbstract())
            fields.Fail("unknown component");
        m_Components.emplace_back(&node.Add(*type), fields.InScope({&node, &m_Root}));
    }

    Node& m_Root;
    std::vector<std::pair<Component*, Reader>> m_Components;
};

} // namespace

Asset<Template> Template::Load(const ResourceFile& file) {
    return std::make_shared<Template>(Document(file), file.Name());
}

Template::Template(const Document& source, std::string_view name) : m_Tree(ExpandTemplate(source, name)) {}

Ref<Node> Template::Instantiate(Node* parent) const { return Activate(InstantiateInactive(parent)); }

Ref<Node> Template::Instantiate(Vec3 position, Quat rotation, Node* parent) const {
    Node& root = InstantiateInactive(parent);
    // The world placement replaces the template's local position and rotation while the copy is
    // still off, so that its components wake in their final place. The scale stays as the template
    // has it.
    root.SetPosition(position);
    root.SetRotation(rotation);
    return Activate(root);
}

Node& Template::InstantiateInactive(Node* parent) const {
    Node& root = Node::Create(Name(), parent);
    // Node::Add creates and enables a component at once on an active node, which here would be
    // before its fields are read.
    root.SetActive(false);
    try {
        Builder(root).Build(m_Tree.Root());
    } catch (const Failure&) {
        // Removes the half-built copy from the scene before the failure goes on to the caller.
        root.Destroy();
        throw;
    }
    return root;
}

Ref<Node> Template::Activate(Node& root) const {
    // Fill applies "active" to children but not to the root, so a caller of InstantiateInactive
    // gets the root switched off whatever the document says.
    root.SetActive(m_Tree.Root().Get("active", true));
    return &root;
}

} // namespace Engine
