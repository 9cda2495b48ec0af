// Child processes of the zelvorin binary with files for their input and output.
#include "cli/run_tool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace zelvorin::testing {

// Starts a program by fork and execve with its three standard streams tied to files, and builds
// the lexicon and configuration that the tool's tests run on. RunProgram wraps StartProgram with
// temporary files and a wait, and ToolSetup::Run adds the test installation and its home directory
// to that.
extern "C" char** environ;

// The strings and pointer arrays are built before the fork, so the child makes only system calls.
// The caller owns the returned process and must wait for it.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                   const ProgramFiles& files, const ToolEnvironment& env, const std::string& cwd) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // Inherited values are dropped first, so that nullopt really leaves a variable out and a given
    // one does not appear twice.
    if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_DATA_HOME=")) {
      environment.push_back(entry);
    }
  }
  if (env.Home) environment.push_back("HOME=" + *env.Home);
  if (env.XdgDataHome) environment.push_back("XDG_DATA_HOME=" + *env.XdgDataHome);

  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The files are opened before chdir, so relative names refer to the parent's directory,
    // whereas a relative program path is resolved in cwd.
    const int inFd = open(files.In.c_str(), O_RDONLY);
    const int outFd = open(files.Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(files.Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || outFd < 0 || errFd < 0 || dup2(inFd, 0) < 0 || dup2(outFd, 1) < 0 ||
        dup2(errFd, 2) < 0 || (!cwd.empty() && chdir(cwd.c_str()) != 0)) {
      _exit(127);
    }
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only if execve fails. _exit avoids flushing stdio buffers copied from the parent,
    // which would write their text twice.
    _exit(127);
  }
  return pid;
}

ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& input, const ToolEnvironment& env, const std::string& cwd) {
  // Files instead of pipes: the child may write much before it has read all its input.
  TempDir io;
  WriteFile(io.File("in"), input);
  const ProgramFiles files{io.File("in"), io.File("out"), io.File("err")};
  const pid_t pid = StartProgram(program, args, files, env, cwd);
  int status = 0;
  waitpid(pid, &status, 0);
  ToolRun run;
  // A child ended by a signal has no exit status and gives -1.
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadFile(files.Out);
  run.Err = ReadFile(files.Err);
  return run;
}

LexiconSections ToolLexicon() {
  LexiconSections s;
  // The number in each row equals the letters of its stem, such as 3 for kac and 5 for weril.
  s.Stems = {"n1,3,kac,ars,adm", "n1,4,saxl,ars", "n1,5,weril,ars"};
  // The second head row is the empty-ending row of a freshly loaded engine.
  s.Endings = {",n2,", "_,n1,", "_i,n1,", "_is,n1,", "_ze,n1,"};
  s.Words = {"gamarjoba", "kaci", "saxlebi", "saxli"};
  s.Conjugations = {"c1,_s,1101330,"};
  s.VerbRoots = {"wer,,c1,,"};
  s.CaseTable = {"bruna,kodi,x,brunva", "i,a,,saxelobiTi,", "is,c,,naTesaobiTi,", "ze,c,,,"};
  return s;
}

std::string ToolExtraIni() {
  std::string ini = "[CodesClass=b]\n";
  // Gives 4304 for n = 1 up to 4336 for n = 33, the code points U+10D0 to U+10F0.
  for (int n = 1; n <= 33; ++n)
    ini += "a" + std::to_string(n) + "=" + std::to_string(4303 + n) + "\n";
  ini += "[CodesClass=c]\n";
  for (int n = 1; n <= 33; ++n)
    ini += "a" + std::to_string(n) + "=" + std::to_string(191 + n) + "\n";
  const std::string others = kInternalOthers;
  // Numbering goes on from the 33 letters, so the first of these is a34. The cast keeps bytes
  // above 127 from being written as negative numbers.
  for (size_t i = 0; i < others.size(); ++i) {
    ini += "a" + std::to_string(34 + i) + "=" +
           std::to_string(static_cast<unsigned char>(others[i])) + "\n";
  }
  ini += "[FontsClassCounts]\nc=1\n[FontsClass=c]\nf1=Test Font\n";
  return ini;
}

ToolSetup::ToolSetup() : install_(ToolLexicon(), {.ExtraIni = ToolExtraIni()}) {}

// Runs on one ToolSetup share its home directory, so words added by one are there for the next.
ToolRun ToolSetup::Run(const std::vector<std::string>& args, const std::string& input) const {
  std::vector<std::string> all{"--config", install_.IniPath()};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram(ZELVORIN_CLI_PATH, all, input, Environment());
}

}  // namespace zelvorin::testing
