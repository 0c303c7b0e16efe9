// The purge's read-back sample over a device, timed: PLANS plans of seeds
// SEED, SEED + 1, ... each read with ReadSample (the pass before the purge:
// every sampled block read unbuffered and hashed). Prints a line for each:
// the bytes read and the seconds ReadSample took.
//   purge-sample-bench DEVICE [PLANS] [SEED]
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/posix/unique_fd.h"
#include "purge/sample.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: %s DEVICE [PLANS] [SEED]\n", argv[0]);
    return 2;
  }
  const int plans = argc > 2 ? std::atoi(argv[2]) : 1;
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  blanquet::UniqueFd device(::open(argv[1], O_RDONLY | O_DIRECT | O_CLOEXEC));
  if (device.get() < 0) {
    std::fprintf(stderr, "cannot open %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  std::uint64_t bytes = 0;
  int blockSize = 0;
  if (::ioctl(device.get(), BLKGETSIZE64, &bytes) != 0 ||
      ::ioctl(device.get(), BLKSSZGET, &blockSize) != 0 || blockSize <= 0) {
    std::fprintf(stderr, "%s is not a block device: %s\n", argv[1], std::strerror(errno));
    return 1;
  }

  const blanquet::BlockRead read = [&device](std::uint64_t offset, void* buffer, std::size_t size,
                                             std::string* error) {
    for (std::size_t done = 0; done < size;) {
      const ssize_t got = ::pread(device.get(), static_cast<char*>(buffer) + done, size - done,
                                  static_cast<off_t>(offset + done));
      if (got <= 0) {
        *error = got == 0 ? "end of the device" : std::strerror(errno);
        return false;
      }
      done += static_cast<std::size_t>(got);
    }
    return true;
  };

  std::vector<blanquet::SamplePlan> planned;
  for (int i = 0; i < plans; ++i)
    planned.push_back(blanquet::PlanSample(bytes, static_cast<std::uint32_t>(blockSize), seed + i));

  for (const blanquet::SamplePlan& plan : planned) {
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    if (!blanquet::ReadSample(plan, read, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%llu %.6f\n", static_cast<unsigned long long>(plan.bytes()), took.count());
  }
  return 0;
}
