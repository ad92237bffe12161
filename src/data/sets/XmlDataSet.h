/// A data set in an XML file: under the root "Object" one "Property" for each row, with an attribute for each column.
#pragma once

#include "data/sets/IDataSet.h"

namespace Quoril {

/// The key is the row's ID. Columns.h lists each row's columns.
template <class T, class Row>
class XmlDataSet : public IDataSet<T, decltype(Row::ID), Row> {
public:
    /// Adds the rows whose key is new. Malformed XML, or an integer beyond 32 bits, throws an Engine::Failure.
    void Load(std::string_view fileContext) override;
    void Save(const std::string& fileName) const override;
    std::string GetXML() const override;
};

} // namespace Quoril
