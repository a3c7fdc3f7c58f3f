#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/result.h"
#include "printing/print_raster.h"

namespace quillmar::printing {

// The label of the hidden print web view's window and of its web view.
inline constexpr const char* kPrintWorkerLabel = "quillmar-print-worker";

// What the print web view prints on, already resolved by the print.
struct DirectPrintSettings {
    std::string printer;   // the queue's exact name
    int copies = 1;
    // The page is width_mm x height_mm, portrait, unless driver_form: then it
    // is the printer's default paper (its size here when the spooler tells
    // it, else 0 x 0) and the orientation is honoured.
    bool driver_form = false;
    bool landscape = false;
    double width_mm = 0;
    double height_mm = 0;
};

// The desktop shell's hidden print web view. `post` may be called from any
// thread; everything else runs on the main thread only, inside posted work.
// Each callback is called at most once, on the main thread; an operation
// whose web view is gone drops its callback without calling it.
class PrintWebViewHost {
public:
    virtual ~PrintWebViewHost() = default;

    // Runs work on the main thread later, in posting order; reports only a
    // failure to post.
    virtual Result<void> post(std::function<void()> work) = 0;

    virtual bool exists() = 0;
    // A hidden, undecorated window with one web view on about:blank, titled
    // "Quillmar Print", of the given inner size in logical pixels.
    virtual Result<void> build(double width, double height) = 0;
    virtual void resize(double width, double height) = 0;
    virtual void set_title(const std::string& title) = 0;
    // The window is gone once this returns; a later exists() is false.
    virtual void close() = 0;

    // Replaces the current document with a fresh one made from html, of an
    // origin of its own, so nothing an earlier print left can read it; once
    // it has committed, runs the script in it (its result is not read) and
    // calls committed. No other document is ever shown.
    virtual void load_document(const std::string& html, const std::string& script,
                               std::function<void()> committed) = 0;
    // The script's result as JSON text, or its failure.
    virtual void run_script(const std::string& script, std::function<void(Result<std::string>)> done) = 0;
    // Prints the current document without a dialog; done once the spooler
    // has the job, or with the failure text.
    virtual void print(const DirectPrintSettings& settings, std::function<void(Result<void>)> done) = 0;
    // The pixels of the document's first canvas at the canvas's own size.
    virtual void capture_canvas(std::function<void(Result<PrintRaster>)> done) = 0;
};

} // namespace quillmar::printing
