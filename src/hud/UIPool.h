/// A pool of widgets that give themselves back. It grows as far as it must.
#pragma once

#include "core/Common.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

namespace Quoril {

/// What a pooled widget implements.
class IResettable {
public:
    /// Lets go of what it shows, and raises Resetted.
    virtual void Reset() = 0;

    Engine::Event<IResettable&> Resetted;

protected:
    ~IResettable() = default;
};

template <class T>
class UIPool : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPool>& type) {
        type.Field("_root", &UIPool::_root);
        type.Field("_itemTemplate", &UIPool::_itemTemplate);
        type.Field("_startCount", &UIPool::_startCount);
    }

    /// A hidden widget, which shows itself once the caller has filled it. The last to come back goes out first.
    T& Get() {
        if (PoolItems.empty())
            return Make();
        T& item = *PoolItems.back();
        PoolItems.pop_back();
        return item;
    }

    void OnCreate() override {
        for (int i = 0; i < _startCount; ++i)
            PoolItems.push_back(&Make());
    }

private:
    T& Make() {
        T* item = _itemTemplate->InstantiateInactive(_root).template Get<T>();
        if (!item)
            Log::Bug("A pool's template lacks the component of its items");
        item->Resetted.Subscribe(this, [this, item] { OnResetted(*item); });
        return *item;
    }

    void OnResetted(T& item) {
        item.GetNode().SetActive(false);
        if (item.GetNode().Parent() != _root)
            item.GetNode().SetParent(_root);
        PoolItems.push_back(&item);
    }

    Ref<Node> _root;
    Asset<Engine::Template> _itemTemplate;
    int _startCount = 0;
    /// The idle ones.
    std::vector<Ref<T>> PoolItems;
};

} // namespace Quoril
