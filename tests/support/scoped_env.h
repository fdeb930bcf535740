// An environment variable set for a test and put back afterwards.
#pragma once

#include <optional>
#include <string>

namespace varn::test {

// Sets an environment variable (or unsets it for nullopt) for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace varn::test
