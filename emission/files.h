#pragma once
// The two data files of BREXOT_11 without the window: their search at
// start-up, each advanced from the clock, and the reads of the decay step,
// each stream rewinding at the end of its file.
#include <string>

#include "data_files.h"
#include "data_stream.h"

namespace emission {

using Stream = fw::DataStream;

// The path forms searched, from the suite folder.
inline constexpr const char* kWaitingTimesPath = "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX";
inline constexpr const char* kDirectionsPath = "\\GASPUL\\BREXOT_11\\DIRRAY_11.KVX";

class DataFiles {
 public:
  DataFiles();

  Stream stream2;  // waiting times, BREXOT_11.KVX
  Stream stream1;  // directions, DIRRAY_11.KVX

  // Scratch of the search: the path and the drive letter being tried.
  std::string A_T, DISQUE_T;
  // The path at which the direction file was opened, for its rewind.
  std::string directionPath;

  // One file's search into s for the path form P: the current folder followed
  // by P, then the drives D to L and A (which fail at once here), then the
  // program's own folder; then a skip drawn from a fresh reading of the clock.
  // A_T holds the path that opened. False: every stream is closed.
  bool search(Stream& s, const std::string& P);
  // The next waiting time: a field read as text, then its leading number
  // (0 when it does not begin with one). False: stream 2 is lost and closed.
  bool waitingTime(double& x);
  // The next direction in radians. False: stream 1 is lost and closed.
  bool direction(double& theta);
  void closeAll();
};

}  // namespace emission
