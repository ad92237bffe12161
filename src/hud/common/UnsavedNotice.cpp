#include "hud/common/UnsavedNotice.h"

#include "engine/scene/Type.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Localize.h"

#include <cerrno>

namespace Quoril {
namespace {

constexpr std::string_view DiskFull = "save.unsaved.full";
constexpr std::string_view CannotWrite = "save.unsaved";

} // namespace

void UnsavedNotice::Describe(Engine::Type<UnsavedNotice>& type) {
    type.Field("_panel", &UnsavedNotice::_panel);
    type.Field("_text", &UnsavedNotice::_text);
    type.Field("_windows", &UnsavedNotice::_windows);
    type.Field("_asideAt", &UnsavedNotice::_asideAt);
}

void UnsavedNotice::OnStart() {
    m_At = Engine::Rect::Of(*_panel).AnchoredPosition();
    Refresh();
}

std::string_view UnsavedNotice::Reason() {
    if (!Engine::Preferences::IsFailing())
        return {};
    // A quota, and a limit on the size of files, leave the player in the same place as a disk without room.
    const int error = Engine::Preferences::WriteFailure().value();
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? DiskFull : CannotWrite;
}

void UnsavedNotice::Refresh() {
    const std::string_view reason = Reason();
    _panel->SetActive(!reason.empty());
    if (reason.empty())
        return;
    if (_text->Term() != reason)
        _text->SetTerm(reason);
    const bool covered =
        std::ranges::any_of(_windows, [](const Ref<Node>& window) { return window && window->IsActive(); });
    Engine::Rect::Of(*_panel).SetAnchoredPosition(covered ? _asideAt : m_At);
}

} // namespace Quoril
