#pragma once
// The program's resident memory as the system counts it, for the benchmarks
// that report what a path costs in memory.

#include <fstream>
#include <string>

// A line of /proc/self/status in megabytes ("VmRSS" resident now, "VmHWM"
// its peak); 0 without it.
inline double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// The peak resident memory starts again from what is resident now, where
// the system lets a program ask for it.
inline bool restartPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}
