/* host_demo: a host program that uses the library through its C interface. It reads
 * lines of text in the internal coding from a file (or standard input) and prints, for
 * each line, its words as the library splits them; it first asks which code class a few
 * font names use. */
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

static void print_wide(const uint16_t* s) {
  if (s == NULL) return;
  uint32_t bytes;
  memcpy(&bytes, (const char*)s - 4, 4);
  for (uint32_t i = 0; i < bytes / 2; ++i) putchar(s[i] < 128 ? (int)s[i] : '?');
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
      printf("  word %d: ", i);
      print_wide(word.value);
      printf("\n");
    }
    free(sentence - 4);
  }
  zelvorin2_variant_clear(&word);
  if (in != stdin) fclose(in);
  return 0;
}
