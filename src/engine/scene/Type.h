/// The description of a component: its fields, events and methods by name. Loading, wiring, calls by name and the
/// content check all work from it.
///
///     void Door::Describe(Engine::Type<Door>& type) {
///         type.Field("m_Speed", &Door::m_Speed);
///         type.Event("Opened", &Door::Opened);
///         type.Method("OnAction", &Door::OnAction);
///     }
///
/// A class describes only what it adds: it inherits the descriptions of its registered base classes. A plain struct
/// can describe its fields in the same way, and is then read from a JSON object.
#pragma once

#include "engine/base/Event.h"
#include "engine/content/Reader.h"
#include "engine/content/Resources.h"
#include "engine/scene/Node.h"

#include <map>

namespace Engine {

class TypeInfo {
public:
    /// `self` is the Component, or the struct, that the member belongs to.
    struct Field {
        std::function<void(void* self, const Reader&)> read;
    };

    struct Method {
        Argument::Fit (*fit)(const Argument&);
        std::function<void(void* self, const Argument&)> call;
    };

    /// The per-frame callbacks that the class overrides; it is not visited for the others.
    struct Passes {
        bool fixedUpdate, update, lateUpdate;
    };

    /// The registered component type of that name, or null.
    static const TypeInfo* Find(std::string_view name);
    /// Every registered component type, by name.
    static const std::map<std::string_view, const TypeInfo*>& All();

    std::string_view Name() const { return m_Name; }
    Passes GetPasses() const { return m_Passes; }
    bool IsAbstract() const { return m_Make == nullptr; }
    std::unique_ptr<Component> Make() const;

    /// Sets the fields that the JSON object names; any other key fails.
    void ReadFields(void* self, const Reader& object) const;
    const std::multimap<std::string_view, Field>& Fields() const { return m_Fields; }
    const std::multimap<std::string_view, Method>& Methods() const { return m_Methods; }
    /// The overload that suits the argument best, or null.
    const Method* FindMethod(std::string_view name, const Argument& argument) const;

private:
    template <class>
    friend class Type;
    template <class T>
    friend TypeInfo& TypeOf();
    template <class T>
    friend void Register(std::string_view name);

    void Publish(std::string_view name);
    void Inherit(const Component& sample) const;

    std::string_view m_Name;
    Passes m_Passes{};
    std::unique_ptr<Component> (*m_Make)() = nullptr;
    bool (*m_Includes)(const Component&) = nullptr;
    // The bases' members are appended when the first instance shows which the bases are.
    mutable bool m_Inherited = false;
    mutable std::multimap<std::string_view, Field> m_Fields;
    mutable std::multimap<std::string_view, Method> m_Methods;
};

/// One entry of an event's list in content: { "target": "../Gate", "call": "OnAction", "argument": 2 }.
struct Wire {
    static Wire Read(const Reader& reader);

    /// Makes the call with the entry's own argument, or else with the event's.
    void Fire(const Argument& eventArgument) const;

    Ref<Node> target;
    std::string method;
    Constant argument;
};

/// What Describe fills in. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_Info(info) {}

    /// A data member of any type that has a Codec: numbers, texts, vectors, colours, enums, Ref, Asset, described
    /// structs, and lists of these.
    template <class Value, class Owner>
    requires(!std::is_function_v<Value>) void Field(std::string_view name, Value Owner::*member) {
        Field(name, [member](T& self, const Reader& reader) { reader.Into(self.*member); });
    }

    /// A field that is set through a method.
    template <class Value, class Owner>
    void Field(std::string_view name, void (Owner::*set)(Value)) {
        Field(name, [set](T& self, const Reader& reader) { (self.*set)(reader.As<std::remove_cvref_t<Value>>()); });
    }

    /// A field that reads itself.
    template <std::invocable<T&, const Reader&> Read>
    void Field(std::string_view name, Read read) {
        m_Info.m_Fields.emplace(name, TypeInfo::Field{[read](void* self, const Reader& r) { read(Cast(self), r); }});
    }

    /// An event that content can wire to methods. Its first argument, if any, travels with the call.
    template <class Owner, class... Args>
    void Event(std::string_view name, Engine::Event<Args...> Owner::*event) {
        Field(name, [event](T& self, const Reader& reader) {
            for (const Wire& wire : reader.As<std::vector<Wire>>())
                (self.*event).Subscribe(wire.target.Get(), [wire](Args... args) { wire.Fire(FirstOf(args...)); });
        });
    }

    /// A method without a parameter; it ignores any argument. `Method<void>` picks it among overloads.
    template <class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)()) {
        AddMethod(
            name, [](const Argument&) { return Argument::Fit::Ignored; },
            [method](void* self, const Argument&) { (Cast(self).*method)(); });
    }

    /// A method with one parameter. `Method<int>` picks among overloads.
    template <class Parameter, class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)(Parameter)) {
        AddMethod(
            name, [](const Argument& argument) { return argument.FitFor<Parameter>(); },
            [method](void* self, const Argument& argument) { (Cast(self).*method)(argument.As<Parameter>()); });
    }

    /// A method given as a function of the component and the argument, for names that come from a table.
    template <std::invocable<T&, const Argument&> Call>
    void Method(std::string_view name, Call call) {
        AddMethod(
            name, [](const Argument&) { return Argument::Fit::Ignored; },
            [call](void* self, const Argument& argument) { call(Cast(self), argument); });
    }

private:
    static T& Cast(void* self) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T&>(*static_cast<Component*>(self));
        else
            return *static_cast<T*>(self);
    }

    static Argument FirstOf() { return {}; }
    static Argument FirstOf(const auto& first, const auto&...) { return first; }

    void AddMethod(std::string_view name, decltype(TypeInfo::Method::fit) fit, decltype(TypeInfo::Method::call) call) {
        m_Info.m_Methods.emplace(name, TypeInfo::Method{fit, std::move(call)});
    }

    TypeInfo& m_Info;
};

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info = [] {
        TypeInfo made;
        if constexpr (std::is_base_of_v<Component, T>) {
            using Plain = void (Component::*)();
            using Timed = void (Component::*)(float);
            made.m_Passes.fixedUpdate = !requires { requires std::same_as<decltype(&T::OnFixedUpdate), Plain>; };
            made.m_Passes.update = !requires { requires std::same_as<decltype(&T::OnUpdate), Timed>; };
            made.m_Passes.lateUpdate = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Timed>; };
            made.m_Includes = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>)
                made.m_Make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (Described<T>) {
            Type<T> type(made);
            T::Describe(type);
        }
        return made;
    }();
    return info;
}

/// Makes a component class known to content under `name`. A base class with a description is registered too.
template <class T>
void Register(std::string_view name) {
    TypeOf<T>().Publish(name);
}

template <Described T>
struct Codec<T> {
    static void Read(const Reader& reader, T& value) { TypeOf<T>().ReadFields(&value, reader); }
};

/// The node that a path in content leads to. "Child/Grandchild", "../Sibling" and "." start at the node being read;
/// "/Child" at the top of the file being instantiated; "#Name/Child" at the nearest node of that name.
Node& ReadNodePath(const Reader& reader);

/// The path of the node, or of the node that carries the component; null for none.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& ref) {
        if (reader.IsNull())
            ref = nullptr;
        else if constexpr (std::is_same_v<T, Node>)
            ref = &ReadNodePath(reader);
        else if (!(ref = ReadNodePath(reader).Get<T>()))
            reader.Fail("\"" + reader.Text() + "\" lacks the component that this field needs");
    }
};

} // namespace Engine
