#include "engine/scene/Scenes.h"

#include "engine/base/Time.h"
#include "engine/scene/Template.h"

namespace Engine {

Scenes::Scenes() : m_Top(Node::Key(), "", nullptr) {}
Scenes::~Scenes() = default;

void Scenes::Load(std::string_view name, Mode mode) { Self().Ask({std::string(name), mode, Time::Frame() + 1}); }

void Scenes::LoadAsync(std::string_view name) { Self().Ask({std::string(name), Mode::Single, Time::Frame() + 2}); }

void Scenes::Ask(Request request) {
    const auto same = [&request](const Request& other) {
        return other.name == request.name && other.mode == request.mode;
    };
    if (std::ranges::any_of(m_Requests, same))
        return;
    if (request.mode == Mode::Single)
        m_Requests.clear();
    m_Requests.push_back(std::move(request));
}

void Scenes::BeginFrame() {
    while (!m_Requests.empty() && m_Requests.front().dueFrame <= Time::Frame()) {
        const Request request = std::move(m_Requests.front());
        m_Requests.erase(m_Requests.begin());
        Open(request);
    }
}

void Scenes::Open(const Request& request) {
    const Asset<Template> scene = Resources::Require<Template>("Scenes/" + request.name);
    if (request.mode == Mode::Single) {
        Unload(true);
        // The old scene's nodes and what only they used are freed before the new scene is made, not after: the
        // two together would raise the peak of the memory that the process holds, which it keeps for good.
        m_Discarded.clear();
        Resources::ReleaseUnused();
        m_Unloaded.Raise();
        m_Current = request.name;
    }
    // The roots move to the top while still marked inactive, so that the whole scene wakes in one go.
    Node& holder = scene->InstantiateInactive();
    for (Node* root : std::exchange(holder.m_Children, {}))
        root->Attach(m_Top);
    holder.Destroy();
    Node::RefreshActive(m_Top.m_Children);
    m_Loaded.Raise(request.name);
}

void Scenes::Unload(bool keepLasting) {
    const auto goes = [keepLasting](const Node* root) { return !(keepLasting && root->m_Lasting); };
    // Dying components may leave further nodes at the top.
    while (std::ranges::any_of(m_Top.m_Children, goes)) {
        // Under one parent, all are disabled before any is destroyed, and all are destroyed before any handle is null.
        const std::vector<Node*> roots = m_Top.m_Children;
        Node& bin = Node::Create("Unloading");
        for (Node* root : roots) {
            if (!goes(root))
                continue;
            root->Detach();
            root->Attach(bin);
        }
        while (Node* lasting = bin.FindIf([&goes](const Node& node) { return !goes(&node); }, Search::All))
            lasting->SetParent(nullptr, Keep::Local);
        bin.Destroy();
    }
}

void Scenes::EndFrame() {
    for (std::size_t i = 0; i < m_Doomed.size(); ++i)
        if (const Doomed doomed = m_Doomed[i]; doomed.node && doomed.time <= Time::Now())
            doomed.node->Destroy();
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.node; });
    m_Discarded.clear();
}

void Scenes::Clear() {
    Unload(false);
    EndFrame();
}

Node& Scenes::MakeNode(std::string_view name, Node& parent) {
    auto node = std::make_unique<Node>(Node::Key(), name, &parent);
    Node& made = *node;
    Self().m_Nodes.emplace(&made, std::move(node));
    return made;
}

void Scenes::Doom(Node& node, float seconds) { Self().m_Doomed.push_back({&node, Time::Now() + seconds}); }

void Scenes::Discard(Node& node) { Discard(std::move(Self().m_Nodes.extract(&node).mapped())); }

void Scenes::Discard(std::unique_ptr<Object> object) { Self().m_Discarded.push_back(std::move(object)); }

} // namespace Engine
