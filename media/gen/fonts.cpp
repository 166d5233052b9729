// The three bitmap fonts, rasterised from DejaVu with FreeType.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>

#include "media/gen/fonts.hpp"
#include "media/gen/media.hpp"

namespace gen {

namespace {

std::mutex gFtMutex;

std::string FontPath(const char* file) { return std::string(QW2_FONT_DIR) + "/" + file; }

}  // namespace

// A glyph's coverage at a pixel size, with its pen metrics.
GlyphMask RasterGlyph(const char* fontFile, char32_t code, int pixelSize, bool hinted,
                      int pixelWidth) {
  std::lock_guard<std::mutex> lock(gFtMutex);
  static FT_Library lib = nullptr;
  if (!lib) FT_Init_FreeType(&lib);
  GlyphMask g;
  FT_Face face;
  if (FT_New_Face(lib, FontPath(fontFile).c_str(), 0, &face)) return g;
  FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(pixelWidth), static_cast<FT_UInt>(pixelSize));
  FT_Int32 flags = FT_LOAD_RENDER | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
  if (FT_Load_Char(face, code, flags) == 0) {
    FT_GlyphSlot s = face->glyph;
    g.mask = Mask(static_cast<int>(s->bitmap.width), static_cast<int>(s->bitmap.rows));
    for (int y = 0; y < g.mask.h; ++y)
      for (int x = 0; x < g.mask.w; ++x)
        g.mask.at(x, y) = s->bitmap.buffer[y * s->bitmap.pitch + x] / 255.0f;
    g.left = s->bitmap_left;
    g.top = s->bitmap_top;
    g.advance = static_cast<float>(s->advance.x) / 64.0f;
    g.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
  }
  FT_Done_Face(face);
  return g;
}

Mask InkOnly(const Mask& m, int* x0, int* y0) {
  int minx = m.w, miny = m.h, maxx = -1, maxy = -1;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y) > 0.02f) {
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
      }
  if (maxx < 0) {
    *x0 = *y0 = 0;
    return Mask();
  }
  Mask out(maxx - minx + 1, maxy - miny + 1);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.at(x, y) = m.at(minx + x, miny + y);
  *x0 = minx;
  *y0 = miny;
  return out;
}

// Area resample of a mask to a new size.
Mask ResampleMask(const Mask& m, int w, int h) {
  Mask out(w, h);
  if (m.w == 0 || m.h == 0) return out;
  float sx = static_cast<float>(m.w) / w, sy = static_cast<float>(m.h) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float fx0 = x * sx, fx1 = (x + 1) * sx, fy0 = y * sy, fy1 = (y + 1) * sy;
      float acc = 0, wsum = 0;
      for (int yy = static_cast<int>(fy0); yy < std::min(m.h, static_cast<int>(std::ceil(fy1)));
           ++yy)
        for (int xx = static_cast<int>(fx0); xx < std::min(m.w, static_cast<int>(std::ceil(fx1)));
             ++xx) {
          float wx = std::min<float>(fx1, xx + 1) - std::max<float>(fx0, xx);
          float wy = std::min<float>(fy1, yy + 1) - std::max<float>(fy0, yy);
          float wt = std::max(0.0f, wx) * std::max(0.0f, wy);
          acc += m.at(xx, yy) * wt;
          wsum += wt;
        }
      out.at(x, y) = wsum > 0 ? acc / wsum : 0;
    }
  return out;
}

namespace {

// The proportional fonts' glyph order (frame -> character), and the advance
// of each frame: the space and A to M, N to Z, the three Nordic capitals,
// the digits and the signs.
// clang-format off
const char32_t kPropGlyphs[54] = {
    U' ', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M',
          U'N', U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z',
    U'\u00C5', U'\u00C4', U'\u00D6',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9',
    U'?', U'/', U':', U'.', U';', U',', U'-', U'_', U'(', U')', U'!', U'%', U'\'', 0};

const int kMedWidths[55] = {
    22, 55, 42, 42, 42, 35, 35, 42, 42, 12, 27, 42, 35, 54,
        42, 42, 42, 42, 42, 42, 42, 42, 55, 55, 46, 48, 42,
    55, 55, 42,
    42, 42, 42, 42, 42, 42, 42, 42, 42, 42,
    30, 34, 12, 12, 12, 12, 29, 34, 17, 17, 11, 42, 12, 0, 0};
// The big font has letters only.
const int kBigWidths[30] = {
    30, 49, 49, 49, 49, 49, 49, 49, 49, 19, 27, 49, 49, 79,
        49, 49, 49, 52, 49, 49, 49, 49, 49, 79, 49, 49, 49,
    0, 0, 0};
// clang-format on

struct PropStyle {
  int cellW, cellH;
  int capTop;    // y of the capital letters' top
  int baseline;  // y of the baseline
  int sidePad;   // empty columns kept at the glyph's right inside its advance
  const char* font;
};

// Places one glyph into its cell: capitals span capTop..baseline, the ink is
// stretched or squeezed to fill the advance less the padding.
Mask PropGlyphMask(const PropStyle& st, char32_t ch, int advance) {
  Mask cell(st.cellW, st.cellH);
  if (ch == 0 || ch == U' ' || advance <= 0) return cell;
  const int ss = 4;
  float capPx = static_cast<float>(st.baseline - st.capTop);
  // FreeType size where a capital H is capPx high, at ss times the size.
  GlyphMask h = RasterGlyph(st.font, U'H', 100 * ss, false);
  float capAtSize = static_cast<float>(h.top);
  int size = static_cast<int>(std::lround(100.0 * ss * capPx * ss / capAtSize));
  GlyphMask g = RasterGlyph(st.font, ch, size, false);
  int ix, iy;
  Mask ink = InkOnly(g.mask, &ix, &iy);
  if (ink.w == 0) return cell;
  float inkTop = static_cast<float>(g.top - iy);  // above the baseline, at ss scale
  float inkH = static_cast<float>(ink.h);
  // Vertical: uniform scale 1/ss, placed by the baseline.
  float targetH = inkH / ss;
  float topY = st.baseline - inkTop / ss;
  if (ch == U'_') topY = st.baseline + 1.0f;  // keep the underscore inside the cell
  if (topY < 1.0f && targetH > 0) {
    // Accented capitals (Å, Ä, Ö) are squeezed to keep their marks inside.
    float bottom = topY + targetH;
    topY = 1.0f;
    targetH = bottom - topY;
  }
  // Horizontal: a letter or digit fills its advance from one column in to
  // sidePad - 1 columns short of the end, so the gap between any two of them
  // is sidePad; punctuation keeps about its own width, centred.
  float natW = static_cast<float>(ink.w) / ss;
  const bool fills = (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9') || ch == U'\u00C5' ||
                     ch == U'\u00C4' || ch == U'\u00D6';
  float room = static_cast<float>(std::max(2, advance - st.sidePad));
  float targetW;
  if (fills) {
    targetW = room;
  } else {
    float stretch = std::clamp(room / natW, 0.55f, 1.45f);
    if (ch == U'.' || ch == U',' || ch == U':' || ch == U';' || ch == U'!' || ch == U'\'')
      stretch = std::min(stretch, 1.0f);
    targetW = std::min(natW * stretch, room);
  }
  int w = std::max(1, static_cast<int>(std::lround(targetW * ss)));
  int hgt = std::max(1, static_cast<int>(std::lround(targetH * ss)));
  Mask scaledInk = ResampleMask(ink, w, hgt);
  // Down to the cell's resolution.
  int cw = std::max(1, static_cast<int>(std::lround(targetW)));
  int chh = std::max(1, static_cast<int>(std::lround(targetH)));
  Mask small = ResampleMask(scaledInk, cw, chh);
  int ox = fills ? 1 : std::max(0, static_cast<int>(std::lround((room - cw) / 2.0f)));
  int oy = static_cast<int>(std::lround(topY));
  for (int y = 0; y < small.h; ++y)
    for (int x = 0; x < small.w; ++x) {
      int cx = ox + x, cy = oy + y;
      if (cx >= 0 && cy >= 0 && cx < std::min(advance, st.cellW) && cy < st.cellH)
        cell.at(cx, cy) = std::max(cell.at(cx, cy), small.at(x, y));
    }
  return cell;
}

// Light glyph with a dark rim and a soft top-to-bottom sheen; the draw
// colour tints it.
Image StyleGlyph(const Mask& ink, int capTop, int baseline, bool big) {
  Image img(ink.w, ink.h);
  // Dark rim: the ink grown by one pixel.
  Mask rim(ink.w, ink.h);
  for (int y = 0; y < ink.h; ++y)
    for (int x = 0; x < ink.w; ++x) {
      float m = 0;
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
          m = std::max(m, ink.get(x + i, y + j) * ((i && j) ? 0.7f : 1.0f));
      rim.at(x, y) = m;
    }
  PaintMask(img, rim, rgb(10, 10, 14));
  float span = static_cast<float>(std::max(1, baseline - capTop));
  for (int y = 0; y < ink.h; ++y)
    for (int x = 0; x < ink.w; ++x) {
      float c = ink.at(x, y);
      if (c <= 0) continue;
      float t = clamp01((y - capTop) / span);
      float k;
      if (big) {
        // Chrome: bright top, a dip below the middle, brighter again.
        k = 1.0f - 0.28f * smooth(0.0f, 0.55f, t) + 0.16f * smooth(0.55f, 1.0f, t);
        if (std::abs(t - 0.52f) < 0.035f) k *= 0.82f;
      } else {
        k = 1.0f - 0.22f * t;
      }
      Col col = scaled(rgb(248, 248, 246), k);
      img.blend(x, y, col, c);
    }
  return img;
}

std::vector<uint8_t> MakePropFont(bool big) {
  PropStyle st = big ? PropStyle{79, 56, 7, 49, 5, "DejaVuSans-Bold.ttf"}
                     : PropStyle{55, 42, 6, 36, 4, "DejaVuSans-Bold.ttf"};
  int cells = big ? 30 : 54;
  Image strip(st.cellW * cells, st.cellH);
  for (int f = 0; f < cells; ++f) {
    char32_t ch = kPropGlyphs[f];
    // The big font advances one pixel past its width.
    int adv = big ? kBigWidths[f] + 1 : kMedWidths[f];
    // The big font's Å, Ä and Ö have no advance of their own; they are drawn
    // as wide as the other capitals.
    if (big && f >= 27) adv = 50;
    if (ch == 0 || ch == U' ') continue;
    Mask ink = PropGlyphMask(st, ch, adv);
    Image g = StyleGlyph(ink, st.capTop, st.baseline, big);
    strip.draw(g, f * st.cellW, 0);
  }
  return EncodePngMasked(strip, kMagenta, {0, 0, 0, 1}, 0.42f);
}

std::vector<uint8_t> MakeFixedFont() {
  // Frame f is character code f + 32. White is the mask, so the glyphs are a
  // light grey that the draw colour tints.
  Image strip(2560, 10);
  for (int f = 0; f < 256; ++f) {
    char32_t ch = static_cast<char32_t>(f + 32);
    if (ch >= 127 && ch < 160) continue;  // control codes have no glyph
    if (ch > 255) continue;
    // A little wider than tall, so the 10-pixel pitch reads as one word.
    GlyphMask g = RasterGlyph("DejaVuSansMono-Bold.ttf", ch, 11, true, 16);
    if (g.mask.w == 0) continue;
    int baseline = 8;
    int ox = f * 10 + static_cast<int>(std::floor((10 - g.advance) / 2)) + g.left;
    int oy = ch == U'_' ? 8 : baseline - g.top;
    for (int y = 0; y < g.mask.h; ++y)
      for (int x = 0; x < g.mask.w; ++x) {
        int px = ox + x, py = oy + y;
        if (px < f * 10 || px >= f * 10 + 10 || py < 0 || py >= 10) continue;
        float c = g.mask.at(x, y);
        if (c <= 0) continue;
        strip.blend(px, py, rgb(236, 236, 236), std::min(1.0f, c * 1.25f));
      }
  }
  return EncodePngMasked(strip, kWhite, {0, 0, 0, 1}, 0.38f);
}

}  // namespace

Mask RasterText(const char* fontFile, const std::u32string& text, int pixelSize, float tracking,
                int* width, int* baseline) {
  std::vector<GlyphMask> gs;
  int maxTop = 0, maxBottom = 0;
  float pen = 0;
  for (char32_t ch : text) {
    gs.push_back(RasterGlyph(fontFile, ch, pixelSize, false));
    maxTop = std::max(maxTop, gs.back().top);
    maxBottom = std::max(maxBottom, gs.back().mask.h - gs.back().top);
    pen += gs.back().advance + tracking;
  }
  int w = static_cast<int>(std::ceil(pen - tracking)) + 4, h = maxTop + maxBottom + 4;
  Mask m(w, h);
  pen = 2;
  for (auto& g : gs) {
    int ox = static_cast<int>(std::lround(pen)) + g.left, oy = maxTop + 2 - g.top;
    for (int y = 0; y < g.mask.h; ++y)
      for (int x = 0; x < g.mask.w; ++x) {
        int px = ox + x, py = oy + y;
        if (px >= 0 && py >= 0 && px < w && py < h)
          m.at(px, py) = std::max(m.at(px, py), g.mask.at(x, y));
      }
    pen += g.advance + tracking;
  }
  *width = w;
  *baseline = maxTop + 2;
  return m;
}

const int* MediumFontWidths() { return kMedWidths; }
const int* BigFontWidths() { return kBigWidths; }

void AddFontFiles(MediaList& list) {
  list.push_back({"gfx\\font.png", [] { return MakeFixedFont(); }});
  list.push_back({"gfx\\medfont.png", [] { return MakePropFont(false); }});
  list.push_back({"gfx\\bigfont.png", [] { return MakePropFont(true); }});
}

}  // namespace gen
