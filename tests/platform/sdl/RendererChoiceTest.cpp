/*
 * Checks the three decisions that lead to a renderer: whether a GL renderer name stands for
 * drawing on the CPU, which kind to try first, and whether a GPU shows in a device folder. The
 * first two are tested on plain arguments; the third reads a folder, here a made-up one under the
 * temp directory, so the real devices of the machine play no part.
 */
#include "platform/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace engine;

TEST(RendererChoice, GlRenderersThatRunOnTheCpuAreRecognised) {
    struct Case {
        const char* glRenderer;
        bool cpu;
    };
    // The AMD name holds "LLVM 15.0.6" just as the llvmpipe one does, so a match on LLVM alone
    // would take a real GPU for the CPU. An empty name does not count as a CPU rasteriser.
    for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                          Case{"Software Rasterizer", true}, Case{"Mesa X11 swrast", true},
                          Case{"Google SwiftShader", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                          Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Case{"", false}})
        EXPECT_EQ(isCpuRasteriser(c.glRenderer), c.cpu) << c.glRenderer;
}

TEST(RendererChoice, OnlyAGpuOrThePlayersOwnChoiceGetsTheAcceleratedRenderer) {
    EXPECT_EQ(firstRendererChoice("x11", false, true), RendererKind::Accelerated);
    EXPECT_EQ(firstRendererChoice("wayland", false, true), RendererKind::Accelerated);
    EXPECT_EQ(firstRendererChoice("x11", false, false), RendererKind::Software);
    // The offscreen video driver gets the software renderer even though the last argument is true.
    EXPECT_EQ(firstRendererChoice("offscreen", false, true), RendererKind::Software);
    // A render driver named by the player is left to SDL, whatever the machine.
    EXPECT_EQ(firstRendererChoice("x11", true, false), RendererKind::Accelerated);
    EXPECT_EQ(firstRendererChoice("offscreen", true, false), RendererKind::Accelerated);
}

TEST(RendererChoice, AGpuIsSeenByItsDeviceNode) {
    const fs::path dev = fs::temp_directory_path() / ("sizzlemoor_dev_" + std::to_string(::getpid()));
    fs::create_directories(dev / "dri");
    // The stream is a temporary, so the empty file is created and closed within the call.
    auto touch = [](const fs::path& p) { std::ofstream{p}; };
    EXPECT_FALSE(gpuDevicePresent(dev.string()));
    touch(dev / "dri/by-path");
    EXPECT_FALSE(gpuDevicePresent(dev.string())) << "a folder entry that is no device";
    touch(dev / "dri/renderD128");
    EXPECT_TRUE(gpuDevicePresent(dev.string()));
    // Takes renderD128 away, so that nvidiactl, which lies beside the dri folder and not in it,
    // has to be enough by itself.
    fs::remove_all(dev / "dri");
    EXPECT_FALSE(gpuDevicePresent(dev.string())) << "no dri folder at all";
    touch(dev / "nvidiactl");
    EXPECT_TRUE(gpuDevicePresent(dev.string()));
    fs::remove_all(dev);
}
