// Which namespaces a command reaches, over a sysfs tree of the kernel's
// shapes: namespaces under a controller, multipath heads under a
// subsystem, hidden paths and partitions that are not namespaces.
#include "purge/linux/nvme_reach.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace blanquet {
namespace {

namespace fs = std::filesystem;

class SysBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/nvme-reach-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    root_ = folder;
  }
  void TearDown() override { fs::remove_all(root_); }

  // A block device whose device folder carries `nqn` (none: no file).
  void Add(const std::string& name, const std::string& nqn) {
    fs::create_directories(root_ / name / "device");
    if (!nqn.empty()) std::ofstream(root_ / name / "device" / "subsysnqn") << nqn << "\n";
  }
  std::vector<std::string> Reach(const std::string& name) {
    return NamespacesOfSubsystem(root_.string(), name);
  }

  fs::path root_;
};

TEST_F(SysBlock, TheNamespacesOfOneSubsystemAndNoOther) {
  Add("nvme0n1", "nqn.2019-08.org.qemu:subsys-a");
  Add("nvme0n2", "nqn.2019-08.org.qemu:subsys-a");
  Add("nvme0c0n1", "nqn.2019-08.org.qemu:subsys-a");  // a hidden path
  Add("nvme0n1p1", "");                               // a partition
  Add("nvme1n1", "nqn.2019-08.org.qemu:subsys-b");
  Add("sda", "");
  EXPECT_EQ(Reach("nvme0n2"), (std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme0n2"}));
  EXPECT_EQ(Reach("nvme1n1"), std::vector<std::string>{"/dev/nvme1n1"});
}

TEST_F(SysBlock, ANamespaceWithoutItsSubsystemReachesItselfOnly) {
  Add("nvme0n1", "");
  Add("nvme0n2", "");
  EXPECT_EQ(Reach("nvme0n1"), std::vector<std::string>{"/dev/nvme0n1"});
  EXPECT_EQ(Reach("nvme9n9"), std::vector<std::string>{"/dev/nvme9n9"});
}

}  // namespace
}  // namespace blanquet
