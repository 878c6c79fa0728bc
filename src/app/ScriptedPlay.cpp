/*
 * Plays a text script against a Headless driver, one command a line, turning each into clicks, key
 * presses, output or passing frames. Paths go through find, which adds "*" segments to the
 * driver's own lookup; shown builds on it to decide when the waiting commands may go on. Each
 * command acts on the state the earlier ones left, and the first that cannot be played ends the
 * script with a ScriptError.
 */
#include "app/ScriptedPlay.h"

#include <algorithm>
#include <chrono>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/headless/Headless.h"
#include "engine/widget/Button.h"
#include "engine/widget/InputGuard.h"
#include "engine/widget/Text.h"

namespace hd {

namespace {

bool live(const Node* n) {
    return n && !n->Destroyed() && n->ActiveInHierarchy();
}

// The node at path below at, where a "*" segment stands for any child: a shown one first.
Node* findBelow(Node& at, std::string_view path) {
    const size_t star = path.find('*');
    if (star == std::string_view::npos)
        return at.Find(path);
    Node* parent = star == 0 ? &at : at.Find(path.substr(0, star - 1));
    if (!parent)
        return nullptr;
    // Skips the star and its slash. Without std::min a path ending in "*" would start substr past
    // the end, which throws.
    const std::string_view after = path.substr(std::min(path.size(), star + 2));
    Node* found = nullptr;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        Node* n = findBelow(parent->Child(i), after);
        if (live(n))
            return n;
        // Remembers the first match that is not shown, returned only when no child gives a shown
        // one.
        found = found ? found : n;
    }
    return found;
}

// Figures whose layer depends on where they stand are reached through "*".
Node* find(Headless& driver, const std::string& path) {
    const size_t star = path.find("/*");
    if (star == std::string::npos)
        return driver.Find(path);
    Node* prefix = driver.Find(path.substr(0, star));
    return prefix ? findBelow(*prefix, std::string_view(path).substr(star + 1)) : nullptr;
}

// A path that finds no node counts as not shown, so "!PATH" also holds for a node that never
// existed.
bool shown(Headless& driver, const std::string& path) {
    // "!PATH" holds while the node is not shown.
    if (!path.empty() && path[0] == '!')
        return !shown(driver, path.substr(1));
    return live(find(driver, path));
}

std::string rest(std::istringstream& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    return text;
}

}  // namespace

namespace {
// The keys that move and press the focus, by their script names.
SDL_Keycode focusKey(const std::string& key) {
    // SDL's digit keycodes are consecutive: "3" gives SDLK_1 + 2, which is SDLK_3. "0" is left to
    // the map and comes back unknown.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9')
        return static_cast<SDL_Keycode>(SDLK_1 + (key[0] - '1'));
    static const std::map<std::string, SDL_Keycode> named = {
        {"up", SDLK_UP},   {"down", SDLK_DOWN},     {"left", SDLK_LEFT}, {"right", SDLK_RIGHT},
        {"tab", SDLK_TAB}, {"shift-tab", SDLK_TAB}, {"menu", SDLK_MENU}};
    auto found = named.find(key);
    return found == named.end() ? SDLK_UNKNOWN : found->second;
}
}  // namespace

void PlayScript(Headless& driver, std::istream& script, const std::string& scriptName,
                std::ostream& out) {
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        ++number;
        // A line from a CRLF file keeps its '\r', which rest() would otherwise carry into the text
        // expect-text compares.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::istringstream words(raw);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#')
            continue;
        // Always throws, so the code after a call may rely on the tested condition. The line
        // number counts blank and comment lines too.
        auto fail = [&](const std::string& why) {
            throw ScriptError(scriptName + ":" + std::to_string(number) + ": " + why);
        };
        auto word = [&]() {
            std::string w;
            if (!(words >> w))
                fail(verb + ": missing argument");
            return w;
        };
        // A failed read can set v to 0, so the fallback is returned by name. The stream stays
        // failed, and later reads from this line fail too.
        auto number_or = [&](double fallback) {
            double v = fallback;
            if (!(words >> v))
                return fallback;
            return v;
        };
        if (verb == "wait") {
            const double s = number_or(-1);
            if (s < 0)
                fail("wait: expected seconds");
            driver.Advance(s);
        } else if (verb == "until") {
            const std::string path = word();
            const double limit = number_or(30);
            double waited = 0;
            // The node is looked for before the limit is tested, so one that appears in the last
            // permitted frame still counts.
            while (!shown(driver, path)) {
                if (waited >= limit)
                    fail("until " + path + ": not shown after " + std::to_string(limit) + " s");
                driver.Frame();
                waited += Headless::Step;
            }
        } else if (verb == "tap" || verb == "try-tap") {
            const std::string path = word();
            Node* n = find(driver, path);
            const bool took = n && driver.Click(*n);
            if (!took && verb == "tap") {
                // Only a failed "tap" gets here, not "try-tap". The reasons are tested in order,
                // so b is used only once it is known to exist, and "covers it" is what remains
                // when the others are ruled out.
                Button* b = n ? n->GetInParent<Button>() : nullptr;
                fail("tap " + path + ": nothing there takes a tap" +
                     (!n                          ? " (no such node)"
                      : !b                        ? " (no button)"
                      : !b->Usable()              ? " (its button is switched off)"
                      : !GuardsOpen(b->GetNode()) ? " (held while its screen is busy)"
                                                  : " (something covers it)"));
            }
            driver.Frame();
        } else if (verb == "tap-until") {
            const std::string tap = word();
            const std::string until = word();
            const int limit = static_cast<int>(number_or(400));
            int taps = 0;
            while (!shown(driver, until)) {
                // Counts rounds, even those where TAP finds no node. With a limit of 2, two rounds
                // are played and the third arrival here fails.
                if (taps++ >= limit)
                    fail("tap-until " + until + ": not shown after " + std::to_string(limit) +
                         " taps");
                if (Node* n = find(driver, tap))
                    driver.Click(*n);
                driver.Advance(0.1);
            }
        } else if (verb == "tap-any-until") {
            // Plays on whatever shows: the first of the taps that is shown takes each tap.
            const std::string until = word();
            // The count cannot be left out, because paths follow it: a path in its place does not
            // read as a number and gives -1.
            const int limit = static_cast<int>(number_or(-1));
            if (limit < 0)
                fail("tap-any-until: expected the most taps after " + until);
            std::vector<std::string> taps;
            for (std::string w; words >> w;)
                taps.push_back(w);
            if (taps.empty())
                fail("tap-any-until: nothing to tap");
            for (int n = 0; !shown(driver, until); ++n) {
                if (n >= limit)
                    fail("tap-any-until " + until + ": not shown after " + std::to_string(limit) +
                         " taps");
                for (const std::string& tap : taps) {
                    // Hidden nodes are passed over, unlike in tap-until. The first shown one ends
                    // the search whether or not it took the click.
                    if (Node* t = find(driver, tap); live(t)) {
                        driver.Click(*t);
                        break;
                    }
                }
                driver.Advance(0.1);
            }
        } else if (verb == "key") {
            const std::string key = word();
            Input& input = driver.GetApp().GetInput();
            if (key == "space" || key == "enter") {
                input.KeyboardClick();
            } else if (key == "back") {
                driver.Back();
            } else if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
                input.Key(key[0]);
            } else if (SDL_Keycode code = focusKey(key); code != SDLK_UNKNOWN) {
                driver.Press(code, key == "shift-tab" ? KMOD_LSHIFT : KMOD_NONE);
                // Skips the Frame call below, which the other keys share.
                continue;
            } else {
                fail("key: unknown key '" + key + "'");
            }
            driver.Frame();
        } else if (verb == "screenshot") {
            const std::string file = word();
            if (!driver.Screenshot(file))
                fail("screenshot: cannot write " + file);
        } else if (verb == "print-text" || verb == "expect-text") {
            const std::string path = word();
            Node* n = find(driver, path);
            Text* text = n ? n->Get<Text>() : nullptr;
            if (!text)
                fail(verb + " " + path + ": no text there");
            if (verb == "print-text") {
                out << path << ": " << text->Value << '\n' << std::flush;
            } else if (const std::string want = rest(words); text->Value != want) {
                fail("expect-text " + path + ": '" + text->Value + "', not '" + want + "'");
            }
        } else if (verb == "hit") {
            // What a tap on the node would reach: for scripts that lose a tap.
            const std::string path = word();
            Node* n = find(driver, path);
            if (!n)
                fail("hit " + path + ": no such node");
            driver.Layout();
            Node* hit = driver.GetApp().GetInput().HitTest(n->WorldRect().Center());
            out << path << " -> " << (hit ? hit->Path() : std::string("nothing")) << '\n';
        } else if (verb == "hold") {
            // Flushed before the endless sleep, so that whoever watches the output sees the word.
            // The loop has no exit, and later lines are not played.
            out << "holding\n" << std::flush;
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        } else if (verb == "quit") {
            return;
        } else {
            fail("unknown command '" + verb + "'");
        }
    }
}

}  // namespace hd
