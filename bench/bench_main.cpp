#include <benchmark/benchmark.h>

#include <QApplication>

#include "first_graphics_set_load.h"

int main(int argc, char** argv) {
  // Measuring needs no screen; some paths draw text, which needs the application.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (qEnvironmentVariableIsSet(kFirstGraphicsSetLoadVariable)) return timeFirstGraphicsSetLoad();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
