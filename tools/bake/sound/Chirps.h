// The characters' wordless voices: a few sung notes, whose number, rhythm and lilt follow a line of text.
#pragma once

#include <string_view>

#include "bake/sound/Recording.h"

namespace bake {

// One row of content/sound/voices.txt, which explains each number.
struct Timbre {
    double note;
    double pace;
    double chatter;
    double brightness;
    double scoop;
    double vibrato;
    double ring;
    double loudness;
};

// The same line in the same voice always sounds the same.
Recording chirp(std::string_view line, const Timbre& timbre);

}  // namespace bake
