// The script that turns a raster provider's document into one canvas at the
// printer's resolution; the host prints that canvas's pixels once the flag is
// true. Its text never changes (the sizes travel in the element's data), so the
// page's content security policy admits exactly it by its hash.
export const RasterScriptText = `(function () {
  window.__quillmarRasterReady = false;
  var data = document.currentScript ? document.currentScript.dataset : {};
  var sourceWidthMm = Number(data.sourceWidthMm);
  var pageHeightMm = data.pageHeightMm ? Number(data.pageHeightMm) : null;
  var dpi = Number(data.dpi);
  function done() { window.__quillmarRasterReady = true; }
  function rasterize() {
    try {
      var own = document.getElementById('quillmar-rasterize');
      if (own && own.parentNode) own.parentNode.removeChild(own);
      var body = document.body;
      var width = Math.max(1, Math.ceil(sourceWidthMm / 25.4 * dpi));
      var cssHeight = Math.max(body.scrollHeight, Math.ceil(10 / 25.4 * 96));
      var height = pageHeightMm !== null ? Math.max(1, Math.ceil(pageHeightMm / 25.4 * dpi)) : Math.max(1, Math.ceil(cssHeight * dpi / 96));
      // XML serialisation: the markup goes into an SVG image, which takes no HTML shorthand.
      var serializer = new XMLSerializer();
      var markup = '';
      var styles = document.querySelectorAll('style');
      for (var i = 0; i < styles.length; i++) markup += serializer.serializeToString(styles[i]);
      for (var node = body.firstChild; node; node = node.nextSibling) markup += serializer.serializeToString(node);
      var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + width + '" height="' + height + '">' +
        '<foreignObject width="100%" height="100%">' +
        '<div xmlns="http://www.w3.org/1999/xhtml" style="width:' + sourceWidthMm + 'mm;background:#fff">' + markup + '</div>' +
        '</foreignObject></svg>';
      var url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml;charset=utf-8' }));
      var image = new Image();
      image.onload = function () {
        try {
          var canvas = document.createElement('canvas');
          canvas.width = width;
          canvas.height = height;
          canvas.style.width = sourceWidthMm + 'mm';
          canvas.style.height = 'auto';
          var context = canvas.getContext('2d');
          context.fillStyle = '#fff';
          context.fillRect(0, 0, width, height);
          context.drawImage(image, 0, 0, width, height);
          while (body.firstChild) body.removeChild(body.firstChild);
          body.appendChild(canvas);
          URL.revokeObjectURL(url);
        } finally { done(); }
      };
      image.onerror = done;
      image.src = url;
    } catch (error) { done(); }
  }
  // A document written into a reused print view may be complete already.
  if (document.readyState === 'complete') setTimeout(rasterize, 0);
  else window.addEventListener('load', rasterize, { once: true });
})();`

export function rasterScript(sourceWidthMm: number, pageHeightMm: number | null, dpi: number): string {
  const height = pageHeightMm === null ? '' : String(pageHeightMm)
  return `<script id="quillmar-rasterize" data-source-width-mm="${String(sourceWidthMm)}" data-page-height-mm="${height}" data-dpi="${String(dpi)}">${RasterScriptText}</script>`
}
