#pragma once
// Renderer on SDL: pictures are SVG (or PNG) files under the assets folder, rasterised at the exact pixel
// size of each draw and cached; texts use SDL_ttf with the DejaVu fonts.
#include "platform/Renderer.h"

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class SdlRenderer final : public Renderer {
public:
    /// Cache figures, for benchmarks and tests.
    struct Stats {
        int rasterised = 0;           ///< pictures loaded or rasterised since creation
        int standIns = 0;             ///< draws that scaled another size while the size was moving
        std::size_t textures = 0;     ///< picture and text textures held now
        std::size_t textureBytes = 0; ///< their estimated size in bytes
    };

    ~SdlRenderer() override;
    int width() const override;
    int height() const override;
    void beginFrame(Color clear) override;
    void clipTo(const RectF& r) override;
    void drawPicture(const PictureDraw& d) override;
    /// Starts rasterising an SVG picture on the helper threads.
    void prepare(const PictureDraw& d) override;
    void drawRect(const RectF& r, Color c) override;
    void drawText(const TextDraw& d) override;
    void endFrame() override;
    bool saveFrame(const std::string& pngPath, std::string* error) override;
    bool hasPicture(const std::string& picture) const override;
    /// TTF_SizeUTF8 on the fonts the texts are drawn with.
    const TextMeasure* textMeasure() const override;
    Stats stats() const;

    /// Made only by the factories below.
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

/// Draws into the window: accelerated with vsync when available, else software. Null with a one-line
/// reason when the window has no renderer at all. fontsDir is searched before the system DejaVu folder;
/// SVG rasters are kept in rasterCacheDir when one is given.
std::unique_ptr<SdlRenderer> createWindowRenderer(SDL_Window* window, const std::string& assetsDir,
                                                  std::string* error, const std::string& fontsDir = {},
                                                  const std::string& rasterCacheDir = {});

/// Draws into a w×h surface with SDL's software renderer; needs no display and no SDL_Init.
std::unique_ptr<SdlRenderer> createSoftwareRenderer(int w, int h, const std::string& assetsDir,
                                                    const std::string& fontsDir = {});

} // namespace engine
