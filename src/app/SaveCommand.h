#pragma once
// `aileron save`: support tools for save files.
//   save show FILE   prints, as one JSON object, the save that the file's bytes would put in force
//                    when received as a save (an old-layout file shows the migrated record)
//   save write FILE  reads such a JSON object on standard input and writes its stream to FILE
#include <string>
#include <vector>

namespace ail::app {

// `args` are the words after "save". Returns the exit status: 0 done, 1 refused input, 2 usage.
int RunSaveCommand(const std::vector<std::string>& args);

}  // namespace ail::app
