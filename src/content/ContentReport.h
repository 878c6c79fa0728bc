#pragma once
// The findings of the content check: one problem per line, each naming the data file
// it comes from (a path below the data folder, "Story/ja/0/4/1.txt"), so a writer can
// go straight to the fault.
#include <string>
#include <vector>

namespace hd {

struct ContentProblem {
    std::string File;
    std::string Problem;
    std::string Line() const { return File + ": " + Problem; }
};

class ContentReport {
public:
    void Add(std::string file, std::string problem) {
        problems.push_back({std::move(file), std::move(problem)});
    }
    const std::vector<ContentProblem>& Problems() const { return problems; }

    // What was looked at, for the summary line.
    int Stories = 0;
    int Walks = 0;

private:
    std::vector<ContentProblem> problems;
};

}  // namespace hd
