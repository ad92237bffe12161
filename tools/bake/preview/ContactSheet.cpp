/*
 * Captions pictures and packs them into rows from left to right. ContactSheet finds all the
 * corners in a first pass, because the sheet's size is known only after it, and pastes in a
 * second.
 */
#include "bake/preview/ContactSheet.h"

#include "bake/raster/Lettering.h"

namespace Bake {

Image Captioned(const Image& picture, const std::string& caption) {
    Image card(picture.Size(), {0.24f, 0.29f, 0.33f, 1});
    card.Paste(picture, {0, 0});
    if (!caption.empty())
        card.Paste(DrawText(caption, 15, glm::vec4(1)).Outlined(1, {0, 0, 0, 1}), {4, 2});
    return card;
}

Image ContactSheet(const std::vector<Image>& pictures) {
    std::vector<glm::ivec2> corners;
    glm::ivec2 next(0), size(1);
    for (const Image& picture : pictures) {
        // A row breaks only once it holds something, so a picture wider than the sheet still gets
        // a place.
        if (next.x > 0 && next.x + picture.Size().x > SheetWidth)
            next = {0, size.y};
        corners.push_back(next);
        size = glm::max(size, next + picture.Size());
        next.x += picture.Size().x;
    }
    Image sheet(size, {0, 0, 0, 1});
    for (std::size_t index = 0; index < pictures.size(); ++index)
        sheet.Paste(pictures[index], corners[index]);
    return sheet;
}

} // namespace Bake
