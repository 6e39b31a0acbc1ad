// Study model building over a generated timber roof of N elements (1k, 10k, 100k). One file per
// case (case_*.cpp), each registering its benchmarks at those sizes; the roof
// comes from RoofScene.
//
//   build/san/bench/bench_study_members --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
