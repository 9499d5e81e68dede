#pragma once
// A sequential reader of numbers: a field ends at a comma or a line end,
// blanks around it are skipped, the point is the decimal separator whatever
// the locale. Fields that are not numbers are skipped.
#include <cstddef>
#include <string>
#include <vector>

namespace tk {

class NumberFile {
 public:
  NumberFile() = default;
  ~NumberFile();
  NumberFile(const NumberFile&) = delete;
  NumberFile& operator=(const NumberFile&) = delete;

  bool open(const std::string& hostPath);  // false when it cannot be opened for reading
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // The next number; false at the end of the file or on a read error.
  bool next(double& value);

 private:
  bool fill();
  int fd_ = -1;
  std::vector<char> buf_;
  std::size_t pos_ = 0, end_ = 0;
  bool eof_ = false;
};

}  // namespace tk
