/*
 * Encodes a clip as a 16-bit mono WAV and writes it to disk. EncodeWav builds the whole file in
 * memory; WriteWav puts those bytes in a temporary file beside the target and renames it over the
 * target only once complete. A failed write therefore leaves an existing target as it was.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace ail {
namespace {

// Little-endian fields into a buffer sized up front.
class ByteWriter {
 public:
  // The Put calls do not grow the buffer, so the size must cover everything written.
  explicit ByteWriter(size_t size) : bytes_(size) {}
  void Put16(uint32_t v) {
    bytes_[at_++] = static_cast<uint8_t>(v & 0xFF);
    bytes_[at_++] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }
  void Put32(uint32_t v) {
    Put16(v & 0xFFFF);
    Put16(v >> 16);
  }
  // The array type admits four-character literals; their closing zero is not written.
  void PutTag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) bytes_[at_++] = static_cast<uint8_t>(tag[i]);
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
  const auto dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
  const auto rate = static_cast<uint32_t>(clip.sampleRate());
  // The header takes 44 bytes, and the RIFF size leaves out its own first 8. Three samples make 6
  // data bytes, a 50-byte file and a RIFF size of 42.
  ByteWriter out(44 + dataBytes);
  out.PutTag("RIFF");
  out.Put32(36 + dataBytes);
  out.PutTag("WAVE");
  out.PutTag("fmt ");
  out.Put32(16);        // format chunk size
  out.Put16(1);         // PCM
  out.Put16(1);         // mono
  out.Put32(rate);
  out.Put32(rate * 2);  // bytes per second
  out.Put16(2);         // bytes per frame
  out.Put16(16);        // bits per sample
  out.PutTag("data");
  out.Put32(dataBytes);
  for (float s : clip.samples()) {
    // Clamping keeps loud samples from wrapping round in 16 bits. Both ends are symmetric: 1 gives
    // 32767 and -1 gives -32767.
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    out.Put16(static_cast<uint16_t>(v));
  }
  return out.Take();
}

bool WriteWav(const std::string& path, const AudioClip& clip, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeWav(clip);
  const std::string temporary = path + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first lets the check below catch errors in buffered output too. Leaving the block
    // closes the file before the rename.
    file.flush();
    if (!file) {
      error = "cannot write \"" + temporary + "\"";
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot replace \"" + path + "\": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace ail
