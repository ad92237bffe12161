/*
 * Loads a typeface through SDL_ttf and tells, letter by letter, how wide it is, how it kerns and
 * which pixels it covers. The same file is opened twice: one face stays at 1024 pixels without
 * hinting, so that its measures divided by 1024 hold for any size, while the other is resized for
 * each drawing. Advances are remembered after the first request. Where a second font is given for
 * the digits, advances and drawings of digits come from it.
 */
#include "engine/text/Font.h"

#include "engine/base/Failure.h"
#include "engine/content/Document.h"

#include <SDL_ttf.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The library measures in whole pixels; at this size they are fine enough to scale to any other.
constexpr int MeasuringSize = 1024;
constexpr const char* InstalledFonts[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::optional<fs::path> FindFontFile(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // The file beside the description wins over an installed one. With an error code, a folder
    // that cannot be read counts as lacking the file instead of throwing.
    if (fs::exists(folder / name, error))
        return folder / name;
    // A folder that does not exist yields the end iterator at once, so the search moves on to the
    // next.
    for (const char* installed : InstalledFonts)
        for (fs::recursive_directory_iterator entry(installed, error), end; entry != end; entry.increment(error))
            if (entry->path().filename() == name)
                return entry->path();
    return std::nullopt;
}

/// The part of a drawn line that holds any ink; `origin` is the letter's, counted from the top left.
Font::Coverage Cropped(const SDL_Surface& line, glm::ivec2 origin) {
    // Rows are stepped by the pitch in bytes, since a row may be padded beyond its width. The
    // shift brings alpha to the lowest byte and the cast drops the rest.
    const auto alpha = [&line](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(line.pixels) + y * line.pitch);
        return static_cast<std::uint8_t>(row[x] >> line.format->Ashift);
    };
    // Starting inside out makes a line without ink end with max below min: the size is then
    // clamped to 0 and the copying loops do not run.
    glm::ivec2 min(line.w, line.h), max(0);
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (alpha(x, y) > 0) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
        }
    }
    // Rows count down but the corner counts up: with the baseline at row 40 and the first ink in
    // row 12, corner.y is 28.
    Font::Coverage coverage{glm::max(max - min, 0), {min.x - origin.x, origin.y - min.y}};
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            coverage.pixels.push_back(alpha(x, y));
    return coverage;
}

} // namespace

/// The open font file, at one size at a time.
class Font::Face {
public:
    struct Metrics {
        int left = 0, top = 0, advance = 0;
    };

    Face(const fs::path& file, int hinting) {
        // The library counts its initializations, so each face pairs its own with one TTF_Quit.
        if (TTF_Init() != 0)
            throw Failure(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
        m_Handle = TTF_OpenFont(file.c_str(), MeasuringSize);
        if (!m_Handle) {
            // The destructor does not run when a constructor throws, so the initialization is
            // undone here.
            TTF_Quit();
            throw Failure(fmt::format("The font {} is damaged. Install it again.", file.string()));
        }
        TTF_SetFontHinting(m_Handle, hinting);
    }

    ~Face() {
        TTF_CloseFont(m_Handle);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* Handle() const { return m_Handle; }

    void SetSize(int size) {
        // The exchange stores the new size and compares the old one, so the library is called only
        // on a change.
        if (std::exchange(m_Size, size) != size)
            TTF_SetFontSize(m_Handle, size);
    }

    Metrics Measure(char32_t code) const {
        Metrics metrics;
        // The top is counted upward from the baseline, at the size set last. The nulls skip the
        // right and bottom edges.
        TTF_GlyphMetrics32(m_Handle, code, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
        return metrics;
    }

private:
    TTF_Font* m_Handle;
    int m_Size = MeasuringSize;
};

Asset<Font> Font::Load(const ResourceFile& file) {
    const Document document(file);
    const Reader root = document.Root();
    root.AllowOnly({"file", "package", "digits"});
    const std::string name = fs::path(root["file"].Text()).filename();
    const std::optional<fs::path> found = FindFontFile(file.file.parent_path(), name);
    if (!found)
        throw Failure(fmt::format("The font {} is missing. Install the package {}.", name, root["package"].Text()));
    return std::make_shared<Font>(*found, root.Get("digits", Asset<Font>()));
}

// The cap height reads m_Measuring, which must therefore stay declared before it. An H 717 pixels
// tall gives about 0.7.
Font::Font(const fs::path& file, Asset<Font> digits)
    : m_Measuring(std::make_unique<Face>(file, TTF_HINTING_NONE)),
      m_Drawing(std::make_unique<Face>(file, TTF_HINTING_LIGHT)), m_Digits(std::move(digits)),
      m_CapHeight(static_cast<float>(m_Measuring->Measure('H').top) / MeasuringSize) {
    static unsigned count = 0;
    m_Id = ++count;
    // A counter then allocates nothing when it reaches a digit that it has not shown yet.
    for (char32_t digit = '0'; digit <= '9'; ++digit)
        Advance(digit);
}

// Defined here because the header only declares Face, and the unique_ptrs need the whole class to
// delete it.
Font::~Font() = default;

float Font::Advance(char32_t code) const {
    if (Borrows(code))
        return m_Digits->Advance(code);
    const auto [entry, isNew] = m_Advances.try_emplace(code);
    if (isNew)
        entry->second = static_cast<float>(m_Measuring->Measure(code).advance) / MeasuringSize;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // A left of 0 marks the start of a line. Pairs with a borrowed digit get no kerning, not even
    // two digits.
    if (left == 0 || Borrows(left) || Borrows(right))
        return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_Measuring->Handle(), left, right)) / MeasuringSize;
}

Font::Coverage Font::Rasterize(char32_t code, int pixelSize) const {
    if (Borrows(code))
        return m_Digits->Rasterize(code, pixelSize);
    // The size must be set before both the drawing and the measuring below, which have to agree.
    m_Drawing->SetSize(pixelSize);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(m_Drawing->Handle(), code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line)
        return {};
    // The line grows to the left and upward for a letter that reaches out of it.
    const Face::Metrics metrics = m_Drawing->Measure(code);
    // With left at -3 the origin lies in column 3; with an ascent of 40 and a top of 45 the
    // baseline is at row 45.
    return Cropped(*line, {std::max(0, -metrics.left), std::max(TTF_FontAscent(m_Drawing->Handle()), metrics.top)});
}

} // namespace Engine
