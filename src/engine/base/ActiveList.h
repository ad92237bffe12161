/// The objects that a system visits each frame, in the order they joined. They may join and leave during a visit.
#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// An object's place in one ActiveList; the object keeps it as a member and leaves the list before it is freed.
class ListPlace {
public:
    bool IsListed() const { return m_Index >= 0; }

private:
    template <class>
    friend class ActiveList;

    int m_Index = -1;
};

template <class T>
class ActiveList {
public:
    void Add(T& item, ListPlace& place) {
        if (place.IsListed())
            return;
        if (m_Gaps > m_Entries.size() / 2)
            CloseGaps();
        place.m_Index = static_cast<int>(m_Entries.size());
        m_Entries.push_back({&item, &place});
    }

    void Remove(ListPlace& place) {
        if (!place.IsListed())
            return;
        m_Entries[place.m_Index].item = nullptr;
        place.m_Index = -1;
        ++m_Gaps;
    }

    std::size_t Size() const { return m_Entries.size() - m_Gaps; }

    /// Visits those that were listed when the call began and still are.
    template <class Visit>
    void ForEach(Visit visit) {
        CloseGaps();
        ++m_Visiting;
        for (std::size_t i = 0, count = m_Entries.size(); i < count; ++i)
            if (T* item = m_Entries[i].item)
                visit(*item);
        --m_Visiting;
    }

private:
    struct Entry {
        T* item;
        ListPlace* place;
    };

    void CloseGaps() {
        if (m_Gaps == 0 || m_Visiting > 0)
            return;
        std::erase_if(m_Entries, [](const Entry& entry) { return !entry.item; });
        for (std::size_t i = 0; i < m_Entries.size(); ++i)
            m_Entries[i].place->m_Index = static_cast<int>(i);
        m_Gaps = 0;
    }

    std::vector<Entry> m_Entries;
    std::size_t m_Gaps = 0;
    int m_Visiting = 0;
};

} // namespace Engine
