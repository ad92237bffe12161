/*
 * Parses JSON text into a heap-held tree and keeps the file name beside it for error messages.
 */
#include "engine/content/Document.h"

#include "engine/base/Failure.h"

#include <nlohmann/json.hpp>

namespace Engine {

Asset<Document> Document::Load(const ResourceFile& file) { return std::make_shared<Document>(file); }

Document::Document(const ResourceFile& file) : Document(file.file.string(), file.ReadAll()) {}

Document::Document(std::string fileName, std::string_view text) : m_FileName(std::move(fileName)) {
    try {
        m_Root = std::make_unique<Json>(ParseJson(text));
    } catch (const Failure& failure) {
        // The parser knows no file, so its name is put in front here.
        throw Failure(fmt::format("{}: {}", m_FileName, failure.what()));
    }
}

Document Document::FromValue(std::string fileName, Json value) {
    // Parsing "null" gives m_Root a value to overwrite.
    Document document(std::move(fileName), "null");
    *document.m_Root = std::move(value);
    return document;
}

// Defaulted here because unique_ptr needs the complete Json type to delete it.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

} // namespace Engine
