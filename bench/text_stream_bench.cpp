// Reading a section file of CR LF lines through a DOS text stream, as the
// buffered reader does (1024 bytes a read), beside the same file read in
// binary mode; and a line at a time with fgets. The text stream drops the
// CRs and keeps positions as file bytes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "platform/dos.h"

namespace {

constexpr int kLines = 2000;   // some 130 KB

void make_file() {
  static bool made = false;
  if (made) return;
  char root[] = "/tmp/kelvora-text-bench-XXXXXX";
  if (!mkdtemp(root)) abort();
  dos_map_drive(2, DosDrive{root, false, false});
  dos_set_drive(2);
  FILE* f = dos_fopen("C:\\BIG.TXT", "wb");
  if (!f) abort();
  for (int i = 0; i < kLines; ++i) std::fputs("een regel tekst van een sectiebestand, ongeveer zestig tekens\r\n", f);
  std::fclose(f);
  made = true;
}

void read_chunks(benchmark::State& state, const char* mode) {
  make_file();
  char buffer[1024];
  for (auto _ : state) {
    FILE* f = dos_fopen("C:\\BIG.TXT", mode);
    size_t total = 0;
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) total += n;
    std::fclose(f);
    benchmark::DoNotOptimize(total);
    state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(total));
  }
}

void BM_TextStreamChunks(benchmark::State& state) { read_chunks(state, "r"); }
void BM_BinaryStreamChunks(benchmark::State& state) { read_chunks(state, "rb"); }

void BM_TextStreamLines(benchmark::State& state) {
  make_file();
  char line[256];
  for (auto _ : state) {
    FILE* f = dos_fopen("C:\\BIG.TXT", "r");
    int lines = 0;
    while (std::fgets(line, sizeof line, f)) ++lines;
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
}

BENCHMARK(BM_TextStreamChunks);
BENCHMARK(BM_BinaryStreamChunks);
BENCHMARK(BM_TextStreamLines);

}  // namespace
