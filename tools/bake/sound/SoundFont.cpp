/*
 * Plays notes through FluidSynth into one mono buffer, and turns the instrument and note names of
 * recipes into program and key numbers. Play makes sorted key events out of the notes, renders the
 * sound up to each event before applying it, and then lets the last voices ring out. The
 * synthesiser, its channels and the loaded font are kept from one Play to the next, so Play
 * silences its channel before it returns.
 */
#include "bake/sound/SoundFont.h"

#include "bake/sound/Recipe.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace Bake::Sound {

namespace {

constexpr const char* FontFile = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int DrumBank = 128;
constexpr int StandardKit = 0;
constexpr int OrchestraKit = 48;
constexpr int Channel = 0;
constexpr int HighestKey = 127;
// In seconds after the last event. It bounds the wait in Play for voices that would ring on.
constexpr double LongestRelease = 4;

// clang-format off
constexpr Instrument Instruments[] = {
    {"piano", 0}, {"harpsichord", 6}, {"celesta", 8}, {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11},
    {"marimba", 12}, {"xylophone", 13}, {"bells", 14}, {"dulcimer", 15}, {"organ", 19}, {"accordion", 21},
    {"guitar", 24}, {"steelguitar", 25}, {"overdrive", 29}, {"uprightbass", 32}, {"bass", 33}, {"pickedbass", 34},
    {"violin", 40}, {"cello", 42}, {"contrabass", 43}, {"tremolo", 44}, {"pizzicato", 45}, {"harp", 46},
    {"timpani", 47}, {"strings", 48}, {"slowstrings", 49}, {"choir", 52}, {"oohs", 53}, {"orchestrahit", 55},
    {"trumpet", 56}, {"trombone", 57}, {"tuba", 58}, {"horn", 60}, {"brass", 61}, {"oboe", 68}, {"englishhorn", 69},
    {"bassoon", 70}, {"clarinet", 71}, {"piccolo", 72}, {"flute", 73}, {"recorder", 74}, {"panflute", 75},
    {"ocarina", 79}, {"warmpad", 89}, {"glasspad", 92}, {"sitar", 104}, {"koto", 107}, {"kalimba", 108},
    {"fiddle", 110}, {"shanai", 111}, {"taiko", 116}, {"tom", 117},

    {"kick", StandardKit, 36}, {"stick", StandardKit, 37}, {"snare", StandardKit, 38}, {"clap", StandardKit, 39},
    {"hat", StandardKit, 42}, {"crash", StandardKit, 49}, {"ride", StandardKit, 51}, {"china", StandardKit, 52},
    {"tambourine", StandardKit, 54}, {"bongo", StandardKit, 60}, {"conga", StandardKit, 63},
    {"lowconga", StandardKit, 64}, {"woodblock", StandardKit, 76}, {"triangle", StandardKit, 81},
    {"shaker", StandardKit, 82}, {"sleighbells", StandardKit, 83}, {"castanets", StandardKit, 85},
    {"bassdrum", OrchestraKit, 36}, {"marchsnare", OrchestraKit, 38}, {"cymbals", OrchestraKit, 57},
};
// clang-format on

/// A key going down or, at velocity 0, coming up.
struct KeyEvent {
    // The order of the members is the sort order. At the same sample a release (velocity 0) comes
    // before a press (at least 1), so that a note can end exactly where the next one on its key
    // begins.
    std::size_t sample;
    int velocity, key;

    auto operator<=>(const KeyEvent&) const = default;
};

// Gives a press for each note and, except for drums, a release. The result is in order of time,
// which RenderUpTo depends on.
std::vector<KeyEvent> EventsOf(const Instrument& instrument, std::span<const Note> notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        const int key = instrument.drumKey.value_or(std::clamp(note.key, 0, HighestKey));
        // A faint note is raised to velocity 1, because 0 would make it a release. A force of 0.5
        // gives 64.
        events.push_back({SampleCount(note.start), std::clamp<int>(std::lround(note.force * 127), 1, 127), key});
        // A drum rings out by itself.
        if (!instrument.drumKey)
            events.push_back({SampleCount(note.start + note.length), 0, key});
    }
    std::sort(events.begin(), events.end());
    return events;
}

/// False when the key lies outside the instrument's range.
bool Press(fluid_synth_t* synth, int channel, const KeyEvent& event) {
    // A key for which the font has no sample starts no voice. Nothing is rendered between the two
    // counts, so a rise can only come from this note.
    const int voices = fluid_synth_get_active_voice_count(synth);
    fluid_synth_noteon(synth, channel, event.key, event.velocity);
    return fluid_synth_get_active_voice_count(synth) > voices;
}

} // namespace

// The reference points into the static table and so stays valid. An unknown name ends in
// Line::Fail.
const Instrument& Instrument::Named(const Line& line, std::size_t word) {
    const std::string& name = line.Word(word, "an instrument");
    const auto* found = std::ranges::find(Instruments, name, &Instrument::name);
    if (found == std::end(Instruments))
        line.Fail(fmt::format("there is no instrument \"{}\"", name));
    return *found;
}

std::optional<int> TakePitchClass(std::string_view& text) {
    // The place of a letter in this string is its number of semitones above C: D is at 2, E at 4,
    // F at 5 and B at 11. The spaces stand for the black keys.
    constexpr std::string_view Letters = "C D EF G A B";
    const std::size_t letter = text.empty() ? std::string_view::npos : Letters.find(text.front());
    if (letter == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 0 : 1);
    // Not wrapped into the octave: "Cb" gives -1 and "B#" gives 12, so that KeyOf lands on the
    // right neighbour, as with "Cb4", which is 59 like "B3".
    return static_cast<int>(letter) + accidental;
}

// After the letter and accidental exactly one digit from 0 to 8 must remain. "F#3" is 6 + 12 * 4 =
// 54. The results run from 11 ("Cb0") to 120 ("B#8") and thus stay within the MIDI keys.
std::optional<int> KeyOf(std::string_view note) {
    const std::optional<int> pitch = TakePitchClass(note);
    if (!pitch || note.size() != 1 || note[0] < '0' || note[0] > '8')
        return std::nullopt;
    return *pitch + 12 * (note[0] - '0' + 1);
}

SoundFont::SoundFont() : m_Settings(nullptr, delete_fluid_settings), m_Synth(nullptr, delete_fluid_synth) {
    // The library sets up its shared state, unguarded, when the first synthesiser is made.
    static std::mutex making;
    const std::scoped_lock lock(making);
    // The list is empty because the sound is rendered into memory and no audio device is needed.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

    // The synthesiser takes these settings over when it is made, so they must be set before
    // new_fluid_synth.
    m_Settings.reset(new_fluid_settings());
    fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", Rate);
    // The font is compressed, and unpacking all of it would take seconds.
    fluid_settings_setint(m_Settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(m_Settings.get(), unwanted, 0);
    // The synthesiser uses the settings as long as it lives. m_Synth is declared after m_Settings
    // and is therefore destroyed first.
    m_Synth.reset(new_fluid_synth(m_Settings.get()));
    m_Font = fluid_synth_sfload(m_Synth.get(), FontFile, 0);
    if (m_Font == FLUID_FAILED)
        throw std::runtime_error(fmt::format("{} cannot be loaded. Install fluidr3mono-gm-soundfont.", FontFile));
}

Samples SoundFont::Play(const Instrument& instrument, std::span<const Note> notes) {
    fluid_synth_t* synth = m_Synth.get();
    // Each drum kit stays on a channel of its own, which keeps it unpacked for the next drum.
    const int channel = !instrument.drumKey ? Channel : instrument.program == StandardKit ? Channel + 1 : Channel + 2;
    // For a drum the program picks the kit in the drum bank, and the key picks the drum within it.
    if (fluid_synth_program_select(synth, channel, m_Font, instrument.drumKey ? DrumBank : 0, instrument.program) != 0)
        throw std::runtime_error(fmt::format("{} lacks the instrument \"{}\"", FontFile, instrument.name));

    Samples samples;
    // How many notes hold each key down. With notes from 0 to 2 and from 1 to 3 seconds on one
    // key, the count goes 1, 2, 1, 0, and the key comes up only at 3. A drum's count never returns
    // to 0, so it gets no note-off.
    std::map<int, int> holding;
    for (const KeyEvent& event : EventsOf(instrument, notes)) {
        RenderUpTo(samples, event.sample);
        // The end of a note must not cut off a later one of the same key.
        holding[event.key] += event.velocity > 0 ? 1 : -1;
        if (event.velocity > 0 && !Press(synth, channel, event))
            throw std::runtime_error(fmt::format("\"{}\" cannot play the key {}", instrument.name, event.key));
        // A note too short to last a sample has its release sorted before its press. The count
        // then goes to -1 and back to 0, so the key still comes up right after it is pressed.
        if (holding[event.key] == 0)
            fluid_synth_noteoff(synth, channel, event.key);
    }
    // The tail is rendered in steps of a tenth of a second, until no voice is active or the
    // longest release is over.
    const std::size_t end = samples.size() + SampleCount(LongestRelease);
    while (samples.size() < end && fluid_synth_get_active_voice_count(synth) > 0)
        RenderUpTo(samples, samples.size() + Rate / 10);
    // A voice that still sounds at the limit would otherwise end in a click.
    FadeOut(samples, 0.05);
    // Leftover voices would sound in the next Play and keep its tail from ending.
    fluid_synth_all_sounds_off(synth, channel);
    return samples;
}

// `end` must not lie before the end of the samples, or the resize would cut off sound already
// rendered. The sorted events see to that.
void SoundFont::RenderUpTo(Samples& samples, std::size_t end) {
    const std::size_t start = samples.size();
    // The new samples start at 0, which matters because the library adds to what is there.
    // Resizing may move the buffer, so the pointers are taken afterwards.
    samples.resize(end);
    // Both sides are added into the one buffer.
    float* sides[] = {samples.data() + start, samples.data() + start};
    if (end > start)
        fluid_synth_process(m_Synth.get(), static_cast<int>(end - start), 0, nullptr, 2, sides);
}

} // namespace Bake::Sound
