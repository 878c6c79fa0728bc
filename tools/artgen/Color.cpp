/*
 * Turns one character of a hand-written pixel map into a palette colour, so that small pictures
 * can be typed as rows of text. The whole mapping is a single switch over the constants of
 * Color.h. It keeps no state, and a character outside the table ends in an exception instead of a
 * colour.
 */
#include "Color.h"

#include <stdexcept>
#include <string>

namespace hd::art {

// Upper and lower case are separate entries: 'r' gives Red and 'R' gives Wine. A new colour needs
// a letter that is still unused, because a repeated case label does not compile.
Color FromLetter(char letter) {
    switch (letter) {
        case '.':
        case ' ':
            return pal::Clear;
        case 'k':
            return pal::Ink;
        case 'K':
            return pal::Night;
        case 'w':
            return pal::White;
        case 'W':
            return pal::Shine;
        case 'g':
            return pal::Grey;
        case 'G':
            return pal::Stone;
        case 'd':
            return pal::Slate;
        case 's':
            return pal::Skin;
        case 'S':
            return pal::SkinShade;
        case 'r':
            return pal::Red;
        case 'R':
            return pal::Wine;
        case 'o':
            return pal::Orange;
        case 'O':
            return pal::Rust;
        case 'y':
            return pal::Yellow;
        case 'Y':
            return pal::Lemon;
        case 'b':
            return pal::Blue;
        case 'B':
            return pal::Indigo;
        case 'n':
            return pal::Navy;
        case 'e':
            return pal::Green;
        case 'E':
            return pal::Pine;
        case 'x':
            return pal::Leaf;
        case 'p':
            return pal::Purple;
        case 'P':
            return pal::Plum;
        case 'm':
            return pal::Pink;
        case 'M':
            return pal::Rose;
        case 'u':
            return pal::Blush;
        case 'h':
            return pal::Brown;
        case 'H':
            return pal::Umber;
        case 't':
            return pal::Wood;
        case 'T':
            return pal::Straw;
        case 'c':
            return pal::Cream;
        case 'l':
            return pal::Sky;
        case 'L':
            return pal::Azure;
        case 'v':
            return pal::Silver;
        case 'a':
            return pal::Gold;
        case 'A':
            return pal::Bronze;
        case 'q':
            return pal::Teal;
        case 'Q':
            return pal::Mint;
        case 'f':
            return pal::Hakama;
        case 'z':
            return pal::Mauve;
        case 'i':
            return pal::Peach;
        case 'I':
            return pal::Ice;
        case 'j':
            return pal::Sprout;
        case 'J':
            return pal::Cornsilk;
        case 'F':
            return pal::Lilac;
        case 'U':
            return pal::Sakura;
    }
    // Each case returns, so this line is reached only when no label matched. 'd' gives Slate, for
    // example, but 'D' has no case and throws, so a slip in a map surfaces as an error naming the
    // letter.
    throw std::invalid_argument(std::string("artgen: no palette colour for letter '") + letter +
                                "'");
}

}  // namespace hd::art
