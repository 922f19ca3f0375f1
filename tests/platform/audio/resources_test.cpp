/*
 * Checks the lookup of audio clips by path, both from registered generators and from WAV files
 * under a data directory. Resources keeps its state in statics, so the fixture resets it before
 * and after each test and gives each test its own temporary directory.
 */
#include "platform/audio/resources.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/audio/wav.h"
#include "platform/core/log.h"

namespace cb {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    Resources::Reset();
    // The test name and process id keep tests that run at the same time in separate directories.
    dir = std::filesystem::temp_directory_path() /
          ("cb_resources_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Audio");
  }
  ~ResourcesTest() override {
    Resources::Reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(ResourcesTest, MissingPathGivesNull) {
  Resources::SetDataDirectory(dir.string());
  LogCapture log;
  EXPECT_EQ(Resources::LoadAudioClip("Audio/tap 3"), nullptr);
  EXPECT_EQ(Resources::LoadAudioClip(""), nullptr);
  EXPECT_TRUE(log.Lines().empty());  // a missing sound is not worth a message
}

TEST_F(ResourcesTest, GeneratorRunsOnceAndTheClipIsShared) {
  int runs = 0;
  // Registering runs nothing; the first load calls the generator and later loads return the same
  // clip. The generator sets no name, so "beep" comes from the last part of the path.
  Resources::RegisterAudioClip("Audio/beep", [&] {
    ++runs;
    AudioClip clip;
    clip.samples = {0.f, 0.5f, 0.f};
    return clip;
  });
  EXPECT_EQ(runs, 0);
  auto first = Resources::LoadAudioClip("Audio/beep");
  auto second = Resources::LoadAudioClip("Audio/beep");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(first->name, "beep");
}

TEST_F(ResourcesTest, WavFileUnderTheDataDirectory) {
  AudioClip stereo;
  stereo.channels = 2;
  stereo.frequency = 22050;
  // Eight interleaved samples over two channels make 4 frames, and the length counts frames: 4 /
  // 22050 s, not 8 / 22050 s.
  stereo.samples = {0.f, 0.f, 0.5f, -0.5f, 1.f, -1.f, 0.25f, 0.f};
  ASSERT_TRUE(WriteWav((dir / "Audio" / "tap 4.wav").string(), stereo));
  Resources::SetDataDirectory(dir.string());

  auto clip = Resources::LoadAudioClip("Audio/tap 4");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "tap 4");
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frames(), 4u);
  EXPECT_FLOAT_EQ(clip->length(), 4.f / 22050.f);
  ASSERT_EQ(clip->samples.size(), stereo.samples.size());
  for (size_t i = 0; i < stereo.samples.size(); ++i) EXPECT_NEAR(clip->samples[i], stereo.samples[i], 1e-4f);

  // This path leads back to the file that was just loaded, so null here means that the step out of
  // the data directory is refused, not that the file is absent.
  EXPECT_EQ(Resources::LoadAudioClip("../" + dir.filename().string() + "/Audio/tap 4"), nullptr);
}

TEST_F(ResourcesTest, MalformedFileIsNullWithAWarning) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(dir / "Audio" / "broken.wav") << "RIFF....WAVEjunk";
  Resources::SetDataDirectory(dir.string());
  LogCapture log;
  EXPECT_EQ(Resources::LoadAudioClip("Audio/broken"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("broken.wav"), std::string::npos);
}

}  // namespace cb
