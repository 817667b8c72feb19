/*
 * Hands argument lists straight to ParseOptions and checks both of its outcomes: filled options,
 * or an empty result with the reason in error. No session is opened, so only the reading of the
 * words is tested, not what the options do.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace ail::app {
namespace {

TEST(Options, ParsesTheHeadlessRunAndSubCommands) {
  std::string error;
  auto o = ParseOptions({"--headless", "--scene", "Mission", "--steps", "120", "--seed", "7", "--data-dir", "/tmp/x",
                         "--window", "2400x1080", "--msaa", "4"},
                        error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->window, glm::ivec2(2400, 1080));
  EXPECT_EQ(o->msaa, 4);
  EXPECT_EQ(o->scene, "Mission");
  EXPECT_EQ(o->steps, 120);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->dataDir, "/tmp/x");

  // The value of --assets is taken first, so the command starts at save. From there words are kept
  // unread, or --weird-file-name would be refused as an unknown option.
  o = ParseOptions({"--assets", "a", "save", "show", "--weird-file-name"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->command, (std::vector<std::string>{"save", "show", "--weird-file-name"}))
      << "words after a sub-command are its own";
}

TEST(Options, TakesEachHostByName) {
  // The same three names that the refusal of "android" below lists; a new host belongs in both
  // places.
  for (const char* name : {"none", "sim", "sim-nofill"}) {
    std::string error;
    auto o = ParseOptions({"--host", name, "--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->host, name);
    EXPECT_TRUE(o->headless);
  }
}

TEST(Options, RefusesMistakesWithAReason) {
  // A missing value gets a short message, a bad one is quoted along with what is allowed. "nan"
  // reads as a number and "10x10" as a size, so these must fail on range rather than on form.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--steps"}, "--steps needs a whole number"},
      {{"--steps", "-3"}, "--steps needs a whole number from 0 to 1000000000, not \"-3\""},
      {{"--seconds", "ten"}, "--seconds needs a number of seconds from 0 to 10000000, not \"ten\""},
      {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 10000000, not \"nan\""},
      {{"--seconds", "1", "--steps", "2"}, "give --seconds or --steps, not both"},
      {{"--scene", ""}, "--scene needs a value"},
      {{"--fly"}, "unknown option --fly"},
      {{"--host"}, "--host needs a host name"},
      {{"--host", "android"}, "--host needs one of none, sim, sim-nofill, not \"android\""},
      {{"--window", "2400"}, "--window needs a size WIDTHxHEIGHT from 320x240 to 7680x4320, not \"2400\""},
      {{"--window", "10x10"}, "--window needs a size WIDTHxHEIGHT from 320x240 to 7680x4320, not \"10x10\""},
      {{"--msaa", "3"}, "--msaa needs 0, 2, 4 or 8 samples per pixel, not \"3\""},
      {{"--msaa", "-4"}, "--msaa needs 0, 2, 4 or 8 samples per pixel, not \"-4\""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a reason left from the case before cannot pass for this one.
    std::string error;
    EXPECT_FALSE(ParseOptions(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace ail::app
