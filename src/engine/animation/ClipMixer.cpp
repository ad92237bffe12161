/*
 * Plays clips on a model or on nodes, fades between them and raises their events.
 * Animations::Update calls Advance, which cuts the frame's time into runs that end at the next
 * event or mark, and then shows the outcome. A derived class puts clips in with Begin and steers
 * through Decide, NextMark and Reached. Event handlers, Decide and Reached may replace the present
 * clip, so it must be looked up afresh after them.
 */
#include "engine/animation/ClipMixer.h"

#include "engine/animation/Animations.h"
#include "engine/animation/clips/TrackWriter.h"
#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/model/Model.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace Engine {
namespace {

/// The clips that can be seen at once while fades interrupt each other.
constexpr std::size_t MostLayers = 4;
/// Ends a frame in which clips start each other for ever without time passing.
constexpr int MostStopsPerFrame = 256;

// The events must be sorted by time. Those at exactly `time` are not counted.
std::size_t EventsBefore(const Clip& clip, float time) {
    return std::ranges::lower_bound(clip.events, time, {}, &ClipEvent::time) - clip.events.begin();
}

} // namespace

// `moments` and `layers` run in parallel, with the present clip last. The first has full weight,
// so something solid lies under each fade.
struct ClipMixer::Mix {
    struct Layer {
        float speed = 1;
        bool loop = false;
        float fadeSeconds = 0;
    };

    /// How far the present clip, the last layer, has come.
    struct Progress {
        std::size_t nextEvent = 0;
        float lastMark = 0;
        int passes = 0;
        bool ended = false;
    };

    void DropFirst(std::size_t count) {
        moments.erase(moments.begin(), moments.begin() + static_cast<std::ptrdiff_t>(count));
        layers.erase(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(count));
    }

    /// Lets the present clip fade in further, and those below it run on in silence.
    void Fade(float seconds, float speed) {
        // Goes from the newest down: once a layer has full weight it hides those below, which are
        // dropped together. The present clip's own time is left alone, as RunToNextStop moves it.
        for (std::size_t i = moments.size(); i-- > 0;) {
            ClipMoment& moment = moments[i];
            if (i + 1 < moments.size()) {
                moment.time += seconds * speed * layers[i].speed;
                moment.time = layers[i].loop ? std::fmod(moment.time, moment.clip->length)
                                             : std::min(moment.time, moment.clip->length);
            }
            // A weight below 1 is given out only with a fade above 0, so this does not divide by
            // 0. A fade of 0.2 seconds gains 0.25 in 0.05 seconds.
            if (moment.weight < 1)
                moment.weight = std::min(1.0f, moment.weight + seconds / layers[i].fadeSeconds);
            if (moment.weight >= 1)
                return DropFirst(i);
        }
    }

    /// Side by side, oldest first.
    std::vector<ClipMoment> moments;
    std::vector<Layer> layers;
    Progress progress;
    Ref<Model> model;
    TrackWriter tracks;
};

void ClipMixer::Describe(Type<ClipMixer>& type) {
    type.Field("speed", &ClipMixer::SetSpeed);
    type.Field("unscaled", &ClipMixer::m_Unscaled);
}

ClipMixer::ClipMixer() : m_Mix(std::make_unique<Mix>()) {
    m_Mix->moments.reserve(MostLayers);
    m_Mix->layers.reserve(MostLayers);
}

ClipMixer::~ClipMixer() = default;

float ClipMixer::NormalizedTime() const {
    if (m_Mix->moments.empty() || m_Mix->moments.back().clip->length <= 0)
        return 1;
    const ClipMoment& present = m_Mix->moments.back();
    return static_cast<float>(m_Mix->progress.passes) + present.time / present.clip->length;
}

void ClipMixer::OnEnable() {
    // A clip that began a moment ago may have switched the node off again.
    if (IsRunning())
        Animations::Mixers().Add(*this, m_Place);
    Show();
}

void ClipMixer::OnDisable() { Animations::Mixers().Remove(m_Place); }

void ClipMixer::Begin(const Take& take, float fadeSeconds) {
    Mix& mix = *m_Mix;
    const bool fades = fadeSeconds > 0 && !mix.moments.empty() && IsRunning();
    if (!fades) {
        Clear();
    } else if (mix.moments.size() == MostLayers) {
        // The oldest clip gives up its place, and the next one takes full weight as the new base.
        mix.DropFirst(1);
        mix.moments.front().weight = 1;
    }
    mix.moments.push_back({take.clip, 0, fades ? 0.0f : 1.0f});
    // A loop of no length would end pass after pass without time passing, and Fade would take a
    // remainder by 0.
    mix.layers.push_back({take.speed, take.loop && take.clip->length > 0, fadeSeconds});
    mix.progress = {};
    Show();
}

void ClipMixer::Amend(const Take& take) {
    ClipMoment& present = m_Mix->moments.back();
    // Events before the present moment count as raised in the new clip too. With 1 raised, 1
    // before this time in the old clip and 3 in the new, nextEvent becomes 1 + 3 - 1 = 3. This
    // needs the old clip, so it comes before the exchange.
    m_Mix->progress.nextEvent += EventsBefore(*take.clip, present.time) - EventsBefore(*present.clip, present.time);
    present.clip = take.clip;
    m_Mix->layers.back().speed = take.speed;
    m_Mix->layers.back().loop = take.loop && take.clip->length > 0;
}

void ClipMixer::Clear() { m_Mix->DropFirst(m_Mix->moments.size()); }

void ClipMixer::Show() {
    if (!IsRunning())
        return;
    if (m_Mix->model)
        m_Mix->model->SetPose(m_Mix->moments);
    m_Mix->tracks.Show(GetNode(), m_Mix->moments);
}

bool ClipMixer::IsUnderWay() const { return !m_Mix->moments.empty() && !m_Mix->progress.ended; }

Asset<Clip> ClipMixer::FindModelClip(std::string_view name) {
    Model* model = m_Mix->model ? m_Mix->model.Get() : GetNode().GetBelow<Model>(Search::All);
    Asset<Clip> clip = model ? model->FindClip(name) : nullptr;
    // Only a mixer that uses the model's clips takes charge of its pose.
    if (clip)
        m_Mix->model = model;
    return clip;
}

void ClipMixer::Check(const Clip& clip) const {
    for (const NodeTrack& track : clip.nodeTracks) {
        const Node* node = GetNode().FindChild(track.target.path);
        if (!node || !track.target.ExistsOn(*node))
            throw Failure(fmt::format("the clip \"{}\" has a track for \"{}\", which {}", clip.name, track.target.path,
                                      node ? "lacks the component that the track needs" : "is not there"));
    }
}

/// Time passes from stop to stop, so a handler that changes the clip or the speed does so at its event's own moment,
/// and the outcome is the same at any frame rate.
void ClipMixer::Advance() {
    Decide();
    // An ended clip that is still fading in over others goes on; alone, its pose no longer
    // changes.
    if (!IsUnderWay() && m_Mix->moments.size() <= 1)
        return;
    float seconds = m_Unscaled ? Time::UnscaledDelta() : Time::Delta();
    for (int stop = 0; stop < MostStopsPerFrame && IsRunning() && IsUnderWay(); ++stop) {
        // Events go before marks, so an event at the very end of a clip is raised before Reached
        // can replace the clip.
        if (RaiseDueEvent() || ReportDueMark())
            continue;
        if (seconds <= 0)
            break;
        seconds -= RunToNextStop(seconds);
    }
    // Time is left over when, for one, the clip ended during the frame without another taking its
    // place; it still drives the fade.
    m_Mix->Fade(seconds, m_Speed);
    Show();
}

bool ClipMixer::RaiseDueEvent() {
    const ClipMoment& present = m_Mix->moments.back();
    std::size_t& next = m_Mix->progress.nextEvent;
    if (next >= present.clip->events.size() || present.clip->events[next].time > present.time)
        return false;
    // The handler may drop the clip.
    const Asset<Clip> clip = present.clip;
    // nextEvent moves on before the call, so the event is not raised twice, and a Begin or Amend
    // in the handler has the last word on it.
    const ClipEvent& event = clip->events[next++];
    if (!GetNode().Call(event.method, event.argument.ToArgument()) && !event.argument.IsSet())
        GetNode().Call(event.method, 0);
    if (IsRunning())
        Decide();
    return true;
}

bool ClipMixer::ReportDueMark() {
    ClipMoment& present = m_Mix->moments.back();
    Mix::Progress& progress = m_Mix->progress;
    const float mark = NextMark(progress.lastMark);
    if (present.time < mark * present.clip->length)
        return false;
    if (mark < 1) {
        progress.lastMark = mark;
    } else if (m_Mix->layers.back().loop) {
        progress = {.passes = progress.passes + 1};
        present.time = 0;
    } else {
        progress.ended = true;
    }
    // Progress is settled before this call, because Reached may begin another clip, which resets
    // it.
    Reached(mark);
    return true;
}

/// Returns the seconds that it used.
float ClipMixer::RunToNextStop(float seconds) {
    ClipMoment& present = m_Mix->moments.back();
    float stop = NextMark(m_Mix->progress.lastMark) * present.clip->length;
    if (const std::size_t next = m_Mix->progress.nextEvent; next < present.clip->events.size())
        stop = std::min(stop, present.clip->events[next].time);

    const float speed = m_Speed * m_Mix->layers.back().speed;
    if (present.time + seconds * speed < stop) {
        present.time += seconds * speed;
    } else {
        // No event or mark is due here, so the time lies before the stop and a speed of 0 takes
        // the branch above. From 0.8 to a stop at 1, a speed of 2 uses 0.1 seconds; the rest is
        // left for the next run.
        seconds = std::min(seconds, (stop - present.time) / speed);
        // The time is set, not added up, so that rounding cannot leave it just short of the stop.
        present.time = stop;
    }
    m_Mix->Fade(seconds, m_Speed);
    return seconds;
}

} // namespace Engine
