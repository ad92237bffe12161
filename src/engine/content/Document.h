/// A parsed JSON file. As a resource it is a file ending in ".data.json": a table that some class reads for itself.
#pragma once

#include "engine/content/Reader.h"
#include "engine/content/Resources.h"

#include <memory>

namespace Engine {

class Document {
public:
    static constexpr std::array Extensions{".data.json"};
    static Asset<Document> Load(const ResourceFile& file);

    /// Parses the file; a syntax error is a Failure that gives line and column, and so is nesting too deep.
    explicit Document(const ResourceFile& file);
    Document(std::string fileName, std::string_view text);
    static Document FromValue(std::string fileName, Json value);
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    Reader Root() const { return {*this, *m_Root}; }
    const std::string& FileName() const { return m_FileName; }

private:
    std::string m_FileName;
    std::unique_ptr<Json> m_Root;
};

} // namespace Engine
