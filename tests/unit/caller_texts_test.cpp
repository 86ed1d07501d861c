// The per-thread copies of a returned text.
#include "plugin/caller_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// Runs `body` on a thread of its own and waits for it.
template <class Body>
void OnOtherThread(Body body) {
  std::thread(body).join();
}

TEST(CallerTextsTest, AThreadsTextStaysWholeWhileOthersCall) {
  CallerTexts texts(2);
  const char* mine = texts.Keep("first summary, long enough to live on the heap");
  const char* other = nullptr;
  OnOtherThread([&] {
    texts.Keep("a text from another thread");
    other = texts.Keep("short");  // replaces that thread's own copy only
  });
  EXPECT_STREQ(mine, "first summary, long enough to live on the heap");
  EXPECT_STREQ(other, "short");

  // The same thread again: its copy is replaced, and the other thread's stays.
  EXPECT_STREQ(texts.Keep("second"), "second");
  EXPECT_STREQ(other, "short");
}

// Checked for a freed copy by the sanitizer build.
TEST(CallerTextsTest, BeyondTheLimitTheLongestIdleThreadGivesWay) {
  CallerTexts texts(2);
  texts.Keep("mine");
  OnOtherThread([&] { texts.Keep("second thread"); });
  const char* mine = texts.Keep("mine again");  // now the second thread has waited longest
  OnOtherThread([&] { texts.Keep("third thread"); });
  EXPECT_STREQ(mine, "mine again");
}

}  // namespace
