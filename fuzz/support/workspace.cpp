// The fuzz targets' temporary folder.
#include "support/workspace.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace varn::fuzz {
namespace {

namespace fs = std::filesystem;

struct Workspace {
  std::string path;
  std::map<std::string, std::string> kept;

  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "varn-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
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

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == '!'; }

}  // namespace

const std::string& workspacePath() { return workspace().path; }

void keepFile(const std::string& name, std::string_view bytes) {
  workspace().kept[name] = std::string(bytes);
  writeBytes(fs::path(workspace().path) / name, bytes);
}

void clearWorkspace() {
  Workspace& w = workspace();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(w.path, ignored)) fs::remove_all(entry.path(), ignored);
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

bool staysInWorkspace(std::string_view answers) {
  if (answers.find("..") != std::string_view::npos) return false;
  for (std::size_t at = answers.find('/'); at != std::string_view::npos; at = answers.find('/', at + 1)) {
    if (at + 1 == answers.size() || isSeparator(answers[at + 1])) continue;
    const bool fraction = at > 0 && (std::isdigit(static_cast<unsigned char>(answers[at - 1])) || answers[at - 1] == '.') &&
                          std::isdigit(static_cast<unsigned char>(answers[at + 1]));
    if (!fraction) return false;
  }
  return true;
}

}  // namespace varn::fuzz
