/*
 * Drives the global sound player frame by frame through the catalogue fixture and checks several
 * behaviours: how many copies of an effect sound at once, volume steps, lookup by name, music
 * fade-in and cross-fade, music switched off and on, and loading from missing files. frame(n)
 * advances n frames. Many tests read the player's fade state straight from its public fields
 * (newMusicCHN, oldMusicCHN, newPer, oldPer, newMusicData), so they follow how that state is laid
 * out. One test records the headless mixer's output to a WAV file and measures peaks frame by
 * frame.
 */
#include "player/TGlobalSnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/Mixer.h"
#include "player/SoundFixture.h"

namespace {

using platform::ChannelPlaying;

// Gives gtest a fixture built on the sound catalogue fixture.
class GlobalSndTest : public ::testing::Test, public soundtest::CatalogueTest {};

TEST_F(GlobalSndTest, AnEffectSoundsAFewTimesAtOnceUntilItsInstancesEnd) {
  TSoundDataPtr pop = snd.getSoundData("pop");
  ASSERT_TRUE(pop && pop->snd);
  // Seven plays of one effect exceed the mixer's copy limit, so only kMaxCopies sound together.
  for (int i = 0; i < 7; ++i) snd.playMySound("pop");
  EXPECT_EQ(pop->playingCount(), platform::Mixer::kMaxCopies) << "the newest copies sound";

  // One instance of pop lasts 30 frames. It still sounds after 29 frames and has ended after the
  // 30th.
  frame(29);  // half a second is 30 frames
  EXPECT_EQ(pop->playingCount(), platform::Mixer::kMaxCopies) << "and sound on";

  frame(1);
  EXPECT_EQ(pop->playingCount(), 0);
  // Ended channels are released only by update. So the slots are checked after it, and the next
  // play then finds a free slot.
  snd.update();  // the next frame's update
  for (const platform::Channel& slot : pop->chn) EXPECT_FALSE(slot) << "update frees ended slots";
  snd.playMySound(pop);
  EXPECT_EQ(pop->playingCount(), 1);
}

TEST_F(GlobalSndTest, SoundStepZeroSilencesEveryEffect) {
  // At step 0 both playMySound and click play nothing. Back at step 1, a click sounds again.
  options.soundVol = 0;
  options.checkSoundStuff();
  snd.playMySound("pop");
  snd.click();
  EXPECT_EQ(snd.getSoundData("pop")->playingCount() + snd.getSoundData("click")->playingCount(), 0);
  options.soundVol = 1;
  options.checkSoundStuff();
  snd.click();
  EXPECT_EQ(snd.getSoundData("click")->playingCount(), 1);
}

TEST_F(GlobalSndTest, EffectsAndMusicSoundAtTheirStepsOfTheOptions) {
  testsupport::TempDir out;
  const std::string wavPath = out / "mix.wav";
  // The variable is set before InitHeadless and removed before the second InitHeadless, so only
  // the frames in between are written to wavPath.
  setenv("GLIMMERFIR_WAV", wavPath.c_str(), 1);
  platform::InitHeadless();
  options.soundVol = 5;
  options.checkSoundStuff();
  snd.playMySound("pop");  // frames 0-29
  frame(40);
  // Loud enough for the mixer's leveller, which lets the first moments through untouched.
  options.soundVol = 10;
  options.checkSoundStuff();
  snd.playMySound("pop");  // frames 40-69
  frame(40);
  options.musicVol = 4;
  options.checkSoundStuff();
  snd.playMyMusic("tune a");  // full after 20 frames
  frame(60);
  platform::EndGraphics();
  unsetenv("GLIMMERFIR_WAV");
  platform::InitHeadless();

  const soundtest::Wav wav = soundtest::readWav(wavPath);
  // Each video frame spans 735 sample frames of two interleaved values (735 × 60 = 44100 a
  // second). 140 frames cover all that was played.
  ASSERT_GE(wav.samples.size(), size_t(140 * 735 * 2));
  auto peakOf = [&](int fromFrame, int toFrame) {
    int p = 0;
    for (size_t i = size_t(fromFrame) * 735 * 2; i < size_t(toFrame) * 735 * 2; ++i)
      p = std::max(p, std::abs(int(wav.samples[i])));
    return p;
  };
  // Step 5 peaks at half of step 10 (4000 against 8000), so effect loudness is linear in the step.
  // Frames 80 to 85 fall inside the music's 20-frame fade-in.
  EXPECT_NEAR(peakOf(0, 30), 4000, 80) << "step 5: half";
  EXPECT_NEAR(peakOf(40, 70), 8000, 80) << "step 10: as recorded";
  EXPECT_LT(peakOf(80, 85), 1800) << "the music fades in";
  EXPECT_NEAR(peakOf(110, 140), 3200, 80) << "music step 4";
}

// Lookup ignores case for both effects and music. A near name such as clock or tune finds nothing,
// and playing an unknown name starts no music channel.
TEST_F(GlobalSndTest, NamesMatchWithoutRegardToCase) {
  const TSoundDataPtr click = snd.getSoundData("click");
  ASSERT_TRUE(click);
  for (const char* name : {"Click", "CLICK", "cLiCk"})
    EXPECT_EQ(snd.getSoundData(name), click) << name;
  EXPECT_EQ(snd.getMusicData("TUNE A"), snd.musics[0]);
  EXPECT_EQ(snd.getMusicData("tune b"), snd.musics[1]);
  EXPECT_FALSE(snd.getSoundData("clock"));
  EXPECT_FALSE(snd.getMusicData("tune"));
  snd.playMySound("nothing by this name");
  snd.playMyMusic("nor this");
  EXPECT_FALSE(snd.newMusicCHN);
}

// newPer rises from 0 by 0.05 a frame: 0.5 after 10 frames, 1 after 20, and it stays at 1 while
// the music loops.
TEST_F(GlobalSndTest, AMusicAskedForWhileNoneIsPlayingFadesInFromSilence) {
  snd.playMyMusic("tune a");
  ASSERT_TRUE(ChannelPlaying(snd.newMusicCHN));
  EXPECT_EQ(snd.newMusicData, snd.musics[0]);
  EXPECT_EQ(snd.newPer, 0.0f);
  frame(10);
  EXPECT_NEAR(snd.newPer, 0.5f, 1e-4);
  frame(10);
  EXPECT_EQ(snd.newPer, 1.0f);
  frame(100);
  EXPECT_TRUE(ChannelPlaying(snd.newMusicCHN)) << "music loops";
}

// On a change, the playing channel moves to oldMusicCHN and fades out while the new one fades in,
// with the two shares summing to 1. At frame 20 the old channel is stopped and cleared.
TEST_F(GlobalSndTest, AMusicChangeCrossFadesOverTwentyFrames) {
  snd.playMyMusic("tune a");
  frame(30);
  const platform::Channel first = snd.newMusicCHN;
  snd.playMyMusic("Tune B");
  EXPECT_EQ(snd.oldMusicCHN, first);
  EXPECT_EQ(snd.oldMusicData, snd.musics[0]);
  EXPECT_EQ(snd.newMusicData, snd.musics[1]);
  frame(19);
  EXPECT_TRUE(ChannelPlaying(first)) << "still fading out";
  EXPECT_NEAR(snd.oldPer + snd.newPer, 1.0f, 1e-4);
  frame(1);
  EXPECT_FALSE(ChannelPlaying(first));
  EXPECT_FALSE(snd.oldMusicCHN);
  EXPECT_EQ(snd.newPer, 1.0f);
  EXPECT_TRUE(ChannelPlaying(snd.newMusicCHN));
}

// A third request during a fade stops the channel that is already fading out and makes the current
// new channel the old one. This caps the count at two.
TEST_F(GlobalSndTest, ChangingAgainMidFadeLeavesAtMostTwoMusicsPlaying) {
  snd.playMyMusic("tune a");
  frame(30);
  const platform::Channel first = snd.newMusicCHN;
  snd.playMyMusic("tune b");
  frame(5);
  const platform::Channel second = snd.newMusicCHN;
  snd.playMyMusic("tune a");
  EXPECT_FALSE(ChannelPlaying(first)) << "the one already fading out is stopped";
  EXPECT_EQ(snd.oldMusicCHN, second);
  frame(20);
  EXPECT_FALSE(ChannelPlaying(second));
  EXPECT_TRUE(ChannelPlaying(snd.newMusicCHN));
}

// Step 0 stops and clears the channel but keeps newMusicData. When the step rises, that music
// restarts from newPer 0, and musicVol is the step over 10.
TEST_F(GlobalSndTest, MusicStepZeroStopsTheMusicAndRaisingItRestartsTheLastOneFadingIn) {
  snd.playMyMusic("tune b");
  frame(40);
  const platform::Channel playing = snd.newMusicCHN;
  options.musicVol = 0;
  options.checkSoundStuff();
  EXPECT_FALSE(ChannelPlaying(playing));
  EXPECT_FALSE(snd.newMusicCHN);
  EXPECT_EQ(snd.musicVol, 0.0f);
  frame(5);

  options.musicVol = 3;
  options.checkSoundStuff();
  EXPECT_TRUE(ChannelPlaying(snd.newMusicCHN));
  EXPECT_EQ(snd.newMusicData, snd.musics[1]);
  EXPECT_EQ(snd.newPer, 0.0f) << "fades in again";
  EXPECT_FLOAT_EQ(snd.musicVol, 0.3f);
}

// After stopMusic, mustPlayNewMusic reports 1.
TEST_F(GlobalSndTest, StopMusicStopsBothChannels) {
  snd.playMyMusic("tune a");
  frame(30);
  snd.playMyMusic("tune b");
  const platform::Channel a = snd.oldMusicCHN, b = snd.newMusicCHN;
  snd.stopMusic();
  EXPECT_FALSE(ChannelPlaying(a));
  EXPECT_FALSE(ChannelPlaying(b));
  EXPECT_EQ(snd.mustPlayNewMusic(), 1);
}

// With noMusic set, loading and setup leave musics empty. Even with musics copied in, playMyMusic
// starts nothing.
TEST_F(GlobalSndTest, NoMusicKeepsMusicUnloadedAndSilent) {
  TGlobalSnd quiet(screen);
  quiet.catalogueFile = snd.catalogueFile;
  quiet.noMusic = 1;
  quiet.loadMusicPart(1);
  quiet._setupMusic();
  EXPECT_TRUE(quiet.musics.empty());
  quiet.musics = snd.musics;
  quiet.playMyMusic("tune a");
  EXPECT_FALSE(quiet.newMusicCHN);
}

// Every music entry of the catalogue is loaded in file order, and each id keeps its case as
// written.
TEST_F(GlobalSndTest, SetupMusicLoadsEveryMusicOfTheFileAtOnce) {
  snd._setupMusic();
  ASSERT_EQ(snd.musics.size(), 2u);
  EXPECT_EQ(snd.musics[0]->id, "tune a");
  EXPECT_EQ(snd.musics[1]->id, "Tune B");
  EXPECT_TRUE(snd.musics[1]->snd);
}

// A missing catalogue leaves sounds empty but still yields one music entry with no sound loaded.
// Playing that entry starts no channel.
TEST_F(GlobalSndTest, AMissingCatalogueOrSoundFileGivesEmptyEntriesAndSilence) {
  TGlobalSnd empty(screen);
  empty.catalogueFile = dir / "missing.dat";
  empty.setup();
  empty.loadMusicPart(1);
  EXPECT_TRUE(empty.sounds.empty());
  ASSERT_EQ(empty.musics.size(), 1u)
      << "the music slot is taken, as the loading screen counts on it";
  EXPECT_FALSE(empty.musics[0]->snd);
  empty.playMyMusic(empty.musics[0]);
  EXPECT_FALSE(platform::ChannelPlaying(empty.newMusicCHN));
}

}  // namespace
