#pragma once

#include <array>
#include <streambuf>

namespace terravox {

/// Input from a file descriptor, as a stream. A read error throws `std::system_error`, where the streams of the
/// standard library would report the end of the input. A stop signal ends the input.
class DescriptorInput : public std::streambuf {
 public:
  explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}

 protected:
  int_type underflow() override;

 private:
  int descriptor_;
  std::array<char, 1 << 16> buffer_{};
};

}  // namespace terravox
