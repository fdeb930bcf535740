// Which instruction set the normal-matrix build's inner loops use: each loop is written once and
// compiled for each, and the processor is checked at run time for the wider ones.
#pragma once

// Where the wider kernels can be compiled at all.
#if defined(__x86_64__) || defined(__i386__)
#define VARN_HAVE_X86_KERNELS 1
#endif

namespace varn::morvite {

// Portable: plain C++ for any processor. Vectors256 and Vectors512: vectors of four or eight doubles
// with fused multiply-adds, where the processor has them. Fastest: the widest of these it has.
enum class KernelChoice { Fastest, Portable, Vectors256, Vectors512 };

bool kernelAvailable(KernelChoice choice);

// Fastest as the choice it stands for on this processor; any other choice as it is.
KernelChoice resolvedChoice(KernelChoice choice);

}  // namespace varn::morvite
