/* The Enchant broker's interface, as a GTK program uses it, over the zelvorin provider:
   the tags, the ordering, check, suggest, session words and the personal dictionary.
   Prints one line a check and exits with the number of failures. */
#include <enchant.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

static void expect(const char* what, int ok) {
  printf("%s: %s\n", ok ? "ok" : "FAILED", what);
  if (!ok) ++failures;
}

static void describe_provider(const char* tag, const char* provider, const char* desc,
                              const char* file, void* data) {
  (void)tag;
  (void)desc;
  (void)file;
  *(int*)data = strcmp(provider, "zelvorin") == 0;
}

static void count_tags(const char* tag, const char* provider, const char* desc, const char* file,
                       void* data) {
  (void)desc;
  (void)file;
  if (strcmp(provider, "zelvorin") == 0 && (strcmp(tag, "ka") == 0 || strcmp(tag, "ka_GE") == 0)) {
    ++*(int*)data;
  }
}

static int first_suggestion_is(EnchantDict* dict, const char* word, const char* expected) {
  size_t count = 0;
  char** suggestions = enchant_dict_suggest(dict, word, -1, &count);
  const int ok = count > 0 && strcmp(suggestions[0], expected) == 0;
  if (!ok)
    printf("  suggestions for %s: %zu, first %s\n", word, count, count ? suggestions[0] : "-");
  enchant_dict_free_string_list(dict, suggestions);
  return ok;
}

int main(void) {
  EnchantBroker* broker = enchant_broker_init();
  expect("ka exists", enchant_broker_dict_exists(broker, "ka") == 1);
  expect("ka_GE exists", enchant_broker_dict_exists(broker, "ka_GE") == 1);
  expect("ka-GE.UTF-8 exists", enchant_broker_dict_exists(broker, "ka-GE.UTF-8") == 1);
  expect("en_ZZ does not", enchant_broker_dict_exists(broker, "en_ZZ") == 0);
  int tags = 0;
  enchant_broker_list_dicts(broker, count_tags, &tags);
  expect("the provider lists ka and ka_GE", tags == 2);

  EnchantDict* ka = enchant_broker_request_dict(broker, "ka");
  expect("ka is given", ka != NULL);
  if (ka == NULL) {
    printf("  %s\n", enchant_broker_get_error(broker));
    return 1;
  }
  int ours = 0;
  enchant_dict_describe(ka, describe_provider, &ours);
  expect("by the zelvorin provider (the ordering's first)", ours);
  expect("a word of the lexicon", enchant_dict_check(ka, "საქართველო", -1) == 0);
  expect("a form the analysis accepts", enchant_dict_check(ka, "კავკასიაში", -1) == 0);
  expect("Mtavruli capitals", enchant_dict_check(ka, "ᲡᲐᲥᲐᲠᲗᲕᲔᲚᲝ", -1) == 0);
  expect("a misspelt word", enchant_dict_check(ka, "ლამზი", -1) == 1);
  expect("ranked as the tool ranks", first_suggestion_is(ka, "ლამზი", "ლამაზი"));
  expect("capitals suggested in capitals",
         first_suggestion_is(ka, "ᲚᲐᲛᲖᲘ", "ᲚᲐᲛᲐᲖᲘ"));
  expect("a second suggestion", first_suggestion_is(ka, "კომპიუტრი", "კომპიუტერი"));

  enchant_dict_add_to_session(ka, "ზზზაბი", -1);
  expect("a session word", enchant_dict_check(ka, "ზზზაბი", -1) == 0);
  enchant_dict_add(ka, "ჟჟჟაბი", -1);
  expect("a word added to the personal dictionary", enchant_dict_check(ka, "ჟჟჟაბი", -1) == 0);

  EnchantDict* ka_ge = enchant_broker_request_dict(broker, "ka_GE");
  expect("ka_GE is given", ka_ge != NULL);
  if (ka_ge != NULL) {
    expect("ka_GE checks", enchant_dict_check(ka_ge, "ლამზი", -1) == 1);
    expect("the session word is ka's only", enchant_dict_check(ka_ge, "ზზზაბი", -1) == 1);
    enchant_broker_free_dict(broker, ka_ge);
  }
  enchant_broker_free_dict(broker, ka);
  enchant_broker_free(broker);
  printf("%d failed\n", failures);
  return failures;
}
