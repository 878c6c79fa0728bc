// Story scripts as a writer may get them wrong: parsing and playing one through, with
// checks that succeed and fail in turn, ends or throws StoryError; nothing else.
#include "FuzzData.h"
#include "story/Story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hd;
    try {
        Story story = Story::FromText(
            fuzz::Text(data, size), "P", "T",
            {SpecType::luck, SpecType::visual, SpecType::body, SpecType::intel}, "fuzz");
        bool success = size % 2 == 0;
        // A retry whose every branch loads back plays on for ever: a writer's fault that
        // the content check reports, not the stepper's. A hang inside one step is the
        // fuzzer's timeout.
        for (int step = 0; step < 20000; ++step) {
            const Story::Line* line = story.Step();
            if (line == nullptr)
                return 0;
            if (line->Type() == Story::LineType::check) {
                story.CheckDone(success);
                success = !success;
            }
        }
    } catch (const StoryError&) {
    }
    return 0;
}
