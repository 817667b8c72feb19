#include "platform/device/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>

namespace ail {

namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

std::string ErrnoText() { return std::strerror(errno); }

// Closes the descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close itself succeeded (it can report a delayed write error).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  // Unique per process and call, so two writers of the same file never share a temporary file.
  static std::atomic<uint64_t> counter{0};
  std::filesystem::path temp = path;
  temp += fmt::format(".tmp-{}-{}", ::getpid(), counter.fetch_add(1));
  return temp;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error) {
  if (path.empty() || !path.has_filename()) {
    SetError(error, fmt::format("cannot write \"{}\": not a file path", path.string()));
    return false;
  }
  const std::filesystem::path temp = TempPathFor(path);
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    SetError(error, fmt::format("cannot create \"{}\": {}", temp.string(), ErrnoText()));
    return false;
  }
  auto fail = [&](std::string_view what) {
    SetError(error, fmt::format("cannot {} \"{}\": {}", what, path.string(), ErrnoText()));
    ::unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd.get(), bytes.data(), bytes.size())) return fail("write");
  if (::fsync(fd.get()) != 0) return fail("flush");
  if (!fd.Close()) return fail("close");
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("replace");

  // Make the rename itself durable. A failure here leaves the new file in place, so it is not an error.
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() >= 0) ::fsync(dirFd.get());
  return true;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text, std::string* error) {
  return WriteFileAtomic(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, size_t maxBytes,
                                                  std::string* error) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    SetError(error, errno == ENOENT ? fmt::format("\"{}\" does not exist", path.string())
                                    : fmt::format("cannot open \"{}\": {}", path.string(), ErrnoText()));
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[16384];
  for (;;) {
    // One byte past the limit is enough to tell an oversized file.
    const size_t left = maxBytes - bytes.size();
    const size_t want = left >= sizeof chunk ? sizeof chunk : left + 1;
    const ssize_t n = ::read(fd.get(), chunk, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, fmt::format("cannot read \"{}\": {}", path.string(), ErrnoText()));
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (bytes.size() > maxBytes) {
      SetError(error, fmt::format("\"{}\" is larger than {} bytes", path.string(), maxBytes));
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace ail
