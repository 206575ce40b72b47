/*
 * Turns a track's text patterns into a flat list of notes timed in bars from the start of the
 * tune. notesOf walks the order, barsOf cuts each pattern into bars, and one ScoreReader takes
 * them in sequence so that a held note can cross bars and sections.
 */
#include "sound/score.h"

#include <regex>
#include <sstream>

namespace bake::sound {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // Empty pieces are dropped, so doubled spaces or a separator at either end add no step or bar.
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

/// "A4" is 0, "C#5" 4 and "Bb3" -11; a drum's "x" and "o" are 0.
int semitonesOf(const std::string& name) {
    if (name == "x" || name == "o") return 0;
    static const std::regex form("([A-G])([#b]?)([0-8])");
    std::smatch match;
    if (!std::regex_match(name, match, form)) throw std::runtime_error("'" + name + "' is not a note");
    // The position in the string is the number of semitones above C, and A sits at 9. G2 becomes 7
    // - 9 + 12 * -2 = -26.
    const int letter = int(std::string_view("C D EF G A B").find(name[0])) - 9;
    return letter + (match[2] == "#") - (match[2] == "b") + 12 * (name.back() - '4');
}

std::vector<std::string> barsOf(const Track& track, const std::string& pattern) {
    if (pattern == ".") return {"."};
    if (!track.patterns.contains(pattern)) throw std::runtime_error("no pattern '" + pattern + "'");
    std::string text;
    for (const std::string& line : track.patterns.at(pattern))
        text += line + "|";
    return split(text, '|');
}

class ScoreReader {
public:
    void readBar(const std::string& bar, int number) {
        const std::vector<std::string> steps = split(bar, ' ');
        // The steps share the bar equally: with four, the third step of bar 3 starts at 3.5.
        const double length = 1.0 / double(steps.size());
        for (size_t index = 0; index < steps.size(); ++index)
            readStep(steps[index], number + double(index) * length, length);
    }

    std::vector<Note> notes;

private:
    void readStep(const std::string& step, double start, double length) {
        if (step == "-") {
            // Lengthens each note of the last chord. After a rest firstSounding equals the number
            // of notes, so a "-" there only prolongs the rest.
            for (size_t index = firstSounding; index < notes.size(); ++index)
                notes[index].length += length;
            return;
        }
        firstSounding = notes.size();
        if (step == ".") return;
        for (const std::string& name : split(step, '+'))
            notes.push_back({start, length, semitonesOf(name), name == "o" ? 0.45f : 1});
    }

    size_t firstSounding = 0;
};

} // namespace

std::vector<Note> notesOf(const Track& track, int sectionBars) {
    ScoreReader reader;
    int number = 0;
    for (const std::string& name : track.order) {
        const std::vector<std::string> bars = barsOf(track, name);
        // In a section of 4 bars, a pattern of 2 plays twice and one of 3 is refused.
        if (bars.empty() || sectionBars % bars.size() != 0)
            throw std::runtime_error("the bars of pattern '" + name + "' do not fill a section");
        for (int bar = 0; bar < sectionBars; ++bar)
            reader.readBar(bars[bar % bars.size()], number++);
    }
    return reader.notes;
}

} // namespace bake::sound
