/*
 * Moves copies of a template between an idle list and a list of those in use. Pop takes from the
 * front of the idle list and Push appends at its back, so instances are used in rotation.
 * Subclasses hook in when a copy is made, when it retires, and when a pool without growth runs
 * dry.
 */
#include "actors/pools/NodePool.h"

#include "actors/pools/ObjectManager.h"
#include "engine/scene/Template.h"

namespace Quoril {
namespace {

void MoveFirst(std::vector<Ref<Node>>& from, std::vector<Ref<Node>>& to) {
    to.push_back(from.front());
    from.erase(from.begin());
}

} // namespace

Asset<Engine::Template> LoadTemplate(std::string_view path) { return Engine::Resources::Load<Engine::Template>(path); }

void NodePool::Init(Asset<Engine::Template> baseobj, int allocnum, int reallocnum) {
    m_BaseGameObj = std::move(baseobj);
    m_AllocNum = allocnum;
    m_ReAllocNum = reallocnum;
    Alloc(allocnum);
    m_UsingList.reserve(m_IdleList.size());
}

void NodePool::Alloc(int allocnum) {
    for (int i = 0; i < allocnum && m_BaseGameObj; ++i) {
        const Ref<Node> instance = m_BaseGameObj->Instantiate(Vec3(0));
        if (!instance)
            return;
        OnMade(*instance);
        // A new instance retires just like a returned one, so in an ObjectPool it hears "Init" and
        // then "Disable" before its first use.
        Retire(*instance);
    }
}

Node* NodePool::Pop() {
    // An instance is destroyed along with whatever it was attached to, and with its scene.
    const auto isGone = [](const Ref<Node>& instance) { return !instance; };
    while (!m_IdleList.empty() && isGone(m_IdleList.front()))
        m_IdleList.erase(m_IdleList.begin());
    if (m_IdleList.empty()) {
        // Must precede Refill, which might otherwise move the entry of a destroyed node to the
        // idle list for Pop to use.
        std::erase_if(m_UsingList, isGone);
        Refill();
    }
    if (m_IdleList.empty())
        return nullptr;

    Node* instance = m_IdleList.front();
    MoveFirst(m_IdleList, m_UsingList);
    instance->SetActive(true);
    return instance;
}

void NodePool::Refill() {
    if (m_ReAllocNum != NoGrowth)
        return Alloc(m_ReAllocNum);
    OnDry();
    // The oldest instance skips Retire, so it hears no "Disable" and stays switched on. Pop then
    // hands it straight out again.
    if (!m_UsingList.empty())
        MoveFirst(m_UsingList, m_IdleList);
}

bool NodePool::Push(Node& pushobj) {
    const auto found = std::ranges::find(m_UsingList, &pushobj, &Ref<Node>::Get);
    if (found == m_UsingList.end())
        return false;
    m_UsingList.erase(found);
    Retire(pushobj);
    return true;
}

void NodePool::Retire(Node& instance) {
    OnRetired(instance);
    instance.SetActive(false);
    m_IdleList.emplace_back(&instance);
}

void NodePool::Clean() {
    // The exchange empties the member first, so the loop walks its own copy while nodes are being
    // destroyed.
    for (auto* list : {&m_UsingList, &m_IdleList})
        for (Node* instance : std::exchange(*list, {}))
            if (instance)
                instance->Destroy();
}

void ObjectPool::OnMade(Node& instance) { instance.Call("Init", ObjectManager::GetUid()); }

void ObjectPool::OnRetired(Node& instance) { instance.Call("Disable"); }

void CtrlPool::OnDry() {
    // With nothing in use either, there is no instance to take back, and Pop returns null.
    if (GetUsingList().empty())
        Log::Error("Pop Error In CtrlPool:Pop() -1");
    else
        Log::Message("这么写不厚道~~~夺人所爱啊~~~~");
}

} // namespace Quoril
