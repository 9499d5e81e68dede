#include "numberfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tk {

namespace {
constexpr std::size_t kChunk = 1 << 20;
inline bool blank(char c) { return c == ' ' || c == '\t'; }
inline bool separator(char c) { return c == ',' || c == '\n' || c == '\r'; }
std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

// A plain decimal of at most 15 digits ("250.125", "-.5"), the form of the
// data files: its digits as a whole number divided by a power of ten. Both
// are exact doubles and the division rounds once, so the value is the one a
// full conversion gives, at a fraction of its cost. Anything else: false.
inline bool plainDecimal(const char* p, const char* last, double& value) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  std::uint64_t digitsValue = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (; p < last; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - unsigned('0');
    if (d < 10) {
      if (++digits > 15) return false;
      digitsValue = digitsValue * 10 + d;
      decimals += point;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  const double v = static_cast<double>(digitsValue) / kPowers[decimals];
  value = negative ? -v : v;
  return true;
}
}  // namespace

namespace {
FileStamp stampOf(const struct stat& st) {
  return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size), nanoseconds(st.st_mtim)};
}
}  // namespace

bool fileStamp(const std::string& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp = stampOf(st);
  return true;
}

NumberFile::~NumberFile() { close(); }

bool NumberFile::open(const std::string& path) {
  close();
  // Non-blocking, so that a pipe named like a data file cannot hang the search.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  stamp_ = stampOf(st);
  if (buf_.size() < kChunk + 1) buf_.resize(kChunk + 1);
  pos_ = end_ = 0;
  eof_ = sparse_ = false;
  return true;
}

void NumberFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = end_ = 0;
  eof_ = false;
}

bool NumberFile::restart() {
  if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0) return false;
  pos_ = end_ = 0;
  eof_ = sparse_ = false;
  return true;
}

// Moves the unread tail to the front and reads more behind it.
bool NumberFile::fill() {
  if (eof_ || fd_ < 0) return false;
  if (pos_ > 0) {
    std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
  }
  if (end_ == buf_.size() - 1) buf_.resize(buf_.size() * 2);  // a field longer than a chunk
  for (;;) {
    const ssize_t n = ::read(fd_, buf_.data() + end_, buf_.size() - 1 - end_);
    if (n > 0) {
      end_ += static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    eof_ = true;  // end of file, or a read error: the caller rewinds
    return false;
  }
}

// Past the bound the file reads as ended, so the reading loop needs no test of its own.
bool NumberFile::gapExceeded(std::size_t read) {
  if (gapLimit_ == 0 || read <= gapLimit_) return false;
  sparse_ = true;
  eof_ = true;
  pos_ = end_;
  return true;
}

// The next field that is not empty, blanks trimmed: buf_[first, last); read
// grows by the bytes passed over. Inlined into both reads: it is the whole of
// the reading loop.
[[gnu::always_inline]] inline bool NumberFile::field(std::size_t& read, std::size_t& first, std::size_t& last) {
  if (fd_ < 0) return false;
  for (;;) {
    // Find a whole field: up to a separator, or to the end of the file.
    std::size_t sep = pos_;
    for (;;) {
      const char* data = buf_.data();
      const std::size_t end = end_;
      while (sep < end && !separator(data[sep])) ++sep;
      if (sep < end || eof_) break;
      // Checked before more is read, so a bound keeps the buffer small.
      if (gapExceeded(read + (sep - pos_))) return false;
      const std::size_t offset = sep - pos_;
      const bool more = fill();
      sep = pos_ + offset;
      if (!more) break;
    }
    if (pos_ >= end_ && eof_) return false;
    std::size_t b = pos_, e = sep;
    pos_ = sep < end_ ? sep + 1 : sep;
    read += pos_ - b;
    while (b < e && blank(buf_[b])) ++b;
    while (e > b && blank(buf_[e - 1])) --e;
    if (b != e) {
      first = b;
      last = e;
      return true;
    }
    if (sep >= end_ && eof_) return false;
    // An empty field, or the second half of a CR LF.
    if (gapExceeded(read)) return false;
  }
}

bool NumberFile::next(double& value) {
  std::size_t read = 0, b = 0, e = 0;
  while (field(read, b, e)) {
    const char* first = buf_.data() + b;
    const char* last = buf_.data() + e;
    if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
    double v = 0;
    if (plainDecimal(first, last, v)) {
      value = v;
      return true;
    }
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    // A decimal number only: "nan", "inf" and what overflows are not.
    if (r.ec == std::errc() && r.ptr == last && std::isfinite(v)) {
      value = v;
      return true;
    }
    // Not a number: skipped, within the bound.
    if (gapExceeded(read)) return false;
  }
  return false;
}

bool NumberFile::nextField(std::string& text) {
  std::size_t read = 0, b = 0, e = 0;
  if (!field(read, b, e)) return false;
  text.assign(buf_.data() + b, e - b);
  return true;
}

}  // namespace tk
