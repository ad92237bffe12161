/// A designer's table: rows by key, which keep the order of their file.
#pragma once

#include "core/Singleton.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quoril {

template <class T, class K, class V>
class IDataSet : public Singleton<T> {
public:
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

    virtual void Load(std::string_view fileContext) = 0;
    virtual void Save(const std::string& fileName) const = 0;
    virtual std::string GetXML() const = 0;

    void Unload() {
        mMap.clear();
        m_Rows.clear();
    }

    /// Lets go of every row, as Unload does.
    void Dispose() { Unload(); }

    /// Null for an absent key.
    const V* GetKey(Key key) const { return Get(Key2Index(key)); }
    /// Null for a position outside the table.
    const V* Get(int index) const { return index >= 0 && index < Count() ? &m_Rows[index] : nullptr; }

    /// -1 for an absent key.
    int Key2Index(Key key) const {
        const auto found = mMap.find(key);
        return found == mMap.end() ? -1 : found->second;
    }

    /// Returns the row that it replaced, or else `value`.
    V Put(const K& key, V value) {
        const auto [place, added] = mMap.try_emplace(key, Count());
        if (added)
            m_Rows.push_back(value);
        else
            std::swap(m_Rows[place->second], value);
        return value;
    }

    const std::vector<V>& Values() const { return m_Rows; }
    int Count() const { return static_cast<int>(m_Rows.size()); }

    std::vector<K> Keys() const {
        std::vector<K> keys(m_Rows.size());
        for (const auto& [key, index] : mMap)
            keys[index] = key;
        return keys;
    }

private:
    std::map<K, int, std::less<>> mMap;
    std::vector<V> m_Rows;
};

} // namespace Quoril
