/*
 * Formats the histogram as fixed-column text and replaces the export file with it in one step.
 * EXPORTE_HISTOGRAMME marks the data as pending and either writes or defers; flush and beforeErase
 * write what is pending without regard to the interval. The pending mark falls only after a
 * successful rename, so a failed write is tried again by a later call.
 */
#include "export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace mobrin {

namespace {

void appendDigits(std::string& out, std::int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// One write may take only part of the bytes, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated.
bool writeAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string exportText(const Table& t) {
  std::string out;
  out.reserve(static_cast<std::size_t>(kLastClass + 1) * 24);
  for (int c = 0; c <= kLastClass; ++c) {
    const std::size_t start = out.size();
    out += ' ';
    appendDigits(out, c);
    out += ' ';
    // Pads the class field to 14 characters: " 7 " gets 11 spaces and " 240 " gets 9, so the
    // contents line up. Three digits at most keep the difference positive.
    out.append(14 - (out.size() - start), ' ');
    out += ' ';
    appendDigits(out, t[c]);
    out += " \r\n";
  }
  return out;
}

std::filesystem::path defaultExportPath() {
  std::filesystem::path base;
  if (const char* home = std::getenv("HOME"); home && *home) {
    base = home;
  } else {
    std::error_code ec;
    base = std::filesystem::current_path(ec);
  }
  return base / "MOBRIN16W" / "MOBRIN16W.TXT";
}

ExportWriter::ExportWriter(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
}

ExportStatus ExportWriter::EXPORTE_HISTOGRAMME(const Table& t, bool atOnce) {
  // A new histogram supersedes whatever an erase kept aside.
  kept_.reset();
  dirty_ = true;
  // The first export is not held back. Failed attempts count for the interval too, since write
  // sets lastAttempt_ before trying: after one at 0 ms, a call at 499 ms is deferred and one at
  // 500 ms writes.
  if (!atOnce && lastAttempt_ && clock_() - *lastAttempt_ < kInterval) return ExportStatus::Deferred;
  return write(t);
}

ExportStatus ExportWriter::flush(const Table& t) {
  if (!dirty_) return ExportStatus::Clean;
  return write(kept_ ? *kept_ : t);
}

ExportStatus ExportWriter::beforeErase(const Table& t) {
  // A copy already kept is older than t and still unwritten, so flush retries that copy instead of
  // letting t replace it.
  if (!dirty_ || kept_) return flush(t);
  const ExportStatus s = write(t);
  if (s == ExportStatus::Failed) kept_ = t;
  return s;
}

ExportStatus ExportWriter::write(const Table& t) {
  lastAttempt_ = clock_();
  std::error_code ec;
  const std::filesystem::path folder = file_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);

  // A file made read-only is left as it is; the rename would replace it.
  // The new file keeps the old one's permissions.
  mode_t mode = 0;
  struct stat st {};
  // lstat does not follow a link, so a link takes the other branch and the rename replaces the
  // link itself, not its target.
  if (::lstat(file_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    if ((st.st_mode & 0222) == 0 || ::access(file_.c_str(), W_OK) != 0) return ExportStatus::Failed;
    mode = st.st_mode & 0777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives mode
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  // The temporary file is made new under a name of its own, never opened
  // through a name that exists already, nor through a link placed there.
  std::string tmp = file_.string() + ".XXXXXX";
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return ExportStatus::Failed;
  // mkostemp creates the file for its owner only, hence the fchmod. The close is checked as well,
  // because a write error may show up only there.
  const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, exportText(t));
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    std::filesystem::remove(tmp, ec);
    return ExportStatus::Failed;
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
    return ExportStatus::Failed;
  }
  dirty_ = false;
  kept_.reset();
  return ExportStatus::Written;
}

}  // namespace mobrin
