/// One object of the scene tree: a name, a tag, a layer, a transform, children and components.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Argument.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Defined in Type.h, which a file that calls Node::Add includes.
template <class T>
TypeInfo& TypeOf();

/// Whether a search below a node enters its switched-off children.
enum class Search { Active, All };

/// What stays the same when a node gets another parent.
enum class Keep { World, Local };

class Node final : public Object {
public:
    /// A new, active node on its parent's layer; at the top of the scene without a parent.
    static Node& Create(std::string_view name, Node* parent = nullptr);

    /// The first active node anywhere in the scene with this name; "A/B/C" goes on from an A through its children.
    static Node* Find(std::string_view path);
    static Node* FindTagged(std::string_view tag);
    static std::vector<Node*> FindAllTagged(std::string_view tag);

    /// The first component of a type on any active node.
    template <class T>
    static T* FindFirst() {
        return Top().GetBelow<T>();
    }

    template <class T>
    static std::vector<T*> FindAll() {
        return Top().GetAllBelow<T>();
    }

    /// The nodes at the top of the scene.
    static std::span<Node* const> Roots() { return Top().Children(); }

    ~Node() override;

    /// Destroys the node and everything below it at once. Safe inside any callback, the node's own included.
    void Destroy();
    /// Destroys it at the end of the frame in which `seconds` of game time have passed.
    void DestroyLater(float seconds = 0);
    /// Lets the node outlive its scene. If it has a parent by then, it moves to the top.
    void KeepAcrossScenes() { m_Lasting = true; }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string_view name) { m_Name = name; }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string_view tag) { m_Tag = tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    /// Switched on, as are all nodes above it.
    bool IsActive() const { return m_Active; }
    /// The node's own switch.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    void SetActive(bool active);

    // The tree

    Node* Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    /// Makes the node the last child of `parent`, or a root for null.
    void SetParent(Node* parent, Keep keep = Keep::World);
    /// Copy the list before a loop that adds, moves or destroys children.
    std::span<Node* const> Children() const { return m_Children; }
    /// The node at a path such as "Panel/Button" or "../Door", active or not.
    Node* FindChild(std::string_view path) const;
    /// The first node of this name, depth first, starting with this one.
    Node* FindBelow(std::string_view name, Search search = Search::All);
    /// True for `ancestor` itself too.
    bool IsBelow(const Node& ancestor) const;
    /// Moves the node among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);

    /// The first node, depth first and starting with this one, for which `test` holds.
    template <class Test>
    Node* FindIf(Test&& test, Search search = Search::Active) {
        if (test(*this))
            return this;
        for (Node* child : m_Children)
            if (search == Search::All || child->m_ActiveSelf)
                if (Node* found = child->FindIf(test, search))
                    return found;
        return nullptr;
    }

    /// Visits this node and those below it, depth first. The visit must leave the tree as it is.
    template <class Visit>
    void ForEachBelow(Visit&& visit, Search search = Search::Active) {
        FindIf([&visit](Node& node) { return visit(node), false; }, search);
    }

    // The transform

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales from the top down; exact unless a rotated node lies under an uneven scale.
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last value whenever the node's place in the world was set in between.
    unsigned Revision() const { return World().revision; }

    // Components

    /// On an active node the new component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }

    Component& Add(const TypeInfo& type);
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    /// The node's first component that is a T, which may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// The first T on this node or below it, depth first.
    template <class T>
    T* GetBelow(Search search = Search::Active) {
        T* found = nullptr;
        FindIf([&found](Node& node) { return (found = node.Get<T>()) != nullptr; }, search);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::Active) {
        std::vector<T*> all;
        const auto collect = [&all](Node& node) {
            for (const auto& component : node.m_Components)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        };
        ForEachBelow(collect, search);
        return all;
    }

    /// The nearest T on this node or above it.
    template <class T>
    T* GetAbove() const {
        for (const Node* node = this; node; node = node->m_Parent)
            if (T* found = node->Get<T>())
                return found;
        return nullptr;
    }

    /// Visits the components that the node has now; the visit may add or destroy anything.
    void ForEachComponent(const std::function<void(Component&)>& visit);

    /// Calls the method on every component that describes one of this name, on an inactive node too.
    /// False when nobody answered.
    bool Call(std::string_view method, const Argument& argument = {});

private:
    friend class Component;
    friend class Scenes;

    struct Placement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        unsigned revision = 0;
        bool stale = true;
    };

    /// Only Scenes makes nodes.
    class Key {
        friend class Scenes;
        Key() = default;
    };

public:
    Node(Key, std::string_view name, Node* parent);

private:
    /// The unnamed node above all roots.
    static Node& Top();

    const Placement& World() const {
        if (m_World.stale)
            Place();
        return m_World;
    }

    void Place() const;
    void MarkMoved();
    void Attach(Node& parent);
    void Detach();
    void RefreshActive();
    static void RefreshActive(std::span<Node* const> nodes);
    void SpreadActive(std::vector<Component*>& affected);
    void Release(Component& component);
    void Bury();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Active = true;
    bool m_Lasting = false;
    bool m_Dying = false;
    Node* m_Parent = nullptr;
    std::vector<Node*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Placement m_World;
};

} // namespace Engine
