// Confining a process that runs on hostile input (a fuzz target, a damaged-input run) so that
// whatever file names the input holds, it changes nothing outside its own folders and reaches no
// network. Reading stays open everywhere.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

// Confines this process and every process it starts from then on: files and folders may be
// created, written, truncated, renamed or removed only below the given folders (and /dev/null
// written); a network of its own with no interface but a closed loopback (in a user namespace of
// its own when the process lacks the privilege), and no TCP either. Landlock where the kernel has it,
// otherwise confineWritesByMounts. Call it while the process has one thread. Returns "" when
// confined, otherwise why not (the process is then not confined at all, or only partly: stop it).
std::string confineWrites(const std::vector<std::string>& writableFolders);

// The same through namespaces: a private mount namespace in which every mount is read-only except
// bind mounts of the writable folders, and a network namespace of its own (with a user namespace
// of its own when not root). For kernels without Landlock.
std::string confineWritesByMounts(const std::vector<std::string>& writableFolders);

}  // namespace varn::test
