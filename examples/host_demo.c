/* host_demo: a host program that uses the library through its C interface. It first
 * asks which code class a few font names use; then it reads lines of text in the
 * internal coding from a file (or standard input), splits each into words as the
 * library does, checks every word and prints the misspelt ones with suggestions. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zelvorin2.h"

/* A counted text: the byte length before the first byte, a zero byte after the text. */
static char* counted(const char* text, size_t length) {
  char* block = malloc(4 + length + 1);
  if (block == NULL) exit(1);
  uint32_t n = (uint32_t)length;
  memcpy(block, &n, 4);
  memcpy(block + 4, text, length);
  block[4 + length] = 0;
  return block + 4;
}

int main(int argc, char** argv) {
  const char* fonts[] = {"AcadNusx", "Sylfaen", "BPG Nino Mtavruli", "Arial"};
  for (size_t i = 0; i < sizeof fonts / sizeof fonts[0]; ++i) {
    printf("font %-20s code class %d\n", fonts[i], fontcode1oo(fonts[i]));
  }
  if (*zelvorin2_last_error() != '\0') {
    fprintf(stderr, "host_demo: %s\n", zelvorin2_last_error());
    return 1;
  }
  FILE* in = argc > 1 ? fopen(argv[1], "rb") : stdin;
  if (in == NULL) {
    perror(argv[1]);
    return 1;
  }
  char line[4096];
  ZVariant word = {0};
  while (fgets(line, sizeof line, in) != NULL) {
    line[strcspn(line, "\r\n")] = 0;
    char* sentence = counted(line, strlen(line));
    printf("%s\n", line);
    for (int32_t i = 0;; ++i) {
      sentence_word(&word, sentence, i);
      if (word.value == NULL) break;
      uint32_t bytes;
      memcpy(&bytes, (const char*)word.value - 4, 4);
      char text[4096];
      size_t n = 0;
      for (uint32_t k = 0; k < bytes / 2 && n + 1 < sizeof text; ++k) text[n++] = (char)word.value[k];
      text[n] = 0;
      char* w = counted(text, n);
      if (checkw(w, 1, 1) != 1) {
        printf("  misspelt: %s  suggestions: %s\n", text, suggest_pchar(text, 1, 0, 2, 1));
      }
      free(w - 4);
    }
    free(sentence - 4);
  }
  zelvorin2_variant_clear(&word);
  if (in != stdin) fclose(in);
  return 0;
}
