/*
 * Plays a balloon and the emoticon inside it as one frame routine. Parse is the way in: it stops
 * the running routine, looks the code up in IconTable, loads the sheets and starts animate, whose
 * id is kept so that stop and Animating can find it. The two images have to be wired before the
 * first Parse, which runs Setup itself if nobody has.
 */
#include "run/story/EmoticonPresenter.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/routine/Routine.h"
#include "engine/widget/Image.h"

namespace hd {

namespace {

// Sheets come in as parameters: the routine outlives no one, it dies with the balloon.
Routine animate(Image* balloon, Image* icon, std::shared_ptr<const SpriteSheet> opening,
                std::shared_ptr<const SpriteSheet> appear,
                std::shared_ptr<const SpriteSheet> loop, int loops) {
    // The last frame of the emoticon's opening caps the index below. With 3 such frames and a
    // balloon of 5, the emoticon shows frames 0, 0, 1, 2, 2.
    int appearLast = static_cast<int>(appear->Count()) - 1;
    for (std::size_t i = 0; i < opening->Count(); ++i) {
        balloon->Picture = opening->Frames[i];
        // The emoticon comes one frame behind the balloon that holds it.
        icon->Picture = appear->Frames[std::min(std::max(static_cast<int>(i) - 1, 0), appearLast)];
        co_await WaitSeconds(EmoticonPresenter::OpenSeconds);
    }
    // A negative count never ends the loop by itself; stop does. With 0 the loop is passed over
    // and the emoticon goes straight to its held frame.
    for (int round = 0; loops < 0 || round < loops; ++round) {
        for (std::size_t j = 0; j < loop->Count(); ++j) {
            icon->Picture = loop->Frames[j];
            co_await WaitSeconds(EmoticonPresenter::LoopSeconds);
        }
    }
    // Held on its first loop frame from here on: a still balloon lets the screen sleep.
    if (loop->Count() > 0)
        icon->Picture = loop->Frames[0];
}

}  // namespace

const std::map<std::string, int>& EmoticonPresenter::IconTable() {
    static const std::map<std::string, int> table = {
        {"!", 1},   {"?", 2},    {"!?", 3}, {"qp", 9}, {"///", 12}, {"#", 15}, {"...", 21},
        {"@@", 22}, {"|||", 29}, {"U", 38}, {"^", 39}, {"&", 40},   {"+", 41},
    };
    return table;
}

std::string EmoticonPresenter::IconPath(bool loop, int number) {
    char buffer[48];
    // The number is padded to three digits: the loop of 9 ends in "_t2_009".
    std::snprintf(buffer, sizeof buffer, "Emoticon/tamsel-emote_t%d_%03d", loop ? 2 : 1, number);
    return buffer;
}

void EmoticonPresenter::Setup() {
    if (!Balloon || !Icon) {
        // Missing wiring is reported here with the node's path, before Parse would use the null
        // pointers.
        throw std::logic_error("EmoticonPresenter on \"" + GetNode().Path() +
                               "\" needs its Balloon and Icon");
    }
    talkBalloon = res().LoadSheet(TalkBalloonPath);
    thinkBalloon = res().LoadSheet(ThinkBalloonPath);
    Balloon->GetNode().SetActive(false);
    Icon->GetNode().SetActive(false);
}

void EmoticonPresenter::Parse(const std::string& balloon, const std::string& code) {
    // The talk sheet doubles as the mark that Setup has run.
    if (!talkBalloon) {
        Setup();
    }
    // Stopped before the code is looked at, so that no older routine goes on writing frames into
    // the images, whichever way this call ends.
    stop();
    if (code == stopKey) {
        Balloon->GetNode().SetActive(false);
        Icon->GetNode().SetActive(false);
        return;
    }
    auto found = IconTable().find(code);
    if (found == IconTable().end()) {
        return;
    }
    Balloon->GetNode().SetActive(true);
    Icon->GetNode().SetActive(true);
    auto opening = balloon == thinkKey ? thinkBalloon : talkBalloon;
    std::string appearPath = IconPath(false, found->second);
    auto appear = res().LoadSheet(appearPath);
    auto loop = res().LoadSheet(IconPath(true, found->second));
    // The emoticon runs one frame behind, so a balloon of 5 frames needs 4. With 3 the test reads
    // 3 + 1 < 5 and the shortage is reported.
    if (appear->Count() + 1 < opening->Count()) {
        // Drawn anyway, its last frame standing in for the missing ones.
        res().Report(appearPath, "needs " + std::to_string(opening->Count() - 1) +
                                     " frames to follow the balloon, has " +
                                     std::to_string(appear->Count()));
    }
    animation = StartRoutine(animate(Balloon, Icon, opening, appear, loop, Loops));
}

bool EmoticonPresenter::Shown() const {
    return Balloon && Balloon->GetNode().ActiveSelf();
}

bool EmoticonPresenter::Animating() const {
    // The id stays set after a routine has run out, so a nonzero id alone doesn't mean that
    // something is moving; the runner has to be asked.
    return animation != 0 && GetNode().HasRoutines() && GetNode().Routines().IsRunning(animation);
}

void EmoticonPresenter::stop() {
    if (animation != 0 && GetNode().HasRoutines()) {
        GetNode().Routines().Stop(animation);
    }
    // Cleared in either case, so a second stop does nothing.
    animation = 0;
}

EmoticonPresenter& BuildEmoticon(Node& parent, const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& emo = root.AddComponent<EmoticonPresenter>();
    Node& balloon = root.Add("Balloon");
    balloon.Stretch();
    emo.Balloon = &balloon.AddComponent<Image>();
    emo.Balloon->CatchClicks = false;
    Node& icon = root.Add("Icon");
    icon.Stretch();
    emo.Icon = &icon.AddComponent<Image>();
    emo.Icon->CatchClicks = false;
    // Last, since Setup throws unless both images are wired. It also hides them, so the balloon
    // first appears with a Parse.
    emo.Setup();
    return emo;
}

}  // namespace hd
