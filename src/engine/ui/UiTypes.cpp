/*
 * Registers the interface's component classes with the scene's type system, each under a name
 * spelled like its class.
 */
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/KeyBadge.h"
#include "engine/ui/widgets/Localize.h"
#include "engine/ui/widgets/Scroll.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

// Nothing here registers itself as the program starts: these names are registered when this
// function runs. A new component class of the interface needs its own line here, with a header
// above that declares it.
void RegisterUiTypes() {
    Register<Button>("Button");
    Register<Canvas>("Canvas");
    Register<Control>("Control");
    Register<Graphic>("Graphic");
    Register<Grid>("Grid");
    Register<Group>("Group");
    Register<Image>("Image");
    Register<Joystick>("Joystick");
    Register<KeyBadge>("KeyBadge");
    Register<Localize>("Localize");
    Register<LocalizeParams>("LocalizeParams");
    Register<Rect>("Rect");
    Register<Scroll>("Scroll");
    Register<Slider>("Slider");
    Register<Text>("Text");
    Register<Toggle>("Toggle");
}

} // namespace Engine
