/*
 * Reads clips from content, either a file of their own or an object written in place, and keeps
 * their events sorted. Read works out the length from keys and events before it adds the events,
 * because AddEvent clamps to that length.
 */
#include "engine/animation/clips/Clip.h"

#include "engine/content/Document.h"

#include <algorithm>

namespace Engine {

ClipEvent ClipEvent::Read(const Reader& reader) {
    reader.AllowOnly({"time", "call", "argument"});
    return {reader["time"].As<float>(), reader["call"].Text(), reader.Get("argument", Constant())};
}

Asset<Clip> Clip::Load(const ResourceFile& file) {
    Clip clip = Read(Document(file).Root());
    clip.name = file.Name();
    return std::make_shared<Clip>(std::move(clip));
}

Clip Clip::Read(const Reader& reader) {
    reader.AllowOnly({"length", "loop", "ease", "tracks", "events"});
    Clip clip{.loop = reader.Get("loop", false)};
    const Ease ease = reader.Get("ease", Ease::Linear);
    if (const std::optional<Reader> nodes = reader.Find("tracks"))
        for (const auto& [path, tracks] : nodes->Members())
            for (const auto& [name, keys] : tracks.Members())
                clip.nodeTracks.push_back(NodeTrack::Read(path, name, keys, ease));

    const auto events = reader.Get("events", std::vector<ClipEvent>());
    // A track that was read has at least one key, so back() is valid.
    for (const NodeTrack& track : clip.nodeTracks)
        clip.length = std::max(clip.length, track.curve.keys.back().time);
    for (const ClipEvent& event : events)
        clip.length = std::max(clip.length, event.time);
    // A given length can extend the clip but not cut it. With a last key at 0.4 and an event at
    // 0.6, the length is 0.6 by itself; 1 is accepted and 0.5 fails.
    if (const std::optional<Reader> length = reader.Find("length")) {
        if (length->As<float>() < clip.length)
            length->Fail("the clip has a key or an event after this time");
        length->Into(clip.length);
    }
    // With the length still 0, AddEvent would move all of these to the start.
    for (const ClipEvent& event : events)
        clip.AddEvent(event);
    return clip;
}

void Clip::AddEvent(ClipEvent event) {
    // Negative and NaN times go to the start, and times past the end go to the end.
    event.time = event.time > 0 ? std::min(event.time, length) : 0;
    const auto place = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(place, std::move(event));
}

void Codec<Asset<Clip>>::Read(const Reader& reader, Asset<Clip>& clip) {
    // A clip written in place has no name, since Load sets that from the file. Null can come only
    // from the path branch, so there is text for the message below.
    clip = reader.IsText() ? Resources::Load<Clip>(reader.Text()) : std::make_shared<Clip>(Clip::Read(reader));
    if (!clip)
        reader.Fail(fmt::format("there is no resource \"{}{}\"", reader.Text(), Clip::Extensions[0]));
}

} // namespace Engine
