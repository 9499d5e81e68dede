// Stands for a program of the suite in the launcher's tests: appends the folder
// it was started in, one line, to ran.txt beside itself, and leaves.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

int main() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return 1;
  const std::string line = fs::current_path(ec).string() + "\n";
  if (ec) return 1;
  const fs::path log = self.parent_path() / "ran.txt";
  // One append per run, so two runs at once do not mix their lines.
  const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return 1;
  const ssize_t n = ::write(fd, line.data(), line.size());
  ::close(fd);
  return n == static_cast<ssize_t>(line.size()) ? 0 : 1;
}
