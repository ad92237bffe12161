/*
 * Shows the rest of a cool-down as a share of the shade and as whole seconds.
 */
#include "hud/buttons/ReloadDial.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void ShowReload(Engine::Image& shade, Engine::Text& seconds, float timeLeft, float wholeTime) {
    shade.GetNode().SetActive(timeLeft > 0);
    seconds.GetNode().SetActive(timeLeft > 0);
    // This also keeps a button without a cool-down, whose whole time is 0, away from the division.
    if (timeLeft <= 0)
        return;
    shade.SetFill(timeLeft / wholeTime);
    seconds.SetNumber(std::lrint(timeLeft));
}

} // namespace Quoril
