// Makes the programs' associated data files: a long stream of random values
// with a point as decimal separator. Fixed seeds, so every build writes the
// same files.
//   kvxgen intervals  NAME OUT   exponential intervals of mean 250
//   kvxgen directions NAME OUT   angles in radians, uniform on [0, 2 pi)
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <random>
#include <string>

namespace {

constexpr long kValues = 1'000'000;

// The seed follows the file's name, so each program has its own stream.
std::uint64_t seedOf(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

void put(std::string& out, double v, int decimals) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  out.append(buf, r.ptr);
  out += '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "intervals") != 0 && std::strcmp(argv[1], "directions") != 0)) {
    std::fprintf(stderr, "usage: kvxgen intervals|directions NAME OUT\n");
    return 2;
  }
  const bool directions = std::strcmp(argv[1], "directions") == 0;
  std::mt19937_64 gen(seedOf(argv[2]));
  std::string out;
  out.reserve(kValues * 10);
  // Engine-independent draws: the standard distributions differ between
  // library versions, a uniform from 53 bits does not.
  auto uniform = [&gen] { return double(gen() >> 11) * 0x1.0p-53; };
  long written = 0;
  while (written < kValues) {
    if (directions) {
      // Cut, not rounded, to 6 decimals: a written angle stays below 2 pi.
      put(out, std::floor(uniform() * 2 * std::numbers::pi * 1e6) / 1e6, 6);
    } else {
      put(out, -250.0 * std::log1p(-uniform()), 3);
    }
    ++written;
  }
  const std::string tmp = std::string(argv[3]) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "kvxgen: cannot write %s\n", tmp.c_str());
    return 1;
  }
  if (std::rename(tmp.c_str(), argv[3]) != 0) {
    std::fprintf(stderr, "kvxgen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
