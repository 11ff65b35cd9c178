#pragma once
// The main of every benchmark program: the Qt application the engine
// expects, then Google Benchmark with the command line.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

inline int ExecutarBenchmarks(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
