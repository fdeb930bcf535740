// The processor's instruction sets, checked once.
#include "peakfit/kernel_choice.h"

namespace varn::morvite {

namespace {

#ifdef VARN_HAVE_X86_KERNELS
bool hasVectors256() {
  // The processor data must be initialised before __builtin_cpu_supports is asked; the wider
  // kernels also need fused multiply-adds.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

bool hasVectors512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("fma");
}
#else
bool hasVectors256() { return false; }
bool hasVectors512() { return false; }
#endif

}  // namespace

bool kernelAvailable(KernelChoice choice) {
  // Function-local statics, so the processor is queried only on the first call.
  static const bool has256 = hasVectors256();
  static const bool has512 = hasVectors512();
  switch (choice) {
    case KernelChoice::Vectors256: return has256;
    case KernelChoice::Vectors512: return has512;
    // Portable and Fastest can always run: Fastest resolves to Portable at worst.
    default: return true;
  }
}

KernelChoice resolvedChoice(KernelChoice choice) {
  if (choice != KernelChoice::Fastest) return choice;
  // Widest first, so a processor with both sets gets the 512-bit kernels.
  if (kernelAvailable(KernelChoice::Vectors512)) return KernelChoice::Vectors512;
  if (kernelAvailable(KernelChoice::Vectors256)) return KernelChoice::Vectors256;
  return KernelChoice::Portable;
}

}  // namespace varn::morvite
