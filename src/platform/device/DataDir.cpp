/*
 * Takes the data directory from the first source that is set, then normalises the path, creates
 * the directory and checks the result. The name of the chosen source travels along so that an
 * error can say which setting led to the path. A chosen source that turns out to be unusable ends
 * in an error; the later ones are not tried.
 */
#include "platform/device/DataDir.h"

#include <cstdlib>
#include <system_error>

namespace ail {

namespace {

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

std::filesystem::path Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return {};
}

}  // namespace

std::filesystem::path ResolveDataDir(std::optional<std::string> commandLineOverride, std::string* error) {
  std::filesystem::path dir;
  std::string source;
  if (commandLineOverride) {
    // An explicitly empty option is an error, whereas Env treats an empty variable as unset and
    // lets the next source decide.
    if (commandLineOverride->empty()) return Fail(error, "--data-dir needs a directory");
    dir = *commandLineOverride;
    source = "--data-dir";
  } else if (auto v = Env("AILERON_DATA_DIR")) {
    dir = *v;
    source = "AILERON_DATA_DIR";
  } else if (auto xdg = Env("XDG_DATA_HOME")) {
    dir = std::filesystem::path(*xdg) / "aileron";
    source = "XDG_DATA_HOME";
  } else if (auto home = Env("HOME")) {
    dir = std::filesystem::path(*home) / ".local" / "share" / "aileron";
    source = "HOME";
  } else {
    return Fail(error, "no data directory: give --data-dir or set AILERON_DATA_DIR or HOME");
  }

  std::error_code ec;
  dir = std::filesystem::absolute(dir, ec).lexically_normal();
  if (ec) return Fail(error, "data directory \"" + dir.string() + "\" (from " + source + "): " + ec.message());
  // No trailing separator: callers append file names that begin with "/".
  if (!dir.has_filename() && dir != dir.root_path()) dir = dir.parent_path();
  // Directories that already exist are not an error here; only the missing levels are made.
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    return Fail(error, "cannot use \"" + dir.string() + "\" (from " + source + ") as the data directory: " +
                           (ec ? ec.message() : "not a directory"));
  }
  return dir;
}

}  // namespace ail
