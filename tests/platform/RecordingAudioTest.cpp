// The silent audio output of headless runs and tests: it remembers the sounds asked for, but only the
// latest ones, so that a run of thousands of levels does not grow by every sound it plays.
#include "platform/AudioOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingAudio, KeepsTheLatestPlaysInOrderAndNoMoreThanItsBound) {
    engine::RecordingAudioOutput out;
    const size_t total = engine::RecordingAudioOutput::keep * 10 + 7;
    int lastVoice = 0;
    for (size_t i = 0; i < total; ++i)
        lastVoice = out.play("Sound/" + std::to_string(i), 0.5f, i % 2 == 0);
    EXPECT_LE(out.plays.size(), engine::RecordingAudioOutput::keep);
    EXPECT_GE(out.plays.size(), engine::RecordingAudioOutput::keep / 2) << "the recent plays are still there";
    EXPECT_EQ(out.plays.back().clip, "Sound/" + std::to_string(total - 1));
    const size_t first = total - out.plays.size();
    for (size_t i = 0; i < out.plays.size(); ++i)
        ASSERT_EQ(out.plays[i].clip, "Sound/" + std::to_string(first + i));
    EXPECT_EQ(lastVoice, static_cast<int>(total)) << "every play still gets a voice of its own";
}

} // namespace
