/// A resource that is handed over as plain text: the XML data sets and the comma-separated tables.
#pragma once

#include "engine/content/Resources.h"

namespace Engine {

struct TextFile {
    static constexpr std::array Extensions{".xml", ".csv", ".txt"};

    static Asset<TextFile> Load(const ResourceFile& file) {
        return std::make_shared<TextFile>(TextFile{file.ReadAll()});
    }

    std::string text;
};

} // namespace Engine
