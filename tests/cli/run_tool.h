// Runs the built zelvorin binary in a child process with a given input and environment,
// and a test installation for it: a small lexicon with nouns, a verb and an 8-bit font.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixture.h"

namespace zelvorin::testing {

struct ToolRun {
  int Status = -1;  // the exit status, or -1 when the child did not exit normally
  std::string Out;
  std::string Err;
};

// The environment of a run: HOME and XDG_DATA_HOME (nullopt leaves the variable out).
struct ToolEnvironment {
  std::optional<std::string> Home;
  std::optional<std::string> XdgDataHome;
};

// The files a child reads its input from and writes its output to.
struct ProgramFiles {
  std::string In;
  std::string Out;
  std::string Err;
};

// Starts program with args in the directory cwd (the current one when empty) and returns
// its process id without waiting for it.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                   const ProgramFiles& files, const ToolEnvironment& env,
                   const std::string& cwd = "");

// Runs program with args, stdin filled from input, in the directory cwd (the current one
// when empty).
ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& input, const ToolEnvironment& env,
                   const std::string& cwd = "");

// The lexicon of the tool's tests, in the internal coding. Words: saxli, saxlebi, kaci,
// gamarjoba. Nominal stems saxl, kac, weril of class n1 with the endings i (case a), is
// (case c) and ze; the verb wers (root wer, ending s) whose tag asks for a subject in case
// a and a direct object in case c.
LexiconSections ToolLexicon();

// The configuration sections beyond class 1: class 2 the Unicode letters, class 3 an
// 8-bit font coding (letter n at byte 191 + n) used by the font "Test Font".
std::string ToolExtraIni();

// An installation of ToolLexicon with a home directory for the personal dictionary, and
// a way to run the tool on it.
class ToolSetup {
 public:
  ToolSetup();
  const Installation& Install() const { return install_; }
  std::string Home() const { return home_.Path().string(); }
  std::string DictionaryPath() const { return Home() + "/data/zelvorin2/Custom.dic"; }
  ToolEnvironment Environment() const { return {Home(), Home() + "/data"}; }
  // zelvorin --config <the installation> args...
  ToolRun Run(const std::vector<std::string>& args, const std::string& input = "") const;

 private:
  Installation install_;
  TempDir home_;
};

}  // namespace zelvorin::testing
