/*
 * Turns backslash paths into host paths and finds the folders they may start from. Only a path
 * with a leading backslash makes hostPath() call currentRoot(); failed lookups fall back to "/" or
 * "." instead of throwing.
 */
#include "paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <system_error>

namespace tk {

namespace fs = std::filesystem;

std::string currentRoot() {
  std::error_code ec;
  fs::path at = fs::current_path(ec);
  if (ec) return "/";
  struct stat st {};
  if (::stat(at.c_str(), &st) != 0) return "/";
  const dev_t dev = st.st_dev;
  // Walk up while the parent lies on the same device.
  while (at.has_parent_path() && at.parent_path() != at) {
    struct stat up {};
    // With /mnt/data on a device of its own, a walk from /mnt/data/a stops at /mnt/data.
    if (::stat(at.parent_path().c_str(), &up) != 0 || up.st_dev != dev) break;
    at = at.parent_path();
  }
  return at.string();
}

std::optional<std::string> hostPath(const std::string& programPath) {
  if (programPath.size() >= 2 && std::isalpha(static_cast<unsigned char>(programPath[0])) && programPath[1] == ':') {
    return std::nullopt;  // drive letters do not exist here
  }
  const bool fromRoot = !programPath.empty() && programPath[0] == '\\';
  std::string p = programPath;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  if (fromRoot) {
    std::string root = currentRoot();
    // The converted path keeps its leading slash, so a root of "/" becomes empty and "\A" gives
    // "/A", not "//A".
    if (!root.empty() && root.back() == '/') root.pop_back();
    return root + p;
  }
  return p;
}

std::string programFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace tk
