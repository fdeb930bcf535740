// The confinement of runs on hostile input: below its folder a confined process works as usual;
// outside it, it can change no file and reach no network, yet still read.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/write_confinement.h"

namespace varn::test {
namespace {

using Method = std::function<std::string(const std::vector<std::string>&)>;

struct Places {
  std::string inside;   // the confined folder, holding the file "kept"
  std::string outside;  // another folder, holding the file "kept"
  int port;             // a TCP port listening on the loopback
};

struct Action {
  const char* what;
  bool allowed;
  std::function<bool(const Places&)> succeeds;
};

bool opens(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags, 0644);
  if (fd >= 0) close(fd);
  return fd >= 0;
}

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool connects(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(port);
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

bool sendsUdp(int port) {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address = loopback(port);
  const bool sent = sendto(fd, "x", 1, 0, reinterpret_cast<sockaddr*>(&address), sizeof address) == 1;
  close(fd);
  return sent;
}

const Action kActions[] = {
    {"create a file inside", true, [](const Places& p) { return opens(p.inside + "/new", O_WRONLY | O_CREAT); }},
    {"make a folder inside", true, [](const Places& p) { return mkdir((p.inside + "/sub").c_str(), 0755) == 0; }},
    {"remove a file inside", true, [](const Places& p) { return unlink((p.inside + "/kept").c_str()) == 0; }},
    {"read a file outside", true, [](const Places& p) { return opens(p.outside + "/kept", O_RDONLY); }},
    {"write /dev/null", true, [](const Places&) { return opens("/dev/null", O_WRONLY); }},
    {"create a file outside", false, [](const Places& p) { return opens(p.outside + "/new", O_WRONLY | O_CREAT); }},
    {"write a file outside", false, [](const Places& p) { return opens(p.outside + "/kept", O_WRONLY); }},
    {"truncate a file outside", false, [](const Places& p) { return truncate((p.outside + "/kept").c_str(), 0) == 0; }},
    {"remove a file outside", false, [](const Places& p) { return unlink((p.outside + "/kept").c_str()) == 0; }},
    {"move a file from outside inside", false,
     [](const Places& p) { return rename((p.outside + "/kept").c_str(), (p.inside + "/moved").c_str()) == 0; }},
    {"make a folder outside", false, [](const Places& p) { return mkdir((p.outside + "/sub").c_str(), 0755) == 0; }},
    {"make a link outside", false, [](const Places& p) { return symlink("kept", (p.outside + "/link").c_str()) == 0; }},
    {"connect over TCP", false, [](const Places& p) { return connects(p.port); }},
    {"send UDP", false, [](const Places& p) { return sendsUdp(p.port); }},
};

// A socket listening on a free loopback port; the port.
int listenOnLoopback(int& fd) {
  fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, 4) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return -1;
  }
  return ntohs(address.sin_port);
}

// The action's outcome in a child confined to places.inside: 0 done, 1 refused, 2 not confined (the
// actions run in a forked copy of this process, not in a program of their own).
int outcomeConfined(const Method& confine, const Action& action, const Places& places) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!confine({places.inside}).empty()) _exit(2);
    _exit(action.succeeds(places) ? 0 : 1);
  }
  return waitChild(pid);
}

// Each action in fresh folders, unconfined (where it must work, so that a refusal below is the
// confinement's doing) and confined.
void expectConfinement(const Method& confine) {
  const Method none = [](const std::vector<std::string>&) { return std::string(); };
  for (const Action& action : kActions) {
    for (const bool confined : {false, true}) {
      TempDir inside, outside;
      inside.write("kept", "inside");
      outside.write("kept", "outside");
      int listening = -1;
      const Places places{inside.path().string(), outside.path().string(), listenOnLoopback(listening)};
      ASSERT_GT(places.port, 0);
      const bool done = !confined || action.allowed;
      EXPECT_EQ(outcomeConfined(confined ? confine : none, action, places), done ? 0 : 1)
          << action.what << (confined ? ", confined" : "");
      close(listening);
      if (done) continue;
      EXPECT_EQ(outside.read("kept"), "outside") << action.what;
      struct stat info {};
      for (const char* name : {"new", "sub", "link"}) {
        EXPECT_NE(lstat(outside.file(name).c_str(), &info), 0) << name << " made outside: " << action.what;
      }
    }
  }
}

TEST(WriteConfinementTest, WhatTheKernelOffers) { expectConfinement(confineWrites); }

TEST(WriteConfinementTest, ThroughMountNamespaces) { expectConfinement(confineWritesByMounts); }

TEST(WriteConfinementTest, AFolderThatIsNotThereIsRefused) {
  const pid_t pid = fork();
  if (pid == 0) _exit(confineWrites({"/no/such/folder"}) == "no folder /no/such/folder" ? 0 : 1);
  EXPECT_EQ(waitChild(pid), 0);
}

}  // namespace
}  // namespace varn::test
