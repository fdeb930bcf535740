// A built program run in the background and answered step by step, its output read as it comes.
#pragma once

#include <string>
#include <vector>

#include "support/program_run.h"

namespace varn::test {

class ProgramSession {
 public:
  // Starts build/bin/<program> with the arguments in dir; confined as ChildSpec says.
  ProgramSession(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                 bool confined = false);
  // Kills the program when the test left it running.
  ~ProgramSession();
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  // Writes to the program's standard input; meant for short answers.
  void send(const std::string& text);
  // Reads the program's output until its standard output holds text; false when the program ends
  // or the time runs out first.
  bool waitFor(const std::string& text, int seconds = 60);
  // What the program has written to standard output so far.
  const std::string& out() const { return result_.out; }
  // Closes standard input and waits for the end; a program still running after the time is killed.
  ProgramResult finish(int seconds = 60);

 private:
  // Reads what the program wrote within the time; false when both its output streams are closed.
  bool readFor(int milliseconds);

  int pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  ProgramResult result_;
};

}  // namespace varn::test
