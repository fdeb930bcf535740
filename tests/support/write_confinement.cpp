// Write and network confinement through Landlock, or through mount and network namespaces.
#include "support/write_confinement.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace varn::test {
namespace {

// The kernel's Landlock interface, declared here because the installed kernel headers may be
// older than the kernel (they then lack the network and truncation rights).
constexpr unsigned kRulesetVersion = 1U << 0;
constexpr int kRulePathBeneath = 1;
constexpr uint64_t kWriteFile = 1ULL << 1;
constexpr uint64_t kRemoveDir = 1ULL << 4;
constexpr uint64_t kRemoveFile = 1ULL << 5;
constexpr uint64_t kMakeAnything = 0x7fULL << 6;  // char, dir, reg, sock, fifo, block, sym: bits 6 to 12
constexpr uint64_t kRefer = 1ULL << 13;           // from version 2: links and renames across folders
constexpr uint64_t kTruncate = 1ULL << 14;        // from version 3
constexpr uint64_t kBindTcp = 1ULL << 0;          // from version 4
constexpr uint64_t kConnectTcp = 1ULL << 1;
constexpr uint64_t kScopeAbstractUnixSocket = 1ULL << 0;  // from version 6

struct RulesetAttributes {
  uint64_t handledFs = 0;
  uint64_t handledNet = 0;
  uint64_t scoped = 0;
};

struct __attribute__((packed)) PathBeneath {
  uint64_t allowed = 0;
  int32_t parentFd = -1;
};

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

long landlockVersion() {
  const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, kRulesetVersion);
  return version < 0 ? 0 : version;
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string checkFolders(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (!isFolder(folder)) return "no folder " + folder;
  }
  return "";
}

// Adds a rule that allows the given rights below path (or on path, a file).
std::string allowBeneath(int ruleset, const std::string& path, uint64_t rights) {
  PathBeneath rule;
  rule.allowed = rights;
  rule.parentFd = open(path.c_str(), O_PATH | O_CLOEXEC);
  if (rule.parentFd < 0) return failure("open " + path);
  const long added = syscall(SYS_landlock_add_rule, ruleset, kRulePathBeneath, &rule, 0);
  const std::string error = added == 0 ? "" : failure("rule for " + path);
  close(rule.parentFd);
  return error;
}

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

// Maps the user to itself in the user namespace just entered, as it was outside.
std::string mapUser(uid_t uid, gid_t gid) {
  if (writeText("/proc/self/setgroups", "deny") &&
      writeText("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
      writeText("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
    return "";
  }
  return "cannot map the user into its namespace";
}

// A network namespace of its own: only a loopback, and that one down. A process without the
// privilege gets it inside a user namespace of its own.
std::string isolateNetwork() {
  if (unshare(CLONE_NEWNET) == 0) return "";
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return failure("no network confinement: unshare");
  return mapUser(uid, gid);
}

std::string confineByLandlock(const std::vector<std::string>& folders, long version) {
  RulesetAttributes attributes;
  uint64_t fileRights = kWriteFile;
  attributes.handledFs = kWriteFile | kRemoveDir | kRemoveFile | kMakeAnything;
  if (version >= 2) attributes.handledFs |= kRefer;
  if (version >= 3) {
    attributes.handledFs |= kTruncate;
    fileRights |= kTruncate;
  }
  std::size_t size = sizeof attributes.handledFs;
  if (version >= 4) {
    attributes.handledNet = kBindTcp | kConnectTcp;  // and no rule allows a port
    size += sizeof attributes.handledNet;
  }
  if (version >= 6) {
    attributes.scoped = kScopeAbstractUnixSocket;
    size += sizeof attributes.scoped;
  }
  // The rights above cover TCP only: UDP (name look-ups among it) needs a network of its own.
  if (std::string error = isolateNetwork(); !error.empty()) return error;

  const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attributes, size, 0));
  if (ruleset < 0) return failure("landlock ruleset");
  std::string error;
  for (const std::string& folder : folders) {
    if (error.empty()) error = allowBeneath(ruleset, folder, attributes.handledFs);
  }
  if (error.empty()) error = allowBeneath(ruleset, "/dev/null", fileRights);
  if (error.empty() && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) error = failure("no_new_privs");
  if (error.empty() && syscall(SYS_landlock_restrict_self, ruleset, 0) != 0) error = failure("landlock");
  close(ruleset);
  return error;
}

// The mount points, in the order mounted; mountinfo writes blanks and backslashes as octal escapes.
std::vector<std::string> mountPoints() {
  std::vector<std::string> points;
  std::ifstream info("/proc/self/mountinfo");
  for (std::string line; std::getline(info, line);) {
    std::istringstream fields(line);
    std::string skip, point;
    fields >> skip >> skip >> skip >> skip >> point;
    std::string plain;
    for (std::size_t i = 0; i < point.size(); ++i) {
      if (point[i] == '\\' && i + 3 < point.size()) {
        plain += static_cast<char>(std::stoi(point.substr(i + 1, 3), nullptr, 8));
        i += 3;
      } else {
        plain += point[i];
      }
    }
    points.push_back(plain);
  }
  return points;
}

bool isBelow(const std::string& path, const std::string& folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            (folder == "/" || path[folder.size()] == '/'));
}

// The flags a remount must repeat: in a user namespace they are locked and may not be dropped.
unsigned long lockedFlags(const struct statvfs& info) {
  unsigned long flags = 0;
  if (info.f_flag & ST_NOSUID) flags |= MS_NOSUID;
  if (info.f_flag & ST_NODEV) flags |= MS_NODEV;
  if (info.f_flag & ST_NOEXEC) flags |= MS_NOEXEC;
  if (info.f_flag & ST_NOATIME) flags |= MS_NOATIME;
  if (info.f_flag & ST_NODIRATIME) flags |= MS_NODIRATIME;
  if (info.f_flag & ST_RELATIME) flags |= MS_RELATIME;
  return flags;
}

}  // namespace

std::string confineWritesByMounts(const std::vector<std::string>& writableFolders) {
  if (std::string error = checkFolders(writableFolders); !error.empty()) return error;
  std::vector<std::string> folders;
  for (const std::string& folder : writableFolders) {
    char resolved[PATH_MAX];
    if (realpath(folder.c_str(), resolved) == nullptr) return failure("realpath " + folder);
    folders.emplace_back(resolved);
  }
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  const bool root = uid == 0;
  if (unshare(CLONE_NEWNS | CLONE_NEWNET | (root ? 0 : CLONE_NEWUSER)) != 0) return failure("unshare");
  if (!root) {
    if (std::string error = mapUser(uid, gid); !error.empty()) return error;
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failure("private mounts");
  // Each writable folder becomes a mount of its own, so that it stays writable below a read-only one.
  for (const std::string& folder : folders) {
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
      return failure("bind " + folder);
    }
  }
  for (const std::string& point : mountPoints()) {
    bool writable = false;
    for (const std::string& folder : folders) writable = writable || isBelow(point, folder);
    struct statvfs info {};
    if (writable || statvfs(point.c_str(), &info) != 0 || (info.f_flag & ST_RDONLY)) continue;
    if (mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | lockedFlags(info), nullptr) != 0) {
      return failure("read-only " + point);
    }
  }
  return "";
}

std::string confineWrites(const std::vector<std::string>& writableFolders) {
  if (std::string error = checkFolders(writableFolders); !error.empty()) return error;
  const long version = landlockVersion();
  return version >= 1 ? confineByLandlock(writableFolders, version) : confineWritesByMounts(writableFolders);
}

}  // namespace varn::test
