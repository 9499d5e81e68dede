#pragma once
// What an engine needs of its data file: the next value, or word that the
// file is lost (the step then ends; the window shows the missing-file panel).
#include <string>

namespace fw {

class ValueSource {
 public:
  virtual ~ValueSource() = default;
  // The next value of the stream, rewinding at the end of the file.
  // False when the file is lost: no value was read.
  virtual bool VALEUR_SUIVANTE(float& value) = 0;
};

// The same for the engines that take values in double precision, or fields
// as text (read as text, then as their leading number).
class StreamSource {
 public:
  virtual ~StreamSource() = default;
  virtual bool VALEUR_SUIVANTE(double& value) = 0;
  virtual bool nextText(std::string& field) = 0;
};

}  // namespace fw
