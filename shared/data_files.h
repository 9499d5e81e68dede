#pragma once
// The associated data file of each program of the suite: its stored name,
// the first path its search tries, and how many values the clock skips.
#include <string>

#include "data_stream.h"

namespace fw {

// The row of the program (e.g. "TALVEK_11"; "DIRRAY_11" for the emission
// program's file of directions); an empty rule for a program without one.
DataFileRule FICHIER_ASSOCIE(const std::string& program);

}  // namespace fw
