#pragma once
// The story log: every line the story has shown so far, in order, with its speaker's
// portrait and name, and the dice checks played among them. Opened from the app bar over
// the story; it opens at its last line and closes with its button or the back key.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "run/log/LogEntry.h"
#include "run/log/LogScreen.h"

namespace hd {

class LogCheckItem;
class LogItem;
class TextManager;
struct MainTextMaster;

class LogPresenter : public LogScreen {
public:
    explicit LogPresenter(const TextManager& text);
    ~LogPresenter() override;

    // The rows' column (LogScreen::Rows) and the two row templates.
    Node* Log = nullptr;
    std::function<LogItem&(Node&)> ItemPrefab;
    std::function<LogCheckItem&(Node&)> CheckPrefab;

    // The rows, in place of any shown before: one per line, or per line and check.
    void SetLog(const std::vector<Story::TextLine>& log);
    void SetLog(const std::vector<LogEntry>& log);
    // One more check row at the end.
    void AddCheck(const LogCheck& check);
    // Fades out and destroys the log; once, however many taps and back presses arrive.
    void OnCloseClick() { closePage(); }

    // After the first layout: at the end when taller than the view, then the back entry.
    void Open();

private:
    void addLine(const Story::TextLine& line);
    const std::string& heroName(int id);

    const TextManager& text;
    std::map<int, std::string> names;
    // Read when the first check row comes.
    std::unique_ptr<MainTextMaster> main;
};

// The story log over parent for a 360 x 640 portrait screen, empty; SetLog fills it.
LogPresenter& BuildLog(Node& parent, const TextManager& text);

}  // namespace hd
