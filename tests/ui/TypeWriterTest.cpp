/*
 * Checks that letters appear at a set rate and that a text's completion callback runs once when it
 * ends. Each test uses a single writer, so starting a text while another is typing replaces it.
 */
#include "ui/TypeWriter.h"

#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/widget/Text.h"

namespace hd::test {
namespace {

class TypeWriterTest : public UiTest {
protected:
    Text& text = scene().Add("Body").AddComponent<Text>("old");
    TypeWriter writer;
    int done = 0;
};

TEST_F(TypeWriterTest, TypesWholeLettersAtTheGivenRate) {
    writer.Type(text, "あいうえお", 10, [this] { ++done; });  // 5 letters in 0.5 s
    EXPECT_EQ(text.Value, "");
    after(0.2);
    // Each kana takes three bytes in UTF-8, so counting bytes would cut a letter apart.
    EXPECT_EQ(text.Value, "あい");
    EXPECT_TRUE(writer.Typing());
    after(0.3);
    EXPECT_EQ(text.Value, "あいうえお");
    EXPECT_FALSE(writer.Typing());
    EXPECT_EQ(done, 1);
}

TEST_F(TypeWriterTest, CompleteShowsAllAndRunsTheCompletionInsideTheCall) {
    writer.Type(text, "あいうえお", 10, [this] { ++done; });
    after(0.1);
    writer.Complete();
    EXPECT_EQ(text.Value, "あいうえお");
    EXPECT_EQ(done, 1);
    writer.Complete();  // idle: nothing more
    advance(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TypeWriterTest, ACompletionMayStartTheNextText) {
    // The callback reuses the writer that is calling it, so Complete() must not touch the new text
    // once the callback returns.
    writer.Type(text, "one", 10, [this] { writer.Type(text, "two", 10, [this] { ++done; }); });
    writer.Complete();
    EXPECT_EQ(text.Value, "");
    EXPECT_TRUE(writer.Typing());
    after(0.3);
    EXPECT_EQ(text.Value, "two");
    EXPECT_EQ(done, 1);
}

TEST_F(TypeWriterTest, ANewTextDropsTheOldCompletionAndAnEmptyOneEndsAtOnce) {
    // Adding 10 makes a stray run of the dropped callback show up in done.
    writer.Type(text, "long text", 10, [this] { done += 10; });
    writer.Type(text, "", 10, [this] { ++done; });
    driver.Frame();
    EXPECT_FALSE(writer.Typing());
    EXPECT_EQ(text.Value, "");
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace hd::test
