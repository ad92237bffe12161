#include "hud/common/UnsavedNotice.h"

#include "core/components/UITargetFollower.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/content/Reader.h"
#include "engine/scene/Type.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Placing.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Localize.h"
#include "hud/older/UIFollowTarget.h"

#include <cerrno>
#include <limits>

namespace Quoril {
namespace {

constexpr std::string_view DiskFull = "save.unsaved.full";
constexpr std::string_view TooLarge = "save.unsaved.large";
constexpr std::string_view CannotWrite = "save.unsaved";
/// Looking over the whole screen costs a little, and a window takes longer than this to open.
constexpr double LookEvery = 0.1;
/// A widget at least this share of the screen wide and high is a backdrop, a shade or a catcher of stray taps.
constexpr float Backdrop = 0.9f;

float Area(const Engine::Box2& box) { return box.IsEmpty() ? 0 : box.Size().x * box.Size().y; }

/// Bars, names and numbers that follow the world come and go with it, and move aside for the panel themselves.
bool FollowsTheWorld(const Node& node) {
    return !node.GetAbove<Engine::Control>() && (node.GetAbove<UITargetFollower>() || node.GetAbove<UIFollowTarget>());
}

/// What the panel must leave in sight: all that shows on the screen but backdrops, glows and the notice itself.
std::vector<Engine::Box2> Obstacles(const Node& notice) {
    std::vector<Engine::Box2> found;
    const Vec2 backdrop = Engine::Screen::Size() * Backdrop;
    for (const Engine::Inspection::ShownWidget& widget : Engine::Inspection::ShownWidgets())
        if (widget.opacity >= 1 && !widget.node->IsBelow(notice) && !FollowsTheWorld(*widget.node) &&
            !glm::all(glm::greaterThanEqual(widget.bounds.Size(), backdrop)))
            found.push_back(widget.bounds);
    return found;
}

} // namespace

void UnsavedNotice::Describe(Engine::Type<UnsavedNotice>& type) {
    type.Field("_panel", &UnsavedNotice::_panel);
    type.Field("_text", &UnsavedNotice::_text);
    type.Field("_places", [](UnsavedNotice& notice, const Engine::Reader& reader) {
        for (const Engine::Reader& item : reader.Items()) {
            item.AllowOnly({"anchor", "at"});
            notice._places.push_back({Engine::ReadPlace(item["anchor"]), item["at"].As<Vec2>()});
        }
    });
}

std::string_view UnsavedNotice::Reason() {
    if (!Engine::Preferences::IsFailing())
        return {};
    // A write that reached the disk but could not keep the backup tells its cause as a failed write does.
    const std::error_code written = Engine::Preferences::WriteFailure();
    const std::error_code error = written ? written : Engine::Preferences::BackupFailure();
    // The game's own refusal: what it would write is more than it reads back, however much room the disk has.
    if (error == Engine::TooLargeToReadBack())
        return TooLarge;
    // A quota, and a limit that the system sets on the size of files, leave the player in the same place as a disk
    // without room.
    return error.value() == ENOSPC || error.value() == EDQUOT || error.value() == EFBIG ? DiskFull : CannotWrite;
}

void UnsavedNotice::Refresh() {
    const std::string_view reason = Reason();
    _panel->SetActive(!reason.empty());
    if (reason.empty()) {
        m_NextLook = 0;
        return;
    }
    if (_text->Term() != reason)
        _text->SetTerm(reason);
    if (const double now = Engine::Time::RealNow(); now >= m_NextLook) {
        m_NextLook = now + LookEvery;
        Settle();
    }
}

void UnsavedNotice::Settle() {
    if (_places.empty())
        return;
    const std::vector<Engine::Box2> obstacles = Obstacles(GetNode());
    Engine::Rect& rect = Engine::Rect::Of(*_panel);
    const auto standAt = [&rect](const Place& place) {
        rect.SetAnchors(place.anchor, place.anchor);
        rect.SetAnchoredPosition(place.at);
        return rect.ScreenBounds();
    };
    const Place* best = &_places.front();
    float least = std::numeric_limits<float>::max();
    for (const Place& place : _places) {
        const Engine::Box2 bounds = standAt(place);
        float covered = 0;
        for (const Engine::Box2& obstacle : obstacles)
            covered += Area(bounds.Intersection(obstacle));
        if (covered < least)
            std::tie(best, least) = std::tuple(&place, covered);
        if (covered == 0)
            break;
    }
    standAt(*best);
}

} // namespace Quoril
