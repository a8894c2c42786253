#pragma once
// Drawing backend: the engine walks the node tree and hands each visible picture, rectangle and
// text to a Renderer in output pixels (origin top-left, y down).
#include <string>

namespace engine {

class TextMeasure;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct PictureDraw {
    std::string picture;     ///< resource path without extension ("Map/Restaurant1"), a file under assets/
    RectF dst;               ///< output pixels before rotation
    float rotationDeg = 0;   ///< clockwise on screen, around the centre of dst
    Color tint;              ///< multiplies the picture's colours and alpha
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;    ///< 0..1 share of the picture shown by the fill
    bool fillFromEnd = false;///< horizontal: from the right; vertical: from the top; radial: counter-clockwise
    bool flipX = false;
};

enum class TextAlign { Left, Center, Right };

struct TextDraw {
    std::string text;        ///< UTF-8
    RectF box;               ///< output pixels; text is centred vertically in the box
    float sizePx = 24;
    Color color;
    Color outline{0, 0, 0, 0};
    float outlinePx = 0;
    TextAlign align = TextAlign::Center;
    bool bold = true;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;  ///< output pixels
    virtual int height() const = 0;
    /// Clears the whole output; the clip of the last frame is gone.
    virtual void beginFrame(Color clear) = 0;
    /// Keeps the rest of the frame's drawing inside r (output pixels): what lies beyond the 16:9 picture
    /// stays out of the bars beside it.
    virtual void clipTo(const RectF& r) { (void)r; }
    virtual void drawPicture(const PictureDraw& d) = 0;
    /// Draws nothing: d is about to be drawn, and its picture may be made meanwhile, on other threads.
    virtual void prepare(const PictureDraw&) {}
    virtual void drawRect(const RectF& r, Color c) = 0;
    virtual void drawText(const TextDraw& d) = 0;
    /// Shows the frame (window) or keeps it for saveFrame (software).
    virtual void endFrame() = 0;
    /// Writes the last finished frame as PNG; false with a one-line reason when it cannot.
    virtual bool saveFrame(const std::string& pngPath, std::string* error) = 0;
    /// True when a picture file exists for the resource path.
    virtual bool hasPicture(const std::string& picture) const = 0;
    /// Measures texts as this renderer draws them; null when it draws no text (the estimate applies).
    virtual const TextMeasure* textMeasure() const { return nullptr; }
};

/// Draws nothing; for headless runs without screenshots.
class NullRenderer final : public Renderer {
public:
    NullRenderer(int w = 1280, int h = 720) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void beginFrame(Color) override {}
    void drawPicture(const PictureDraw&) override {}
    void drawRect(const RectF&, Color) override {}
    void drawText(const TextDraw&) override {}
    void endFrame() override {}
    bool saveFrame(const std::string&, std::string* error) override {
        if (error) *error = "no drawing backend in this run";
        return false;
    }
    bool hasPicture(const std::string&) const override { return true; }

private:
    int w_, h_;
};

} // namespace engine
