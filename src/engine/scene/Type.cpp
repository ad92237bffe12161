/*
 * Keeps a table of component types by name and uses it to read fields, choose methods and connect
 * events to nodes. Publish enters a type, and the first Make adds the members of its registered
 * bases, so bases must be registered by then. ReadFields then fills an object from JSON. A Wire
 * finds its target and checks the method name while content is read, and picks the overload when
 * the event fires.
 */
#include "engine/scene/Type.h"

#include "engine/base/Text.h"

#include <set>

namespace Engine {
namespace {

// Built on first use, so it is ready however early a type registers. The keys are views, so the
// names must outlive the table.
std::map<std::string_view, const TypeInfo*>& Registry() {
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

/// What every node answers when an event is wired to it, beside the methods of its components.
constexpr std::string_view SetActiveCall = "SetActive";

// Searches below the node, then below each ancestor, so the closest match wins. It ends after
// scope.top, which keeps names above that node out of reach.
Node* Nearest(const Reader::Scope& scope, std::string_view name) {
    for (Node* node = scope.node; node; node = node == scope.top ? nullptr : node->Parent())
        if (Node* found = node->FindBelow(name))
            return found;
    return nullptr;
}

} // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

const std::map<std::string_view, const TypeInfo*>& TypeInfo::All() { return Registry(); }

void TypeInfo::Publish(std::string_view name) {
    m_Name = name;
    // try_emplace leaves an existing entry alone: the first type keeps the name, and publishing
    // the same type again is silent.
    if (Registry().try_emplace(name, this).first->second != this)
        Log::Bug(fmt::format("Two component types are registered as {}", name));
}

std::unique_ptr<Component> TypeInfo::Make() const {
    std::unique_ptr<Component> component = m_Make();
    // The flag lets the merge run once; a second run would append every base member again.
    if (!std::exchange(m_Inherited, true))
        Inherit(*component);
    return component;
}

void TypeInfo::Inherit(const Component& sample) const {
    // Equal keys keep the order of insertion and the first match wins, so the class's own members come first.
    for (const auto& [name, base] : Registry()) {
        if (base != this && base->m_Includes(sample)) {
            m_Fields.insert(base->m_Fields.begin(), base->m_Fields.end());
            m_Methods.insert(base->m_Methods.begin(), base->m_Methods.end());
        }
    }
}

void TypeInfo::ReadFields(void* self, const Reader& object) const {
    for (const auto& [key, value] : object.Members()) {
        // lower_bound gives the first of equal keys, which find does not promise for a multimap.
        // The class's own field thus hides a base's field of the same name.
        const auto field = m_Fields.lower_bound(key);
        if (field != m_Fields.end() && field->first == key) {
            field->second.read(self, value);
        } else if (m_Includes && key == "enabled") {
            static_cast<Component*>(self)->SetEnabled(value.Bool());
        } else {
            std::set<std::string_view> known;
            for (const auto& [name, unused] : m_Fields)
                known.insert(name);
            value.Fail(fmt::format("unknown field; there are: {}", fmt::join(known, ", ")));
        }
    }
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view name, const Argument& argument) const {
    const Method* best = nullptr;
    Argument::Fit bestFit = Argument::Fit::None;
    for (auto [it, end] = m_Methods.equal_range(name); it != end; ++it) {
        // Only a strictly better fit replaces the choice, so None is never chosen and, on a tie,
        // the class's own method beats an inherited one.
        if (const Argument::Fit fit = it->second.fit(argument); fit > bestFit) {
            best = &it->second;
            bestFit = fit;
        }
    }
    return best;
}

Wire Wire::Read(const Reader& reader) {
    reader.AllowOnly({"target", "call", "argument"});
    Wire wire{&ReadNodePath(reader["target"]), reader["call"].Text(), reader.Get("argument", Constant())};
    // Without an argument of its own, the entry depends on what the event will send, which is
    // unknown here. Only the name is checked then, and a mismatch shows up in Fire.
    const auto answers = [&wire](const std::unique_ptr<Component>& component) {
        const TypeInfo& type = component->GetType();
        return wire.argument.IsSet() ? type.FindMethod(wire.method, wire.argument.ToArgument()) != nullptr
                                     : type.Methods().contains(wire.method);
    };
    if (wire.method != SetActiveCall && std::ranges::none_of(wire.target->Components(), answers))
        reader.Fail(fmt::format("no component of \"{}\" has a method {}{}", wire.target->Name(), wire.method,
                                wire.argument.IsSet() ? " that takes this argument" : ""));
    return wire;
}

void Wire::Fire(const Argument& eventArgument) const {
    const Argument sent = argument.IsSet() ? argument.ToArgument() : eventArgument;
    if (target->Call(method, sent))
        return;
    if (method == SetActiveCall && sent.FitFor<bool>() == Argument::Fit::Exact)
        target->SetActive(sent.As<bool>());
    else
        Log::Error("{} of {} does not take the argument of the event that is wired to it", method, target->Path());
}

Node& ReadNodePath(const Reader& reader) {
    const Reader::Scope scope = reader.GetScope();
    std::string_view path = reader.Text();
    Node* start = scope.node;
    if (path.starts_with('/')) {
        start = scope.top;
        path.remove_prefix(1);
    } else if (path.starts_with('#')) {
        // For "#Gate/Hinge", Nearest looks for "Gate" and the rest of the path is followed from
        // there. If it finds nothing, start is null and the failure below reports it.
        start = Nearest(scope, TakeUntil(path, '/').substr(1));
    }
    Node* node = start ? start->FindChild(path) : nullptr;
    if (!node)
        reader.Fail(fmt::format("there is no node \"{}\"", reader.Text()));
    return *node;
}

} // namespace Engine
