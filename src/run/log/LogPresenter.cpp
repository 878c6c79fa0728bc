/*
 * Turns a list of story lines and dice checks into rows under one scrolling column, and opens that
 * column at its end. BuildLog makes the page and sets the row templates first; SetLog and AddCheck
 * need those. Open waits for layout, since it compares the column's height with the view's, and
 * only then adds the back entry.
 */
#include "run/log/LogPresenter.h"

#include <stdexcept>

#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/widget/ScrollView.h"
#include "run/log/LogItem.h"
#include "story/MainTextMaster.h"
#include "story/TextManager.h"

namespace hd {

LogPresenter::LogPresenter(const TextManager& text) : text(text) {}
LogPresenter::~LogPresenter() = default;

void LogPresenter::SetLog(const std::vector<Story::TextLine>& log) {
    SetLog(std::vector<LogEntry>(log.begin(), log.end()));
}

// The check comes before the old rows go, so a call that throws leaves the shown log as it was.
void LogPresenter::SetLog(const std::vector<LogEntry>& log) {
    if (!Log || !ItemPrefab || !CheckPrefab)
        throw std::logic_error("LogPresenter: the rows' column or a row template is missing");
    for (std::size_t i = 0; i < Log->ChildCount(); ++i)
        Log->Child(i).Destroy();
    for (const LogEntry& entry : log) {
        if (const auto* line = std::get_if<Story::TextLine>(&entry))
            addLine(*line);
        else
            AddCheck(std::get<LogCheck>(entry));
    }
}

void LogPresenter::addLine(const Story::TextLine& line) {
    LogItem& item = ItemPrefab(*Log);
    item.Bind(line, line.HeroID() >= 0 ? heroName(line.HeroID()) : std::string());
}

void LogPresenter::AddCheck(const LogCheck& check) {
    // Read once and kept, so later checks reuse the same texts.
    if (!main)
        main = std::make_unique<MainTextMaster>(text.Main());
    CheckPrefab(*Log).Bind(check, *main);
}

const std::string& LogPresenter::heroName(int id) {
    // A long story names its few speakers many times; each text read goes to the file.
    auto it = names.find(id);
    if (it == names.end())
        it = names.emplace(id, text.Hero(id).Name).first;
    // The reference stays good while more names are added, because std::map does not move its
    // entries.
    return it->second;
}

void LogPresenter::Open() {
    const float content = Log->Size().y;
    const float view = Scroll->GetNode().Size().y;
    if (content > view) {
        Scroll->StopMovement();
        // The column's top starts at the view's top, so a 900 high column in a 500 high view moves
        // up by 400 to show its last row.
        Log->AnchoredPosition.y = content - view;
    }
    pushClose();
}

LogPresenter& BuildLog(Node& parent, const TextManager& text) {
    Node& root = parent.Add("Log");
    auto& log = root.AddComponent<LogPresenter>(text);
    log.BuildPage(text.Main().StoryLogTitle);
    log.Log = log.Rows;
    log.ItemPrefab = LogItem::Create;
    log.CheckPrefab = LogCheckItem::Create;
    // The log comes in as a parameter, not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would go with the temporary lambda.
    root.StartRoutine([](LogPresenter* self) -> Routine {
        // The rows' wrapped heights are known once they have been laid out: a frame, or
        // two when the log was built before a frame's update.
        for (int frame = 0; frame < 3; ++frame) {
            co_await WaitFrame();
            if (self->Scroll->GetNode().Size().y > 0)
                break;
        }
        self->Open();
    }(&log));
    return log;
}

}  // namespace hd
