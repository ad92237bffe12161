/// Owns the nodes and changes scenes. A scene is the template "Scenes/<name>", whose children become the roots.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"

#include <unordered_map>

namespace Engine {

class Scenes : public Service<Scenes> {
public:
    enum class Mode { Single, Additive };

    Scenes();
    ~Scenes();

    /// Loads the scene before the next frame. Of several single loads asked for in one frame the last counts, and
    /// asking twice for the same scene counts once. A scene that does not exist is a Failure.
    static void Load(std::string_view name, Mode mode = Mode::Single);
    /// Like a single Load, but lets the present scene be drawn first: its picture stays up while the next one loads.
    static void LoadAsync(std::string_view name);
    /// A load has been asked for and has not happened yet.
    static bool IsLoading() { return !Self().m_Requests.empty(); }

    /// The name of the last scene loaded singly; it is already the new one while that scene's components are created.
    static const std::string& Current() { return Self().m_Current; }
    /// Raised when a single load has destroyed the old scene and not yet made the new one.
    static Event<>& Unloaded() { return Self().m_Unloaded; }
    /// Raised with the scene's name once its components are created and enabled.
    static Event<std::string_view>& Loaded() { return Self().m_Loaded; }

    /// Carries out the loads that are due.
    void BeginFrame();
    /// Destroys the nodes whose time is up and frees the memory of everything destroyed.
    void EndFrame();
    /// Destroys every node, the lasting ones too.
    void Clear();

private:
    friend class Node;

    struct Request {
        std::string name;
        Mode mode;
        std::uint64_t dueFrame;
    };

    struct Doomed {
        Ref<Node> node;
        double time;
    };

    static Node& Top() { return Self().m_Top; }
    static Node& MakeNode(std::string_view name, Node& parent);
    static void Doom(Node& node, float seconds);
    static void Discard(Node& node);
    static void Discard(std::unique_ptr<Object> object);

    void Ask(Request request);
    void Open(const Request& request);
    void Unload(bool keepLasting);

    Node m_Top;
    std::unordered_map<Node*, std::unique_ptr<Node>> m_Nodes;
    std::vector<std::unique_ptr<Object>> m_Discarded;
    std::vector<Doomed> m_Doomed;
    std::vector<Request> m_Requests;
    std::string m_Current;
    Event<> m_Unloaded;
    Event<std::string_view> m_Loaded;
};

} // namespace Engine
