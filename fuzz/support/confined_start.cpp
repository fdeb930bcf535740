// Every fuzz target starts confined: whatever file names an input holds (an absolute export name, a
// macro recording into "../"), the program under test changes files only below the target's
// temporary folder, libFuzzer only in the folders its command line names for its output, and
// nothing reaches the network. A refused write is then the program's ordinary open failure. The
// current folder stays read-only: without -artifact_prefix the findings go to a fresh folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/workspace.h"
#include "write_confinement.h"

namespace {

namespace fs = std::filesystem;

// The folder a libFuzzer path option writes into: the option's value, or its folder part when the
// value names a file or a file-name prefix.
std::string folderOf(std::string_view value, bool isFolder) {
  if (isFolder) return std::string(value);
  const std::size_t slash = value.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return slash == 0 ? "/" : std::string(value.substr(0, slash));
}

// Where libFuzzer writes: the corpus folders, the crash inputs and the features of fork mode's
// workers.
std::vector<std::string> outputFolders(int argc, char** argv) {
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::error_code ignored;
    if (arg.empty() || arg[0] != '-') {
      if (fs::is_directory(std::string(arg), ignored)) folders.emplace_back(arg);
      continue;
    }
    for (const std::string_view option : {"-artifact_prefix=", "-exact_artifact_path=", "-features_dir="}) {
      if (!arg.starts_with(option)) continue;
      const std::string_view value = arg.substr(option.size());
      folders.push_back(folderOf(value, option == "-features_dir=" || value.ends_with('/')));
    }
  }
  return folders;
}

bool namesArtifacts(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("-artifact_prefix=") || arg.starts_with("-exact_artifact_path=")) return true;
  }
  return false;
}

// libFuzzer writes a crash input into the current folder unless told otherwise: this adds
// -artifact_prefix= with a fresh folder (libFuzzer reads its options after this start).
bool sendArtifactsToFreshFolder(int* argc, char*** argv) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/varn-findings-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return false;
  // A run that found nothing leaves no empty folder behind; one with findings keeps it.
  static const std::string folder = pattern;
  std::atexit([] { rmdir(folder.c_str()); });
  static std::string option = "-artifact_prefix=" + pattern + "/";
  static std::vector<char*> args(*argv, *argv + *argc);
  args.insert(args.begin() + 1, option.data());
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
  std::fprintf(stderr, "fuzz: findings go to %s/\n", pattern.c_str());
  return true;
}

// A folder that holds the temporary folder would open everything the confinement closes.
bool holdsTemporaryRoot(const std::string& folder) {
  std::error_code ignored;
  const std::string held = fs::weakly_canonical(varn::fuzz::temporaryRoot(), ignored).string();
  const std::string holder = fs::weakly_canonical(folder, ignored).string();
  return held.starts_with(holder) && (holder == "/" || held.size() == holder.size() || held[holder.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (!namesArtifacts(*argc, *argv) && !sendArtifactsToFreshFolder(argc, argv)) {
    std::perror("fuzz: no folder for the findings");
    std::exit(1);
  }
  std::vector<std::string> writable{varn::fuzz::temporaryRoot()};
  for (const std::string& folder : outputFolders(*argc, *argv)) {
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) continue;
    if (holdsTemporaryRoot(folder)) {
      std::fprintf(stderr,
                   "fuzz: %s holds the temporary folder and stays read-only: name output folders "
                   "of their own (-artifact_prefix=...)\n",
                   folder.c_str());
      continue;
    }
    writable.push_back(folder);
  }
  // The programs' scratch files and libFuzzer's own temporary files go there too.
  ::setenv("TMPDIR", (varn::fuzz::temporaryRoot() + "/tmp").c_str(), 1);
  const std::string error = varn::test::confineWrites(writable);
  if (!error.empty()) {
    std::fprintf(stderr, "fuzz: cannot confine the target (%s); it does not run unconfined\n", error.c_str());
    std::exit(1);
  }
  return 0;
}
