/// Copies of one template, made in advance, handed out by switching them on and taken back by switching them off.
#pragma once

#include "core/Common.h"

#include <vector>

namespace Quoril {

/// Effects never grow their pools, which caps how many of a kind are on screen.
constexpr int NoGrowth = 0;
constexpr int GrowByOne = 1;

class NodePool {
public:
    virtual ~NodePool() = default;

    /// Makes `allocnum` instances. A dry pool makes `reallocnum` more; with 0 it takes back the one longest in use.
    /// Without a template the pool stays empty.
    void Init(Asset<Engine::Template> baseobj, int allocnum, int reallocnum);
    void Alloc(int allocnum);

    /// The instance that has been idle longest; null when none can be had.
    Node* Pop();
    /// False, with nothing changed, unless `pushobj` is in use from this pool.
    bool Push(Node& pushobj);
    /// Destroys every instance.
    void Clean();

    int GetAllocNum() const { return m_AllocNum; }
    int GetReAllocNum() const { return m_ReAllocNum; }
    /// Oldest first.
    const std::vector<Ref<Node>>& GetUsingList() const { return m_UsingList; }

protected:
    virtual void OnMade(Node& /*instance*/) {}
    /// Before an instance is switched off, when it was made or has come back.
    virtual void OnRetired(Node& /*instance*/) {}
    /// A pool that may not grow has nothing idle.
    virtual void OnDry() {}

private:
    void Refill();
    void Retire(Node& instance);

    Asset<Engine::Template> m_BaseGameObj;
    int m_AllocNum = 0;
    int m_ReAllocNum = 0;
    std::vector<Ref<Node>> m_IdleList;
    std::vector<Ref<Node>> m_UsingList;
};

/// A pool of battle objects, which hear "Init" once and "Disable" whenever they go idle.
class ObjectPool final : public NodePool {
    void OnMade(Node& instance) override;
    void OnRetired(Node& instance) override;
};

/// A pool of controllers. It reports running dry, since that takes a controller away from its actor.
class CtrlPool final : public NodePool {
    void OnDry() override;
};

/// The template at a resource path; null when there is none.
Asset<Engine::Template> LoadTemplate(std::string_view path);

/// One pool for each template path.
template <class Pool>
std::vector<Pool> MakePools(std::span<const std::string_view> paths, int allocnum, int reallocnum) {
    std::vector<Pool> pools(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        pools[i].Init(LoadTemplate(paths[i]), allocnum, reallocnum);
    return pools;
}

/// The pool at `index`; null outside the list.
template <class Pool>
Pool* PoolAt(std::vector<Pool>& pools, int index) {
    return index >= 0 && index < std::ssize(pools) ? &pools[index] : nullptr;
}

} // namespace Quoril
