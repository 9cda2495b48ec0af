// The installed data found from the file of the library or program that holds this code.
#include "text/module_location.h"

#include <dlfcn.h>

#include <filesystem>

#ifndef ZELVORIN_LIBRARY_TO_DATA
#define ZELVORIN_LIBRARY_TO_DATA "../share"
#endif

namespace zelvorin {

std::string ConfigBesideThisModule() {
  namespace fs = std::filesystem;
  Dl_info info{};
  // The address of this function names the object it was linked into.
  if (::dladdr(reinterpret_cast<void*>(&ConfigBesideThisModule), &info) == 0 ||
      info.dli_fname == nullptr) {
    return {};
  }
  std::error_code error;
  const fs::path here = fs::canonical(info.dli_fname, error).parent_path();
  if (error) return {};
  for (const fs::path& ini : {here / ZELVORIN_LIBRARY_TO_DATA / "zelvorin2" / "Geo.ini",
                              here.parent_path() / "share" / "zelvorin2" / "Geo.ini"}) {
    if (fs::is_regular_file(ini, error)) return ini.lexically_normal().string();
  }
  return {};
}

}  // namespace zelvorin
