#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/linux/printing/print_view/webkit_print_steps.h"

namespace quillmar::platform::print_view {
namespace {

// A canvas that has drawn an SVG image with foreignObject is tainted and
// its pixels cannot be read by script. The page is done with its document
// by now, so the script lays the first canvas out alone at the document's
// top-left corner, one CSS pixel per canvas pixel, and a snapshot of the
// document then holds the canvas's pixels unscaled. A document without a
// usable canvas answers null: why stays in the page.
constexpr const char* kIsolateCanvasScript = R"((() => {
  const canvas = document.querySelector("canvas");
  if (!canvas) return null;
  const width = canvas.width;
  const height = canvas.height;
  if (width === 0 || height === 0) return null;
  const ratio = window.devicePixelRatio || 1;
  const root = document.documentElement;
  const style = document.createElement("style");
  style.textContent = "html { margin: 0 !important; padding: 0 !important; border: 0 !important; " +
    "background: transparent !important; zoom: 1 !important; transform: none !important; filter: none !important; } " +
    "body { display: none !important; }";
  root.appendChild(style);
  root.appendChild(canvas);
  const set = (name, value) => canvas.style.setProperty(name, value, "important");
  for (const [name, value] of [["display", "block"], ["position", "absolute"], ["left", "0"], ["top", "0"],
      ["margin", "0"], ["border", "0"], ["padding", "0"], ["transform", "none"], ["filter", "none"],
      ["opacity", "1"], ["visibility", "visible"], ["zoom", "1"], ["max-width", "none"], ["max-height", "none"],
      ["width", width / ratio + "px"], ["height", height / ratio + "px"], ["image-rendering", "pixelated"]]) {
    set(name, value);
  }
  window.scrollTo(0, 0);
  // Lays the document out now: the snapshot takes its size from the layout.
  if (root.scrollWidth < width / ratio || root.scrollHeight < height / ratio) {
    return { error: "Raster canvas does not fit the document: " + root.scrollWidth + "x" + root.scrollHeight };
  }
  return { width, height };
})())";

// What a print of a document without a usable canvas fails with: the text
// the page knows for a capture script that gave no result.
constexpr const char* kNoCanvasText = "Parse raster script result: invalid type: null, expected a string at line 1 column 4";

struct CaptureCall {
    std::function<void(Result<printing::PrintRaster>)> done;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Owns a cairo surface.
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The snapshot itself when its pixels can be read as they are, else a copy
// of its top-left width x height pixels that can.
Result<Surface> readable_pixels(cairo_surface_t* snapshot, int width, int height) {
    if (cairo_surface_get_type(snapshot) == CAIRO_SURFACE_TYPE_IMAGE &&
        cairo_image_surface_get_format(snapshot) == CAIRO_FORMAT_ARGB32) {
        // A snapshot that does not hold the whole canvas would print a cut one.
        if (cairo_image_surface_get_width(snapshot) < width || cairo_image_surface_get_height(snapshot) < height) {
            return make_error("the document's snapshot of " + std::to_string(cairo_image_surface_get_width(snapshot)) +
                              "x" + std::to_string(cairo_image_surface_get_height(snapshot)) + " does not hold the " +
                              std::to_string(width) + "x" + std::to_string(height) + " canvas");
        }
        cairo_surface_flush(snapshot);
        return Surface(cairo_surface_reference(snapshot), cairo_surface_destroy);
    }
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* cr = cairo_create(image.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, snapshot, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image.get());
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        return make_error(cairo_status_to_string(cairo_surface_status(image.get())));
    }
    return image;
}

// The top-left width x height pixels of the snapshot as RGBA, not
// premultiplied, rows top to bottom: the one copy of them the print makes.
Result<std::vector<std::uint8_t>> canvas_pixels(cairo_surface_t* snapshot, int width, int height) {
    auto surface = TRY(readable_pixels(snapshot, width, height));
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            auto channel = [&](int shift) -> std::uint8_t {
                const std::uint32_t value = (pixel >> shift) & 0xFF;
                return alpha == 0 ? 0 : static_cast<std::uint8_t>((value * 255 + alpha / 2) / alpha);
            };
            *out++ = channel(16);
            *out++ = channel(8);
            *out++ = channel(0);
            *out++ = static_cast<std::uint8_t>(alpha);
        }
    }
    return rgba;
}

void snapshot_taken(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<CaptureCall> call(static_cast<CaptureCall*>(data));
    GError* error = nullptr;
    cairo_surface_t* snapshot = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (snapshot == nullptr) {
        call->done(make_error("Capture print raster failed: " + gerror_text(error)));
        if (error != nullptr) g_error_free(error);
        return;
    }
    auto pixels = canvas_pixels(snapshot, static_cast<int>(call->width), static_cast<int>(call->height));
    cairo_surface_destroy(snapshot);
    if (!pixels) return call->done(make_error("Capture print raster failed: " + pixels.error()));
    call->done(printing::PrintRaster{call->width, call->height, std::move(pixels).value()});
}

} // namespace

void capture_first_canvas(WebKitWebView* view, std::function<void(Result<printing::PrintRaster>)> done) {
    g_object_ref(view);
    run_javascript(view, kIsolateCanvasScript, [view, done = std::move(done)](Result<JSCValue*> size) mutable {
        if (!size) {
            g_object_unref(view);
            return done(make_error("Capture print raster failed: " + size.error()));
        }
        if (jsc_value_is_null(size.value())) {
            g_object_unref(view);
            return done(make_error(kNoCanvasText));
        }
        if (jsc_value_object_has_property(size.value(), "error")) {
            JSCValue* error = jsc_value_object_get_property(size.value(), "error");
            char* text = jsc_value_to_string(error);
            std::string message = text;
            g_free(text);
            g_object_unref(error);
            g_object_unref(view);
            return done(make_error("Capture print raster failed: " + message));
        }
        auto read = [&](const char* name) {
            JSCValue* member = jsc_value_object_get_property(size.value(), name);
            const auto value = static_cast<std::uint32_t>(jsc_value_to_int32(member));
            g_object_unref(member);
            return value;
        };
        const std::uint32_t width = read("width"), height = read("height");
        // Refused before the snapshot takes memory for the pixels.
        if (auto fits = printing::check_raster_limit(width, height); !fits) {
            g_object_unref(view);
            return done(make_error("Capture print raster failed: " + fits.error()));
        }
        auto* call = new CaptureCall{std::move(done), width, height};
        webkit_web_view_get_snapshot(view, WEBKIT_SNAPSHOT_REGION_FULL_DOCUMENT,
                                     WEBKIT_SNAPSHOT_OPTIONS_TRANSPARENT_BACKGROUND, nullptr, snapshot_taken, call);
        g_object_unref(view);
    });
}

} // namespace quillmar::platform::print_view
