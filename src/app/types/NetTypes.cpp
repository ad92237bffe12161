/*
 * Binds three types, TitleScene among them although its header lies under scenes, to the text
 * names they are registered by.
 */
#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"
#include "net/NetWorkCheckManager.h"
#include "net/http/HttpHandler.h"
#include "scenes/road/TitleScene.h"

namespace Quoril {

using Engine::Register;

void RegisterNetTypes() {
    Register<TitleScene>("TitleScene");
    Register<HttpHandler>("HttpHandler");
    Register<NetWorkCheckManager>("NetWorkCheckManager");
}

} // namespace Quoril
