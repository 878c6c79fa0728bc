// Stepping a parsed story: the cursor, the check blocks, the branches and the retry jump.
#include "story/Story.h"

#include <set>

namespace hd {

// The index must be that of an existing line, as LineNumbers runs parallel to Lines.
void Story::fail(int index, const std::string& reason) const {
    throw StoryError(script->StoryID, script->LineNumbers[static_cast<size_t>(index)], reason);
}

std::vector<SpecType> Story::CheckOrder() const {
    std::vector<SpecType> out;
    out.reserve(checkOrder.size());
    // Reads the ring from its front: for body, intel, luck with orderAt 1 this gives intel, luck,
    // body.
    for (size_t i = 0; i < checkOrder.size(); ++i)
        out.push_back(checkOrder[(orderAt + i) % checkOrder.size()]);
    return out;
}

bool Story::IsDone() const {
    if (cursor < 0)
        return true;  // cleared: nothing more to play
    if (cursor >= lineCount())
        return true;
    LineType type = typeAt(cursor);
    // Once a branch has been entered the result is done, so the next branch marker or check closes
    // the story. The same marker met with another result does not end it.
    bool marker = type == LineType::success || type == LineType::fail || type == LineType::check;
    return marker && checkResult == CheckResultType::done;
}

void Story::CheckDone(bool success) {
    // Only recorded here; stepToResult reads it when Step reaches the next success or fail marker.
    checkResult = success ? CheckResultType::success : CheckResultType::fail;
}

const Story::Line* Story::Step() {
    // Once done the story stays done: stepping on would play the branch not taken.
    if (IsEmpty() || IsDone())
        return nullptr;
    // These six fields are all that stepping changes, and the catch below puts them back. A new
    // field that Step alters needs the same treatment.
    const int oldCursor = cursor;
    const TextLine* oldText = text;
    const std::string* oldDeadMessage = deadMessage;
    const std::string* oldBackground = background;
    const CheckResultType oldCheckResult = checkResult;
    const size_t oldOrderAt = orderAt;
    try {
        // Lives for one call only, so a load may be taken again in a later Step, after a line has
        // been played.
        std::set<int> loadsTaken;
        while (true) {
            ++cursor;
            // Tested before lineAt, since the cursor may now be one past the last line. It stays
            // there, which keeps later calls at null.
            if (IsDone())
                return nullptr;
            const Line& line = lineAt(cursor);
            if (auto* t = line.As<TextLine>())
                text = t;
            if (auto* b = line.As<BgLine>())
                background = &b->Name();
            // With an empty check order the checks play in the order they are written.
            if (line.Type() == LineType::check && !checkOrder.empty())
                stepToCheck();
            // Looks the line up again by cursor, because stepToCheck may have moved on to a later
            // check.
            switch (typeAt(cursor)) {
                case LineType::success:
                case LineType::fail:
                    stepToResult();
                    continue;
                case LineType::ifDead:
                    deadMessage = &lineAt(cursor).As<IfDeadLine>()->Message();
                    continue;
                case LineType::save:
                    continue;
                case LineType::load:
                    // Nothing between the save and this load plays a line: it would loop forever.
                    if (!loadsTaken.insert(cursor).second) {
                        fail(cursor, "load goes back to a save with no line to play in between");
                    }
                    stepToSave();
                    // The marker that led here left the result at done; unless it is reset, the
                    // check after the save would end the story at once.
                    checkResult = CheckResultType::yet;
                    continue;
                default:
                    return &lineAt(cursor);
            }
        }
    } catch (const StoryError&) {
        cursor = oldCursor;
        text = oldText;
        deadMessage = oldDeadMessage;
        background = oldBackground;
        checkResult = oldCheckResult;
        orderAt = oldOrderAt;
        throw;
    }
}

void Story::stepToCheck() {
    // orderAt is a valid index only because Step does not call this with an empty order.
    SpecType wanted = checkOrder[orderAt];
    for (int i = cursor; i < lineCount(); ++i) {
        auto* check = lineAt(i).As<CheckLine>();
        if (check && check->Spec == wanted) {
            cursor = i;
            // Moves on only when a block was found, and wraps: with two entries the front goes 0,
            // 1, 0, so a retry asks for the other ability.
            orderAt = (orderAt + 1) % checkOrder.size();
            return;
        }
    }
    fail(cursor, "no check " + std::string(hd::Name(wanted)) +
                     " block from here on, but the check order asks for one");
}

void Story::stepToResult() {
    // Anything but success picks the fail branch, also when no check was played. In check,
    // success, text, fail, text a failed check jumps from the success marker to the fail marker; a
    // passed one plays the first text and ends at fail.
    LineType target = checkResult == CheckResultType::success ? LineType::success : LineType::fail;
    for (int i = cursor; i < lineCount(); ++i) {
        if (typeAt(i) == target) {
            cursor = i;
            checkResult = CheckResultType::done;
            return;
        }
    }
    fail(cursor, "no " + std::string(hd::Name(target)) + " marker from here on");
}

void Story::stepToSave() {
    // The nearest save decides: if no check follows it, an earlier save is not tried.
    for (int i = cursor; i >= 0; --i) {
        if (typeAt(i) == LineType::save) {
            // A retry without a check in it would come back here every time.
            for (int k = i; k < cursor; ++k) {
                if (typeAt(k) == LineType::check) {
                    // Stops on the save itself; the next turn of the loop in Step moves past it.
                    cursor = i;
                    return;
                }
            }
            fail(cursor,
                 "load goes back to a save with no check in between: it would repeat forever");
        }
    }
    fail(cursor, "load has no save before it");
}

}  // namespace hd
