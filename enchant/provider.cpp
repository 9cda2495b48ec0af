// The Enchant provider: Enchant's provider interface over the Georgian dictionary, for
// the language tags ka and ka_GE. No exception leaves a callback; a failure is told to
// the broker with its message.
#include <enchant-provider.h>
#include <glib.h>

#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/dictionary_name.h"
#include "enchant/georgian_dictionary.h"

namespace {

using zelvorin::enchant::GeorgianDictionary;
using zelvorin::enchant::GeorgianService;

// The provider's state: the service, made at the first request for a dictionary, since
// the broker loads every provider whatever language it is asked for.
struct ProviderState {
  std::unique_ptr<GeorgianService> Service;
};

ProviderState& StateOf(EnchantProvider* provider) {
  return *static_cast<ProviderState*>(provider->user_data);
}

GeorgianDictionary& DictionaryOf(EnchantDict* dict) {
  return *static_cast<GeorgianDictionary*>(dict->user_data);
}

std::string_view WordOf(const char* word, size_t length) { return {word, length}; }

// Runs body; an exception becomes the dictionary's error and the failure value.
template <typename Result, typename Body>
Result Guarded(EnchantDict* dict, Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    enchant_dict_set_error(dict, error.what());
  } catch (...) {
    enchant_dict_set_error(dict, "zelvorin: unknown error");
  }
  return failure;
}

int Check(EnchantDict* dict, const char* word, size_t length) {
  return Guarded(dict, -1, [&] { return DictionaryOf(dict).Check(WordOf(word, length)) ? 0 : 1; });
}

char** Suggest(EnchantDict* dict, const char* word, size_t length, size_t* count) {
  *count = 0;
  return Guarded(dict, static_cast<char**>(nullptr), [&]() -> char** {
    const std::vector<std::string> suggestions = DictionaryOf(dict).Suggest(WordOf(word, length));
    if (suggestions.empty()) return nullptr;
    // The broker frees the list with g_strfreev.
    char** list = g_new0(char*, suggestions.size() + 1);
    for (size_t i = 0; i < suggestions.size(); ++i) list[i] = g_strdup(suggestions[i].c_str());
    *count = suggestions.size();
    return list;
  });
}

void AddToPersonal(EnchantDict* dict, const char* word, size_t length) {
  Guarded(dict, 0, [&] {
    DictionaryOf(dict).AddToPersonal(WordOf(word, length));
    return 0;
  });
}

void AddToSession(EnchantDict* dict, const char* word, size_t length) {
  Guarded(dict, 0, [&] {
    DictionaryOf(dict).AddToSession(WordOf(word, length));
    return 0;
  });
}

EnchantDict* RequestDict(EnchantProvider* provider, const char* tag) {
  if (tag == nullptr || !zelvorin::cli::IsGeorgianDictionaryName(tag)) return nullptr;
  try {
    ProviderState& state = StateOf(provider);
    if (!state.Service) {
      state.Service = std::make_unique<GeorgianService>(GeorgianService::ConfigPath());
    }
    auto dictionary = std::make_unique<GeorgianDictionary>(*state.Service);
    EnchantDict* dict = g_new0(EnchantDict, 1);
    dict->user_data = dictionary.release();
    dict->check = Check;
    dict->suggest = Suggest;
    dict->add_to_personal = AddToPersonal;
    dict->add_to_session = AddToSession;
    return dict;
  } catch (const std::exception& error) {
    enchant_provider_set_error(provider, error.what());
  } catch (...) {
    enchant_provider_set_error(provider, "zelvorin: unknown error");
  }
  return nullptr;
}

void DisposeDict(EnchantProvider*, EnchantDict* dict) {
  delete static_cast<GeorgianDictionary*>(dict->user_data);
  g_free(dict);
}

int DictionaryExists(EnchantProvider*, const char* tag) {
  return tag != nullptr && zelvorin::cli::IsGeorgianDictionaryName(tag) ? 1 : 0;
}

const char* Identify(EnchantProvider*) { return "zelvorin"; }

const char* Describe(EnchantProvider*) { return "Zelvorin2 Georgian Provider"; }

char** ListDicts(EnchantProvider*, size_t* count) {
  char** tags = g_new0(char*, 3);
  tags[0] = g_strdup("ka");
  tags[1] = g_strdup("ka_GE");
  *count = 2;
  return tags;
}

void Dispose(EnchantProvider* provider) {
  delete &StateOf(provider);
  g_free(provider);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) EnchantProvider* init_enchant_provider() {
  auto* state = new (std::nothrow) ProviderState;
  if (state == nullptr) return nullptr;
  EnchantProvider* provider = g_new0(EnchantProvider, 1);
  provider->user_data = state;
  provider->dispose = Dispose;
  provider->request_dict = RequestDict;
  provider->dispose_dict = DisposeDict;
  provider->dictionary_exists = DictionaryExists;
  provider->identify = Identify;
  provider->describe = Describe;
  provider->list_dicts = ListDicts;
  return provider;
}
