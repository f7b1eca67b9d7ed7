#include "acoustics/NoteTargets.h"

#include <cmath>

namespace tolvane {

int NoteOf(int sun, int semitones) {
    return 62 - (sun - 18) + semitones;
}

double NoteHz(int note, double a4) {
    return a4 * std::exp2((note - 69) / 12.0);
}

std::string NoteName(int note) {
    static const char* const names[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                        "F#", "G",  "G#", "A",  "A#", "B"};
    const int octave = (note >= 0 ? note : note - 11) / 12;
    return names[note - 12 * octave] + std::to_string(octave - 1);
}

std::string NoteLabel(int note) {
    static const char* const names[] = {"C",  "D♭", "D",  "E♭", "E",  "F",
                                        "G♭", "G",  "A♭", "A",  "B♭", "B"};
    const int octave = (note >= 0 ? note : note - 11) / 12;
    return names[note - 12 * octave] + std::to_string(octave - 1);
}

} // namespace tolvane
