#pragma once
// The main of every benchmark program: the Qt application the engine
// expects, then Google Benchmark with the command line. A benchmark that
// draws text names QGuiApplication, for the fonts; without a display it
// draws offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

template <typename Aplicacao = QCoreApplication>
int ExecutarBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Aplicacao app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
