/* The baseline of bench/run-ratios: a plain C fprintf loop writing lines of the sizes the programs write.
 *   fprintf_loop path FILE M L S       the lines of a PostScript plot, taking turns: M moves "n %5d%5d m",
 *                                      L path lines "%5d%5d l", S strokes "st"
 *   fprintf_loop export FILE N         N table lines of I5, four reals in 15 columns and I10
 *   fprintf_loop table FILE RUNS N     RUNS lines of N reals in 14 columns each
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int usage(void) {
  fprintf(stderr,
          "usage: fprintf_loop export FILE N, fprintf_loop table FILE RUNS N, or fprintf_loop path FILE M L S\n");
  return 2;
}

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  FILE* out = fopen(argv[2], "w");
  if (!out) {
    perror(argv[2]);
    return 1;
  }
  long n = atol(argv[3]);
  if (strcmp(argv[1], "path") == 0 && argc == 6) {
    long lines = atol(argv[4]), strokes = atol(argv[5]);
    for (long i = 0; i < n || i < lines || i < strokes; ++i) {
      if (i < n) fprintf(out, "n %5d%5d m\n", (int)(i % 3000), (int)(i * 7 % 2400));
      if (i < lines) fprintf(out, "%5d%5d l\n", (int)(i % 3000), (int)(i * 3 % 2400));
      if (i < strokes) fputs("st\n", out);
    }
  } else if (strcmp(argv[1], "export") == 0) {
    for (long i = 0; i < n; ++i) {
      float x = 10.0f + 110.0f * (float)i / (float)n;
      float yo = 50.0f + (float)(i % 997) * 0.37f, yc = 50.0f + (float)(i % 991) * 0.36f;
      fprintf(out, "%5ld%15.6G%15.6G%15.6G%15.6G%10d\n", i + 1, x, yo, yc, yo - yc, (int)(i % 5000 == 0 ? 4 : 0));
    }
  } else if (strcmp(argv[1], "table") == 0 && argc == 5) {
    long fields = atol(argv[4]);
    for (long r = 1; r <= n; ++r) {
      for (long p = 0; p < fields; ++p) fprintf(out, "%14.6G", (float)r + (float)p / 100.0f);
      fputc('\n', out);
    }
  } else {
    fclose(out);
    return usage();
  }
  if (fclose(out) != 0) {
    perror(argv[2]);
    return 1;
  }
  return 0;
}
