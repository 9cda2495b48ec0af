// Where the installed data stands beside the library or program this code is linked into.
#pragma once

#include <string>

namespace zelvorin {

// The Geo.ini that cmake --install lays out beside the shared object (or program) holding
// this code, found from that object's own file: DATADIR/zelvorin2/Geo.ini relative to
// LIBDIR, else ../share/zelvorin2/Geo.ini as the build tree lays it out. Empty when
// neither is a file or the object cannot be named.
std::string ConfigBesideThisModule();

}  // namespace zelvorin
