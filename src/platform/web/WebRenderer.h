#pragma once
// Renderer on a canvas 2D context: the browser rasterises the SVG pictures itself at each draw's pixel
// size (and keeps the rasters), and draws the texts in the page's web font (DejaVu, as on the desktop).
#include "platform/Renderer.h"
#include "platform/TextMeasure.h"
#include "platform/web/WebAssets.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class WebRenderer final : public Renderer {
public:
    /// Draws on the page's canvas, whose size follows the page.
    explicit WebRenderer(const std::string& assetsDir);
    /// Draws on an off-screen canvas of w×h pixels (a screenshot of the same frame at another size).
    WebRenderer(int w, int h, const std::string& assetsDir);
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    int width() const override { return w_; }
    int height() const override { return h_; }
    void beginFrame(Color clear) override;
    void clipTo(const RectF& r) override;
    void drawPicture(const PictureDraw& d) override;
    /// Starts loading the picture's file, so that it is decoded by the time it is drawn.
    void prepare(const PictureDraw& d) override;
    void drawRect(const RectF& r, Color c) override;
    void drawText(const TextDraw& d) override;
    void endFrame() override { frameFinished_ = true; }
    /// The canvas as PNG, into the module's file system.
    bool saveFrame(const std::string& pngPath, std::string* error) override;
    bool hasPicture(const std::string& picture) const override;
    const TextMeasure* textMeasure() const override { return &measure_; }

    /// The page's canvas only: sets it to the page's shown size in device pixels. True when the page is
    /// upright (portrait), where the page asks for the phone to be turned.
    bool followPage();
    /// Pictures asked for whose files are not yet decoded.
    static int picturesLoading();
    /// Starts loading up to count more of the pictures never asked for, so that a screen opened later
    /// finds them decoded; false once every one has been asked for.
    bool preloadMore(int count);

private:
    struct CanvasMeasure final : TextMeasure {
        TextExtent measure(const std::string& utf8, float sizePx, bool bold) const override;
    };
    /// The picture's file under assets/, or "" (said once) when it has none.
    std::string fileFor(const std::string& picture) const;

    int target_;
    int w_, h_;
    bool frameFinished_ = false;
    WebAssets assets_;
    std::string assetsDir_;
    mutable std::unordered_set<std::string> reported_;
    CanvasMeasure measure_;
    std::vector<std::string> toPreload_;
    std::size_t preloaded_ = 0;
};

/// The screenshot renderer of the headless driver's commands, as the desktop's software renderer is.
std::unique_ptr<WebRenderer> createSoftwareRenderer(int w, int h, const std::string& assetsDir,
                                                    const std::string& fontsDir = {});

} // namespace engine
