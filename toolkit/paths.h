#pragma once
// The path forms of the programs on this system.
#include <optional>
#include <string>

namespace tk {

// "NAME\..." is relative to the current folder; "\NAME\..." to the root of the
// file system that holds the current folder; "X:..." has no meaning here.
// Backslashes become slashes and names keep their case.
std::optional<std::string> hostPath(const std::string& programPath);

// The mount point of the file system that holds the current folder.
std::string currentRoot();

// The folder of the running program (where the build and install put its data).
std::string programFolder();

}  // namespace tk
