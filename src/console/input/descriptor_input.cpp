/*
 * Feeds a stream from a file descriptor, refilling the buffer whenever the reader has used it up.
 */
#include "console/input/descriptor_input.hpp"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "console/input/stop_signal.hpp"

namespace terravox {

DescriptorInput::int_type DescriptorInput::underflow() {
  while (true) {
    const ssize_t size = read(descriptor_, buffer_.data(), buffer_.size());
    if (size > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + size);
      // The conversion keeps a byte such as 0xff from looking like the end of the input.
      return traits_type::to_int_type(buffer_.front());
    }
    if (size == 0 || stop_was_signalled()) return traits_type::eof();
    // A read that was interrupted by any other signal is simply tried again.
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot read the input");
  }
}

}  // namespace terravox
