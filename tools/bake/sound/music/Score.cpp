/*
 * Turns the lines of a piece's recipe into timed notes for its parts, in two passes. While lines
 * are read, parts, riffs and sections are only gathered, because a later line may still lengthen a
 * passage. When the block is done, the sections are performed in the order written, each starting
 * where the one before it ended, and the steps of a part are matched with the chords they overlap
 * to find their keys. One chance generator serves all parts, so a change in one passage can also
 * alter the small unevenness of notes performed after it.
 */
#include "bake/sound/music/Score.h"

#include "bake/sound/dsp/Chance.h"
#include "bake/sound/music/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace Bake::Sound {

namespace {

constexpr std::string_view ChordLine = "chords";
constexpr double PlainForce = 0.72;
constexpr double Accent = 0.16;
constexpr double Ghost = -0.2;
constexpr double DownbeatAccent = 0.04;
/// A player is never exactly on time, nor exactly as loud as before.
constexpr double Lateness = 0.006;
constexpr double Unevenness = 0.03;
constexpr double Instant = 1e-6;

/// What one part plays in a section, over and over until the chords end.
struct Passage {
    // The first line of the passage. Its first word tells `Perform` which part plays, and a length
    // that does not fit the section is reported at it.
    Line line;
    Phrase phrase;
    int shift = 0;
};

struct Section {
    Line header;
    std::map<std::string, Passage, std::less<>> passages;
    /// The passages written in this section, as against those taken over from another.
    std::set<std::string> own;
    int transpose = 0;
    double force = 1;
};

/// Takes the accent off a step's text.
double TakeForce(std::string_view& text) {
    // The mark must be judged before it is cut off: "E5!" gives 0.72 + 0.16 = 0.88 and leaves
    // "E5". A bare "X" or "o" carries its force in the letter and stays whole, since `KeysOf`
    // still needs it.
    const double change = text.ends_with('!') || text == "X" ? Accent : text.ends_with('?') || text == "o" ? Ghost : 0;
    if (text.ends_with('!') || text.ends_with('?'))
        text.remove_suffix(1);
    return PlainForce + change;
}

/// Notes by name, degrees of the chord, "c" for all of it, or a drum stroke.
std::vector<int> KeysOf(std::string_view text, const Chord& chord, const Part& part, const Line& line) {
    if (text == "c")
        return chord.Voicing(part.low);
    if (text == "x" || text == "X" || text == "o")
        return {part.low};
    std::vector<int> keys;
    for (const std::string_view name : Split(text, '+')) {
        int degree = 0;
        // A name counts as a degree only if the number reaches to its end: "5" is one, while in
        // "5x" reading stops at the x and the text goes to `KeyOf`.
        const bool isDegree = std::from_chars(name.begin(), name.end(), degree).ptr == name.end();
        const std::optional<int> key = isDegree ? chord.Degree(degree, part.low) : KeyOf(name);
        if (!key)
            line.Fail(fmt::format("\"{}\" is no note, chord degree or drum stroke", name));
        keys.push_back(*key);
    }
    return keys;
}

// Judged by the first character alone: "5+E5" follows the chords, "E5+5" does not.
bool FollowsChords(std::string_view text) { return text.starts_with('c') || text.find_first_of("123456789") == 0; }

class ScoreReader {
public:
    explicit ScoreReader(Line header) {
        const double tempo = header.TakeNumber("tempo", 120, 30, 400);
        // Seconds in a bar: 4 beats at a tempo of 120 make 4 * 60 / 120 = 2. Times stay in bars
        // until a section is performed.
        m_BarSeconds = header.TakeNumber("beats", 4, 1, 16) * 60 / tempo;
        m_Score.room = header.TakeNumber("room", 1.8, 0.1, 8);
        m_Score.loops = header.TakeNumber("loop", 1, 0, 1) != 0;
        header.Finish();
    }

    void Read(Line line) {
        const std::string& word = line.Words().front();
        if (word == "part")
            ReadPart(line);
        else if (word == "riff")
            AppendBars(m_Riffs[line.Word(1, "a name")], line, 2);
        else if (word == "section")
            ReadSection(line);
        else
            ReadPassage(line);
        line.Finish();
    }

    // To be called once, after the last line, as it gives the score away.
    Score Finish() {
        for (const Section& section : m_Sections)
            Perform(section);
        return std::move(m_Score);
    }

private:
    void ReadPart(Line& line) {
        const std::optional<int> low = KeyOf(line.Take("low").value_or("C3"));
        if (!low)
            line.Fail("\"low\" must be a note");
        // A part is named after its instrument unless it has a name of its own.
        const Part part{.instrument = &Instrument::Named(line, line.Words().size() > 2 ? 2 : 1),
                        .level = line.TakeNumber("level", 0, -40, 10),
                        .pan = line.TakeNumber("pan", 0, -1, 1),
                        .reverb = line.TakeNumber("reverb", 0.35, 0, 4),
                        .low = *low,
                        .hold = line.TakeNumber("hold", 0.95, 0.05, 8)};
        if (!m_Score.parts.emplace(line.Words()[1], part).second)
            line.Fail("there is already a part of this name");
    }

    void ReadSection(Line& line) {
        Section section{line};
        if (const std::optional<std::string> from = line.Take("from")) {
            const auto named = [&from](const Section& other) { return other.header.Word(1, "a name") == *from; };
            const auto found = std::ranges::find_if(m_Sections, named);
            if (found == m_Sections.end())
                line.Fail(fmt::format("there is no section \"{}\" above", *from));
            // Only the passages are taken over; transpose and force start afresh. `own` stays
            // empty, so a line below for an inherited part replaces the inherited bars instead of
            // adding to them.
            section.passages = found->passages;
        }
        section.transpose = static_cast<int>(line.TakeNumber("transpose", 0, -12, 12));
        section.force = line.TakeNumber("force", 1, 0.2, 1.4);
        m_Sections.push_back(std::move(section));
    }

    void ReadPassage(Line& line) {
        const std::string& name = line.Words().front();
        if (name != ChordLine && !m_Score.parts.contains(name))
            line.Fail(fmt::format("there is no part \"{}\"", name));
        if (m_Sections.empty())
            line.Fail("this line needs a \"section\" line above it");
        Section& section = m_Sections.back();
        // The first line for a name in this section starts a new passage and drops an inherited
        // one together with its shift. Further lines for that name add bars.
        if (section.own.insert(name).second)
            section.passages.insert_or_assign(name, Passage{line});
        Passage& passage = section.passages.at(name);
        AppendBars(passage.phrase, line, 1);
        // One shift serves the whole passage: a line that gives none keeps it, and a line that
        // gives another moves the earlier bars too.
        passage.shift = static_cast<int>(line.TakeNumber("shift", passage.shift, -48, 48));
    }

    /// The line goes on either with bars or with names of riffs.
    void AppendBars(Phrase& phrase, const Line& line, std::size_t first) const {
        // The first word decides how the whole line is read. When a riff is being written, its own
        // entry exists already, because `Read` creates it in making the call.
        const bool byName = m_Riffs.contains(line.Word(first, "bars or riffs"));
        const auto words = std::span(line.Words()).subspan(first);
        if (!byName)
            return phrase.Append(words, line);
        for (const std::string& name : words) {
            if (!m_Riffs.contains(name))
                line.Fail(fmt::format("there is no riff \"{}\"", name));
            // The copy matters when a riff names itself: "riff a a" would otherwise read from the
            // very steps it is adding to. With the copy, 2 bars become 4.
            phrase.Append(Phrase(m_Riffs.at(name)));
        }
    }

    void Perform(const Section& section) {
        const auto chords = section.passages.find(ChordLine);
        if (chords == section.passages.end())
            section.header.Fail("a section needs a \"chords\" line");
        const int bars = chords->second.phrase.bars;
        for (const auto& [name, passage] : section.passages) {
            // A passage must fill the section a whole number of times: 2 bars under 8 bars of
            // chords start at 0, 2, 4 and 6, while 3 bars leave a remainder of 2 and fail.
            if (bars % passage.phrase.bars != 0)
                passage.line.Fail(fmt::format("{} bars do not fit a section of {}", passage.phrase.bars, bars));
            for (int bar = 0; name != ChordLine && bar < bars; bar += passage.phrase.bars)
                for (const Step& step : passage.phrase.steps)
                    Perform({step.start + bar, step.end + bar, step.text}, passage, chords->second, section);
        }
        // Moved on only after all passages, since they sound together and count from the same
        // start.
        m_Score.seconds += bars * m_BarSeconds;
    }

    /// A step that follows the chords is struck anew under each one.
    void Perform(const Step& step, const Passage& passage, const Passage& chords, const Section& section) {
        Part& part = m_Score.parts.at(passage.line.Words().front());
        std::string_view text = step.text;
        const double force = TakeForce(text) + (step.start == std::floor(step.start) ? DownbeatAccent : 0);
        const int shift = passage.shift + section.transpose;
        for (const Step& chord : chords.phrase.steps) {
            const double start = std::max(step.start, chord.start);
            // Passes over chords that do not overlap the step. The tiny margin keeps a sliver left
            // by rounding, where one chord gives way to the next, from being struck as a note.
            if (start + Instant > std::min(step.end, chord.end))
                continue;
            // Take a step over bars 0 to 2 with a new chord at 1. "c" is struck at 0 and again at
            // 1, for a bar each; "E5" is struck once for both bars, and the return below ends the
            // search. Where no chord sounds, nothing is struck, not even a drum.
            const double end = FollowsChords(text) ? std::min(step.end, chord.end) : step.end;
            for (const int key : KeysOf(text, Chord::Parse(chord.text, chords.line), part, passage.line))
                part.notes.push_back({.start = m_Score.seconds + start * m_BarSeconds + Lateness * m_Chance.Unit(),
                                      .length = (end - start) * m_BarSeconds * part.hold,
                                      .key = key + shift,
                                      .force = force * section.force + Unevenness * m_Chance.Signed()});
            if (end == step.end)
                return;
        }
    }

    Score m_Score;
    double m_BarSeconds;
    std::map<std::string, Phrase> m_Riffs;
    std::vector<Section> m_Sections;
    // Starts from the same value for each score, so that one recipe gives the same notes every
    // time.
    Chance m_Chance{1};
};

} // namespace

Score Score::Read(const Block& block) {
    ScoreReader reader(block.header);
    for (const Line& line : block.body)
        reader.Read(line);
    Score score = reader.Finish();
    // Possible only after `Finish`, which makes the notes. A piece with parts but no section
    // therefore fails here, before its length is looked at.
    for (const auto& [name, part] : score.parts)
        if (part.notes.empty())
            block.header.Fail(fmt::format("the part \"{}\" never plays", name));
    if (score.seconds == 0)
        block.header.Fail("this piece has no section");
    return score;
}

} // namespace Bake::Sound
