/// The table of first-visit tips: which scene shows which text.
#pragma once

#include "core/Common.h"

namespace Quoril {

class TipsData {
public:
    struct TipData {
        static void Describe(Engine::Type<TipData>& type);

        std::string _sceneName;
        /// A term.
        std::string _tipText;
    };

    /// Content gives the path of the table.
    static TipsData Read(const Engine::Reader& reader);

    /// The scene's tip; none when it has none, or when this save has shown it already.
    std::optional<std::string> TryGetTipData(const std::string& sceneName) const;

private:
    std::vector<TipData> _data;
};

} // namespace Quoril
