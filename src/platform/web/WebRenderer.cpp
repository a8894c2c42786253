/*
 * Carries the renderer's calls to C functions that act on a canvas chosen by number. Target 0 is
 * the page's canvas, whose size followPage refreshes; another number is an off-screen canvas that
 * this object creates and destroys. Rectangles become whole pixels, picture names become asset
 * files, and draws that would show nothing are dropped first. A frame runs from beginFrame to
 * endFrame, and saveFrame works only after the latter.
 */
#include "platform/web/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

extern "C" {
int sm_target_create(int w, int h);
void sm_target_destroy(int target);
int sm_page_sync(int* size);
int sm_pictures_loading();
void sm_picture_preload(const char* file);
void sm_picture_preload_idle(const char* file);
void sm_begin_frame(int target, float r, float g, float b, float a);
void sm_clip(int target, int x, int y, int w, int h);
void sm_draw_picture(int target, const char* file, int x, int y, int w, int h, float rotation, float r, float g,
                     float b, float a, int fill, float amount, int fromEnd, int flipX);
void sm_draw_rect(int target, int x, int y, int w, int h, float r, float g, float b, float a);
void sm_draw_text(int target, const char* text, float x, float y, float w, float h, int size, float r, float g,
                  float b, float a, float outlineR, float outlineG, float outlineB, float outlineA, int outline,
                  int align, int bold);
void sm_measure_text(const char* text, int size, int bold, float* out);
int sm_save_png(int target, const char* path);
}

namespace engine {
namespace {

struct PixelRect {
    int x, y, w, h;
};

// Rounding both edges keeps neighbouring pictures seamless, as the desktop does.
PixelRect pixelRect(const RectF& r) {
    // Width comes from the rounded edges, not from rounding w. With x 0.4 and w 10.3 the edges are
    // 0 and 11, so a neighbour starting at 10.7 also starts at pixel 11; a width rounded alone
    // would be 10 and leave a gap.
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    const int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// These numbers are the contract with sm_draw_picture, so both sides must change together; 0 means
// no partial fill.
int fillCode(FillMethod f) {
    switch (f) {
    case FillMethod::Horizontal: return 1;
    case FillMethod::Vertical: return 2;
    case FillMethod::Radial360: return 3;
    case FillMethod::None: break;
    }
    return 0;
}

} // namespace

// The 1×1 size is only a start value: followPage replaces it, so width and height are those of the
// page before the first frame.
WebRenderer::WebRenderer(const std::string& assetsDir)
    : target_(0), w_(1), h_(1), assets_(assetsDir), assetsDir_(assetsDir) {
    followPage();
}

// The canvas and the stored size get the same lower bound of 1, so width() and height() agree with
// what was created.
WebRenderer::WebRenderer(int w, int h, const std::string& assetsDir)
    : target_(sm_target_create(std::max(w, 1), std::max(h, 1))), w_(std::max(w, 1)), h_(std::max(h, 1)),
      assets_(assetsDir), assetsDir_(assetsDir) {}

WebRenderer::~WebRenderer() {
    // Target 0 belongs to the page and must outlive this object.
    if (target_ != 0) sm_target_destroy(target_);
}

bool WebRenderer::followPage() {
    if (target_ != 0) return false;
    // The array goes in with the current size and comes back with the size to use.
    int size[2] = {w_, h_};
    const bool portrait = sm_page_sync(size) != 0;
    w_ = size[0];
    h_ = size[1];
    return portrait;
}

int WebRenderer::picturesLoading() { return sm_pictures_loading(); }

bool WebRenderer::preloadMore(int count) {
    // The list is built on the first call and then walked by preloaded_. If no file matches it
    // stays empty, so each call searches again and answers false.
    if (preloaded_ == 0 && toPreload_.empty()) toPreload_ = assets_.filesEndingWith({".svg", ".png"});
    // With 10 files and a count of 4, successive calls start 4, 4 and 2 files and answer true,
    // true and false. A count of 0 starts nothing and only tells whether files remain.
    for (; count > 0 && preloaded_ < toPreload_.size(); --count)
        sm_picture_preload_idle(toPreload_[preloaded_++].c_str());
    return preloaded_ < toPreload_.size();
}

std::string WebRenderer::fileFor(const std::string& picture) const {
    std::string file = assets_.fileFor(picture, {".svg", ".png"});
    // insert reports true only for a name not yet in the set, so a picture drawn every frame is
    // reported once.
    if (file.empty() && reported_.insert(picture).second)
        std::fprintf(stderr, "missing picture \"%s\": no %s/%s.svg or .png\n", picture.c_str(),
                     assetsDir_.c_str(), picture.c_str());
    return file;
}

bool WebRenderer::hasPicture(const std::string& picture) const {
    return !assets_.fileFor(picture, {".svg", ".png"}).empty();
}

void WebRenderer::beginFrame(Color c) {
    // saveFrame refuses from here until endFrame sets the flag again.
    frameFinished_ = false;
    sm_begin_frame(target_, c.r, c.g, c.b, c.a);
}

void WebRenderer::clipTo(const RectF& r) {
    const PixelRect clip = pixelRect(r);
    sm_clip(target_, clip.x, clip.y, clip.w, clip.h);
}

void WebRenderer::drawPicture(const PictureDraw& d) {
    // fillAmount counts only when there is a fill method. Leaving before fileFor also means an
    // invisible picture is not reported as missing.
    if (d.tint.a <= 0 || (d.fill != FillMethod::None && d.fillAmount <= 0)) return;
    const PixelRect dst = pixelRect(d.dst);
    // A thin rectangle can vanish in rounding: x 0.6 with w 0.3 has both edges at 1, so its width
    // is 0.
    if (dst.w <= 0 || dst.h <= 0) return;
    sm_draw_picture(target_, fileFor(d.picture).c_str(), dst.x, dst.y, dst.w, dst.h, d.rotationDeg, d.tint.r,
                    d.tint.g, d.tint.b, d.tint.a, fillCode(d.fill), d.fillAmount, d.fillFromEnd ? 1 : 0,
                    d.flipX ? 1 : 0);
}

void WebRenderer::prepare(const PictureDraw& d) {
    // Asks assets_ directly, so a missing picture is reported when it is drawn and not here.
    const std::string file = assets_.fileFor(d.picture, {".svg", ".png"});
    if (!file.empty()) sm_picture_preload(file.c_str());
}

void WebRenderer::drawRect(const RectF& r, Color c) {
    const PixelRect rect = pixelRect(r);
    if (c.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    sm_draw_rect(target_, rect.x, rect.y, rect.w, rect.h, c.r, c.g, c.b, c.a);
}

void WebRenderer::drawText(const TextDraw& d) {
    if (d.text.empty()) return;
    const int size = std::max(1, int(std::lround(d.sizePx)));
    // A transparent outline counts as width 0, and so does one below half a pixel. The next test
    // can then drop the text when neither letters nor outline would show, yet keep transparent
    // letters that have a visible outline.
    const int outline = d.outline.a > 0 ? int(std::lround(d.outlinePx)) : 0;
    if (d.color.a <= 0 && outline <= 0) return;
    const int align = d.align == TextAlign::Left ? 0 : d.align == TextAlign::Right ? 2 : 1;
    sm_draw_text(target_, d.text.c_str(), d.box.x, d.box.y, d.box.w, d.box.h, size, d.color.r, d.color.g,
                 d.color.b, d.color.a, d.outline.r, d.outline.g, d.outline.b, d.outline.a, outline, align,
                 d.bold ? 1 : 0);
}

bool WebRenderer::saveFrame(const std::string& pngPath, std::string* error) {
    if (!frameFinished_) {
        if (error) *error = "no finished frame to save";
        return false;
    }
    if (sm_save_png(target_, pngPath.c_str())) return true;
    if (error) *error = "cannot write " + pngPath;
    return false;
}

TextExtent WebRenderer::CanvasMeasure::measure(const std::string& utf8, float sizePx, bool bold) const {
    float out[4] = {0, 0, 0, 0};
    // The size is rounded as in drawText, so 18.6 is measured and drawn at 19; a different
    // rounding here would make layouts disagree with the drawn text.
    sm_measure_text(utf8.c_str(), std::max(1, int(std::lround(sizePx))), bold ? 1 : 0, out);
    return {out[0], out[1], out[2], out[3]};
}

std::unique_ptr<WebRenderer> createSoftwareRenderer(int w, int h, const std::string& assetsDir,
                                                    const std::string&) {
    return std::make_unique<WebRenderer>(w, h, assetsDir);
}

} // namespace engine
