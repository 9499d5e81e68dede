#pragma once
// A sequential reader of numbers: a field ends at a comma or a line end,
// blanks around it are skipped, the point is the decimal separator whatever
// the locale. Read as numbers, fields that are not numbers are skipped; read
// as text, every field that is not empty is given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tk {

// What tells one state of a file from another: the file itself, its size and
// its time of modification.
struct FileStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file, without opening it; false for anything else.
bool fileStamp(const std::string& hostPath, FileStamp& stamp);

class NumberFile {
 public:
  NumberFile() = default;
  ~NumberFile();
  NumberFile(const NumberFile&) = delete;
  NumberFile& operator=(const NumberFile&) = delete;

  bool open(const std::string& hostPath);  // false when it cannot be opened for reading
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // Back to the first field of the open file; false on a read error.
  bool restart();
  // The next number; false at the end of the file or on a read error.
  bool next(double& value);
  // The next field that is not empty, as text.
  bool nextField(std::string& text);

  // At most this many bytes read for one number or field (0: no bound); past
  // it the file reads as ended and tooSparse() is true until the next open.
  void setGapLimit(std::size_t bytes) { gapLimit_ = bytes; }
  bool tooSparse() const { return sparse_; }
  // The stamp of the open file, taken when it was opened.
  const FileStamp& stamp() const { return stamp_; }

 private:
  bool fill();
  bool field(std::size_t& read, std::size_t& first, std::size_t& last);
  bool gapExceeded(std::size_t read);

  int fd_ = -1;
  std::vector<char> buf_;
  std::size_t pos_ = 0, end_ = 0;
  std::size_t gapLimit_ = 0;
  bool eof_ = false;
  bool sparse_ = false;
  FileStamp stamp_;
};

}  // namespace tk
