/*
 * Keeps the tree of nodes: who is whose child, which nodes are active, where they are and which
 * components they carry. Work that notifies components first gathers them in an Audience and then
 * calls them, because a callback may change the tree. Active state is pushed down the tree at once
 * by SpreadActive, while a move only marks world placements stale and Place works them out. What
 * is destroyed goes to Scenes::Discard instead of being deleted on the spot.
 */
#include "engine/scene/Node.h"

#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace Engine {
namespace {

/// A list of components to notify, taken before the first of them can change the tree. Nested lists stack up in one
/// buffer, so that switching nodes on and off allocates nothing.
class Audience {
public:
    // If an outer list fills places 0 to 4, one made inside its callbacks starts at 5 and cuts the
    // buffer back to 5 when it goes. Components must be added after the Audience is made, or
    // ForEach passes over them.
    Audience() : m_First(Buffer().size()) {}
    ~Audience() { Buffer().resize(m_First); }
    Audience(const Audience&) = delete;
    Audience& operator=(const Audience&) = delete;

    static std::vector<Component*>& Buffer() {
        static std::vector<Component*> buffer;
        return buffer;
    }

    static void Invite(const Node& node) {
        for (const auto& component : node.Components())
            Buffer().push_back(component.get());
    }

    template <class Visit>
    void ForEach(Visit&& visit) const {
        // Goes by index up to an end fixed beforehand: a nested list may grow the buffer and move
        // its storage. An earlier callback may have destroyed a later component, hence the
        // question whether it is alive.
        for (std::size_t i = m_First, end = Buffer().size(); i < end; ++i)
            if (Buffer()[i]->IsAlive())
                visit(*Buffer()[i]);
    }

private:
    std::size_t m_First;
};

/// Follows a path through active children, trying every namesake on the way.
Node* FollowActive(Node& from, std::string_view path) {
    if (path.empty())
        return &from;
    const std::string_view name = TakeUntil(path, '/');
    // With two active children "a" of which only the second has an active "b", "a/b" still finds
    // it.
    for (Node* child : from.Children())
        if (child->IsActive() && child->Name() == name)
            if (Node* found = FollowActive(*child, path))
                return found;
    return nullptr;
}

/// A zero scale cannot be undone; that axis then keeps `fallback`.
Vec3 Unscaled(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : fallback[axis];
    return value;
}

} // namespace

Node::Node(Key, std::string_view name, Node* parent) : m_Name(name) {
    if (!parent)
        return;
    // The active state is copied without RefreshActive, since a new node has no components to
    // notify yet.
    m_Layer = parent->m_Layer;
    m_Active = parent->m_Active;
    Attach(*parent);
}

Node::~Node() = default;

Node& Node::Top() { return Scenes::Top(); }

Node& Node::Create(std::string_view name, Node* parent) {
    if (parent && !parent->IsAlive())
        Log::Bug("A node was created under a destroyed parent");
    return Scenes::MakeNode(name, parent ? *parent : Top());
}

Node* Node::Find(std::string_view path) {
    if (path.empty())
        return nullptr;
    if (path.starts_with('/'))
        return FollowActive(Top(), path.substr(1));
    const std::string_view first = TakeUntil(path, '/');
    Node* found = nullptr;
    // A namesake below which the rest of the path leads nowhere does not end the search.
    Top().FindIf([&](Node& node) { return node.m_Name == first && (found = FollowActive(node, path)); });
    return found;
}

Node* Node::FindTagged(std::string_view tag) {
    // The node without a parent, the top one, is passed over.
    return Top().FindIf([tag](const Node& node) { return node.m_Parent && node.m_Tag == tag; });
}

std::vector<Node*> Node::FindAllTagged(std::string_view tag) {
    std::vector<Node*> nodes;
    Top().ForEachBelow([&](Node& node) {
        if (node.m_Parent && node.m_Tag == tag)
            nodes.push_back(&node);
    });
    return nodes;
}

void Node::Destroy() {
    if (m_Dying)
        return;
    // Set first: it makes SpreadActive count this node as inactive and turns a second Destroy from
    // a callback into nothing.
    m_Dying = true;
    RefreshActive();
    {
        const Audience audience;
        // Takes in inactive nodes too, as this part of the tree has just been switched off.
        ForEachBelow(Audience::Invite, Search::All);
        audience.ForEach([this](Component& component) {
            // An earlier callback may have taken this part of the tree to safety.
            if (component.GetNode().IsBelow(*this))
                component.End();
        });
    }
    // A callback may have destroyed an ancestor and buried this node with it. Its m_Parent is then
    // null, and Detach would go through it.
    if (!IsAlive())
        return;
    Detach();
    Bury();
}

void Node::DestroyLater(float seconds) { Scenes::Doom(*this, seconds); }

// Retires the whole subtree without any callback; Destroy has called End on the components before.
void Node::Bury() {
    m_Dying = true;
    for (Node* child : std::exchange(m_Children, {})) {
        child->m_Parent = nullptr;
        child->Bury();
    }
    for (const auto& component : m_Components) {
        // With this, a later Component::Destroy returns at once instead of releasing the component
        // again.
        component->m_Life = Component::Life::Ending;
        component->Retire();
    }
    Retire();
    Scenes::Discard(*this);
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + '/' + m_Name : m_Name; }

void Node::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActive();
}

void Node::RefreshActive() { RefreshActive(std::array{this}); }

void Node::RefreshActive(std::span<Node* const> nodes) {
    const Audience audience;
    // All active flags are settled before the first callback. Both passes below look at the state
    // of the moment, so a component whose node an earlier callback switched off again is neither
    // created nor enabled.
    for (Node* node : nodes)
        node->SpreadActive(Audience::Buffer());
    audience.ForEach([](Component& component) { component.CreateIfDue(); });
    audience.ForEach([](Component& component) { component.RefreshRunning(); });
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && !m_Dying && m_Parent && m_Parent->m_Active;
    // Children depend on this node's m_Active alone, so nothing below can have changed either.
    // Switching off a child of an inactive node ends here, with only m_ActiveSelf to remember it.
    if (active == m_Active)
        return;
    m_Active = active;
    for (const auto& component : m_Components) {
        affected.push_back(component.get());
        if (!active)
            component->StopRoutines();
    }
    for (Node* child : m_Children)
        child->SpreadActive(affected);
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : Top();
    if (&target == m_Parent || !IsAlive() || !target.IsAlive())
        return;
    if (target.IsBelow(*this))
        Log::Bug("A node cannot become its own descendant");
    // A copy taken under the old parent; after Attach, World() would answer for the new one.
    const Placement before = World();
    Detach();
    Attach(target);
    if (keep == Keep::World) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // A world scale of 6 under a target scaled by 2 becomes a local scale of 3.
        SetLocalScale(Unscaled(before.scale, target.Scale(), m_LocalScale));
    }
    // Comes last, so that callbacks find the node at its final place.
    RefreshActive();
}

void Node::Attach(Node& parent) {
    m_Parent = &parent;
    parent.m_Children.push_back(this);
    MarkMoved();
}

void Node::Detach() {
    std::erase(m_Parent->m_Children, this);
    m_Parent = nullptr;
}

// Takes the first namesake at each step, active or not, and never turns back. "../Door" finds a
// sibling, an empty path the node itself; a path that ends at the top node gives null.
Node* Node::FindChild(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const std::string_view step = TakeUntil(path, '/');
        if (step == "..") {
            node = node->m_Parent;
        } else if (step != ".") {
            const auto child = std::ranges::find(node->m_Children, step, &Node::m_Name);
            node = child == node->m_Children.end() ? nullptr : *child;
        }
    }
    return node == &Top() ? nullptr : const_cast<Node*>(node);
}

Node* Node::FindBelow(std::string_view name, Search search) {
    return FindIf([name](const Node& node) { return node.m_Name == name; }, search);
}

// A node counts as below itself, which lets Destroy end the node's own components too.
bool Node::IsBelow(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsBelow(ancestor));
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!m_Parent)
        return;
    std::vector<Node*>& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The index counts among the other siblings, and one too large means last: of four children,
    // index 9 is cut to 3 once this node is taken out.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Node::SetLocalPosition(Vec3 position) {
    m_LocalPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    m_LocalRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    m_LocalScale = scale;
    MarkMoved();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? m_Parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse; normalising keeps rounding errors from
    // building up.
    SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

// Goes down from the outermost ancestor and undoes position, rotation and scale at each node. With
// position 1, scale 2 and no rotation, 5 becomes 2. An axis scaled to zero gives 0.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? m_Parent->ToLocal(worldPoint) : worldPoint;
    return Unscaled(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale, Vec3(0));
}

void Node::Place() const {
    m_World.matrix = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_World.rotation = m_LocalRotation;
    m_World.scale = m_LocalScale;
    if (const Node* parent = Parent()) {
        // Whatever is above must be fresh before this node is marked so: MarkMoved stops at a
        // stale node and would leave a fresh one below it out of date.
        const Placement& above = parent->World();
        m_World.matrix = above.matrix * m_World.matrix;
        m_World.rotation = above.rotation * m_World.rotation;
        // Scales are multiplied axis by axis, apart from the matrix and without regard to
        // rotations between the nodes.
        m_World.scale *= above.scale;
    }
    ++m_World.revision;
    m_World.stale = false;
}

void Node::MarkMoved() {
    // Below a stale node everything is stale already.
    if (std::exchange(m_World.stale, true))
        return;
    for (Node* child : m_Children)
        child->MarkMoved();
}

Component& Node::Add(const TypeInfo& type) {
    // Refers to the component itself, not to its place in the list, so it stays good if OnCreate
    // adds more components.
    Component& component = *m_Components.emplace_back(type.Make());
    component.m_Node = this;
    component.m_Type = &type;
    // Needs m_Node, which is why the fields are set first. On an inactive node the component stays
    // New until RefreshActive reaches it.
    component.CreateIfDue();
    component.RefreshRunning();
    return component;
}

void Node::Release(Component& component) {
    const auto place = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    // Ownership moves on before the emptied place is erased, as the component may be in the middle
    // of one of its own methods.
    Scenes::Discard(std::move(*place));
    m_Components.erase(place);
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) {
    const Audience audience;
    Audience::Invite(*this);
    audience.ForEach(visit);
}

// Calls every component that has a fitting method, not just the first, and tells whether there was
// one. Components added by these calls are left out, and those destroyed meanwhile are skipped.
bool Node::Call(std::string_view method, const Argument& argument) {
    bool answered = false;
    const Audience audience;
    Audience::Invite(*this);
    audience.ForEach([&](Component& component) {
        if (const TypeInfo::Method* found = component.GetType().FindMethod(method, argument)) {
            answered = true;
            found->call(&component, argument);
        }
    });
    return answered;
}

} // namespace Engine
