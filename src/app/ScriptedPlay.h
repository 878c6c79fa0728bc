#pragma once
// Plays the game offscreen from a script of taps, keys and waits on the virtual clock:
// the journeys and kill trials of the real executable, and the screenshots of the README.
// One command a line ('#' starts a comment):
//   wait S               let S seconds pass (frames of 1/60 s)
//   until PATH [S]       let time pass until the node is shown (at most S seconds, 30 by default)
//   tap PATH             a tap on the node's button; an error when it takes no tap
//   try-tap PATH         a tap that may find nothing to tap
//   tap-until TAP SHOWN [N]  taps TAP every 0.1 s until SHOWN is shown (at most N taps, 400)
//   tap-any-until SHOWN N TAP...  every 0.1 s a tap on the first TAP shown, until SHOWN is
//                        shown (at most N taps): days played on whatever they ask
//   key space|enter|back|a..z   a key press
//   key up|down|left|right|tab|shift-tab|menu|1..9   a key through SDL's queue (the focus)
//   screenshot FILE      the screen as it is now
//   print-text PATH      writes "PATH: text" to the output
//   expect-text PATH TEXT    an error unless the node's text is TEXT
//   hit PATH             writes which node a tap on the node's centre reaches
//   hold                 stops the clock and waits for the process to be killed
//   quit                 ends the script here
// Paths are node paths from the stage or the scene root, as Headless::Find takes them; for
// until and tap-until, "!PATH" waits for the node to be gone instead. A "*" segment stands
// for any child (a shown one first): a figure whose layer follows where it stands.
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace hd {

class Headless;

// A script line that cannot be played; the message names the script's line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the script to its end (or its quit); throws ScriptError.
void PlayScript(Headless& driver, std::istream& script, const std::string& scriptName,
                std::ostream& out);

}  // namespace hd
