// The fuzz targets' temporary folder.
#include "support/workspace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace varn::fuzz {
namespace {

namespace fs = std::filesystem;

// Removes the folder once the target has ended, however it ended: a process of its own, started
// before the target is confined, because the confined target may not remove the folder itself (that
// changes the folder above). It waits for the end of a pipe that only the target holds open.
void removeWhenTargetEnds(const std::string& folder) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) std::abort();
  const pid_t pid = ::fork();
  if (pid < 0) std::abort();
  if (pid > 0) {
    ::close(ends[0]);
    return;
  }
  ::close(ends[1]);
  for (const int sig : {SIGINT, SIGHUP, SIGTERM, SIGPIPE}) std::signal(sig, SIG_IGN);
  const int null = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
  char byte;
  while (::read(ends[0], &byte, 1) < 0 && errno == EINTR) {
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  ::_exit(0);
}

struct Workspace {
  std::string root;
  std::string path;
  std::map<std::string, std::string> kept;

  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "varn-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    path = root + "/work";
    fs::create_directory(path);
    fs::create_directory(root + "/tmp");
    removeWhenTargetEnds(root);
  }
};

Workspace& workspace() {
  static Workspace w;
  return w;
}

void writeBytes(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

}  // namespace

const std::string& workspacePath() { return workspace().path; }

const std::string& temporaryRoot() { return workspace().root; }

void keepFile(const std::string& name, std::string_view bytes) {
  workspace().kept[name] = std::string(bytes);
  writeBytes(fs::path(workspace().path) / name, bytes);
}

void clearWorkspace() {
  Workspace& w = workspace();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(w.path, ignored)) fs::remove_all(entry.path(), ignored);
  for (const auto& entry : fs::directory_iterator(w.root, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name != "work" && name != "tmp") fs::remove_all(entry.path(), ignored);
  }
  for (const auto& [name, bytes] : w.kept) writeBytes(fs::path(w.path) / name, bytes);
}

InWorkspace::InWorkspace() : previous_(fs::current_path().string()) {
  if (::chdir(workspacePath().c_str()) != 0) std::abort();
}

InWorkspace::~InWorkspace() {
  if (::chdir(previous_.c_str()) != 0) std::abort();
}

void writeFile(const std::string& name, std::string_view bytes) { writeBytes(fs::absolute(name), bytes); }

std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace varn::fuzz
