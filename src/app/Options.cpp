/*
 * Turns the words of the command line into an Options record, stopping at the first mistake with a
 * one-line reason. ParseOptions walks the words once; options with a value fetch it through a
 * local helper that also moves the index on. The first word that is not an option ends the walk
 * and starts the sub-command, so options must stand before it. Values are checked for form and
 * range here, which lets the code that runs the game use them without checking again.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "host/HostApp.h"

namespace ail::app {

namespace {

// Succeeds only if the whole text is one number: "12" passes, while "12s", " 12" and an empty text
// fail. For floating point, from_chars also accepts "inf" and "nan", so callers must test for
// those.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Returns the word after the option and steps over it, or null with `error` set when the line
    // ends there. The next word is taken whatever it looks like, so "--assets --headless" makes
    // "--headless" the path. `a` still refers to the option after the index moves, so messages
    // name the right word.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--assets" || a == "--data-dir" || a == "--scene" || a == "--demo" || a == "--screenshot" ||
               a == "--input") {
      // These options take their text as it stands. The chain of conditions below selects the
      // member to fill, with --screenshot as the case left over, so an option added to the test
      // above also needs a branch there.
      const std::string* v = value(a == "--scene" ? "a scene number or name" : a == "--demo" ? "a demo name" : "a path");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = a + " needs a value";
        return std::nullopt;
      }
      (a == "--assets"     ? o.assets
       : a == "--data-dir" ? o.dataDir
       : a == "--scene"    ? o.scene
       : a == "--demo"     ? o.demo
       : a == "--input"    ? o.input
                           : o.screenshot) = *v;
    } else if (a == "--seconds") {
      const std::string* v = value("a number of seconds");
      double s = 0;
      // The null test must come first because the rest reads *v. The finite test is needed for
      // "nan", which would pass both range comparisons.
      if (!v || !ParseNumber(*v, s) || !std::isfinite(s) || s < 0 || s > 1e7) {
        // When the value is absent the helper has already set the reason, so it is replaced only
        // when there is a value to quote. The other numeric options do the same.
        if (v) error = "--seconds needs a number of seconds from 0 to 10000000, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--steps" || a == "--frames") {
      const std::string* v = value("a whole number");
      long long n = 0;
      // The upper limit also keeps the narrowing to int for --frames below from overflowing.
      if (!v || !ParseNumber(*v, n) || n < 0 || n > 1000000000) {
        if (v) error = a + " needs a whole number from 0 to 1000000000, not \"" + *v + "\"";
        return std::nullopt;
      }
      if (a == "--steps") o.steps = n;
      else o.frames = static_cast<int>(n);
    } else if (a == "--window") {
      const std::string* v = value("a size WIDTHxHEIGHT");
      const size_t x = v ? v->find('x') : std::string::npos;
      int w = 0, h = 0;
      // "1280x720" has its 'x' at 4, giving "1280" and "720". A second 'x' stays in the height
      // part and makes it fail. The sizes are compared only after both numbers have been read.
      if (!v || x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
          w < 320 || h < 240 || w > 7680 || h > 4320) {
        if (v) error = "--window needs a size WIDTHxHEIGHT from 320x240 to 7680x4320, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.window = glm::ivec2(w, h);
    } else if (a == "--msaa") {
      const std::string* v = value("a number of samples");
      int n = 0;
      if (!v || !ParseNumber(*v, n) || (n != 0 && n != 2 && n != 4 && n != 8)) {
        if (v) error = "--msaa needs 0, 2, 4 or 8 samples per pixel, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.msaa = n;
    } else if (a == "--seed") {
      const std::string* v = value("a whole number");
      unsigned long long n = 0;
      // Reading into an unsigned type refuses "-1" instead of wrapping it to a huge seed.
      if (!v || !ParseNumber(*v, n)) {
        if (v) error = "--seed needs a whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--host") {
      const std::string* v = value("a host name");
      if (!v || !IsHostName(*v)) {
        if (v) error = "--host needs one of " + std::string(kHostNames) + ", not \"" + *v + "\"";
        return std::nullopt;
      }
      o.host = *v;
    } else if (!a.empty() && a[0] == '-') {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      // A sub-command takes the rest of the line as its own words.
      o.command.assign(args.begin() + static_cast<long>(i), args.end());
      break;
    }
  }
  // Tested after the loop so that the order of the two options makes no difference.
  if (o.seconds && o.steps) {
    error = "give --seconds or --steps, not both";
    return std::nullopt;
  }
  return o;
}

// Several defaults quoted here are applied elsewhere, such as the 10 s in RunHeadless and the 0
// samples in Session::Open, so the text has to be changed along with them.
const char* UsageText() {
  return "usage: aileron [options]\n"
         "       aileron save show FILE        print a save file as JSON\n"
         "       aileron save write FILE       write a save file from JSON on standard input\n"
         "       aileron check-content         load every template, scene and mission and check the authoring rules\n"
         "       aileron stats                 print the local games service's achievements and best scores\n"
         "       aileron catalogue             print the catalogue of aircraft, upgrades, missions and rewards as JSON\n"
         "options:\n"
         "  --headless              run without a window, sound or real input, as fast as possible\n"
         "  --seconds S | --steps N how long a headless run lasts (default 10 s of game time)\n"
         "  --scene N|NAME          the scene to start in (default 0)\n"
         "  --input FILE            timed input (keys, axes, touches, tilt) from a file; in a window, on top of\n"
         "                          the real input\n"
         "  --seed N                random seed of every scene (runs with one seed repeat exactly)\n"
         "  --host NAME             the host application: none (default), sim (adverts always watched,\n"
         "                          cloud copy in the data directory), sim-nofill (no adverts)\n"
         "  --assets DIR            the assets folder (default: AILERON_ASSETS or ./assets)\n"
         "  --data-dir DIR          where saves and settings live (default: AILERON_DATA_DIR or\n"
         "                          $XDG_DATA_HOME/aileron)\n"
         "  --demo NAME             a viewer: render\n"
         "  --screenshot FILE       windowed runs: write the last frame as PNG and exit\n"
         "  --frames N              windowed runs: frames to render before the screenshot\n"
         "  --window WxH            windowed runs: the window's size in pixels (default 1280x720)\n"
         "  --msaa N                windowed runs: anti-aliasing samples per pixel, 0 (default), 2, 4 or 8\n"
         "  --help                  this text\n";
}

}  // namespace ail::app
