// Writes the synthetic benchmark source to a file, for timing whole runs of quor asm.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "synthetic_source.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: write_synthetic_source FILE [LINES]\n";
    return 2;
  }
  const int Lines = argc > 2 ? std::atoi(argv[2]) : 100000;
  std::ofstream File(argv[1], std::ios::binary);
  for (const std::string& Line : quor::bench::SyntheticSource(Lines)) File << Line << "\r\n";
  return File ? 0 : 1;
}
